// Compiled into every test and benchmark that uses the test support: the program's modules
// are loaded from the built program folder, wherever the test runs and whatever VESK_HOME is.
#include "platform/core/ProgramModule.h"

#include <QCoreApplication>

namespace {

void useBuiltModules()
{
    vesk::ProgramModule::setFolder(QStringLiteral(VESK_PROGRAM_LIB_DIR));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(useBuiltModules)
