/*
 * On Linux sets the nice value of the calling thread alone, named by its thread id, to 10;
 * elsewhere does nothing.
 */
#include "platform/core/ThreadPriority.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace vesk {

void giveWayToOtherThreads()
{
#ifdef Q_OS_LINUX
    setpriority(PRIO_PROCESS, id_t(gettid()), 10);
#endif
}

} // namespace vesk
