#pragma once

// StoppedProcess: a process stopped with SIGSTOP, as a server that stops
// answering while its kernel keeps the connections (the machine is busy
// swapping, a debugger holds it). It gets SIGCONT when the test lets it go,
// when this object goes, and at the latest after `atMost` (SelfMendingGuard),
// so that a test of a call that would wait for it without end fails on the
// time the call took instead of hanging.

#include "support/SelfMendingGuard.h"

#include <sys/types.h>

#include <chrono>

namespace support {

class StoppedProcess
{
public:
    StoppedProcess() = default;
    StoppedProcess(const StoppedProcess &) = delete;
    StoppedProcess &operator=(const StoppedProcess &) = delete;

    // False with errno set when the process cannot be stopped (EPERM: it is
    // another user's and this is not root).
    bool stop(pid_t pid, std::chrono::seconds atMost);
    void resume() { m_guard.mend(); }

private:
    SelfMendingGuard m_guard;
};

} // namespace support
