/*
 * Stops a process with SIGSTOP and arms the guard to send SIGCONT on mending or timeout.
 */
#include "support/StoppedProcess.h"

#include <csignal>

namespace support {

bool StoppedProcess::stop(pid_t pid, std::chrono::seconds atMost)
{
    resume();
    if (::kill(pid, SIGSTOP) != 0)
        return false;
    m_guard.arm(atMost, [pid] { ::kill(pid, SIGCONT); });
    return true;
}

} // namespace support
