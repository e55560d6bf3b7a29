// Compiled into every test and benchmark that uses the test support: each application
// prints with the design fonts, as the program does from its start.
#include "platform/ui/DesignFonts.h"

#include <QCoreApplication>

namespace {

void installDesignFontsAtStart()
{
    vesk::installDesignFonts();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installDesignFontsAtStart)
