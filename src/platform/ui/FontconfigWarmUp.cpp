/*
 * Runs FcInit on a worker thread from construction on; finish joins that thread before it reads
 * the result.
 */
#include "platform/ui/FontconfigWarmUp.h"

#include "platform/core/ErrorNumbers.h"
#include "platform/core/Log.h"
#include "platform/core/VeskError.h"

#include <fontconfig/fontconfig.h>

namespace vesk {

FontconfigWarmUp::FontconfigWarmUp() : m_thread([this] { m_loaded = FcInit() == FcTrue; }) {}

FontconfigWarmUp::~FontconfigWarmUp()
{
    // Destroying a std::thread that is still joinable would terminate the program.
    if (m_thread.joinable())
        m_thread.join();
}

void FontconfigWarmUp::finish()
{
    // Already joined: a second call neither waits nor logs again.
    if (!m_thread.joinable())
        return;
    m_thread.join();
    if (!m_loaded)
        logError(lcApp(), VeskError(ErrNo::RuntimeFileNotFound, QStringLiteral("The font configuration cannot be loaded.")),
                 QStringLiteral("Start-up fonts"));
}

} // namespace vesk
