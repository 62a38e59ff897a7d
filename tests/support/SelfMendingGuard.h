#pragma once

// SelfMendingGuard: undoes what a test did to the world around the program
// (a server process stopped, the network taken down) when the test mends
// it, when the guard goes, and at the latest after `atMost` from a thread of
// its own, so that a test of a call that would wait for it without end
// fails on the time the call took instead of hanging.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace support {

class SelfMendingGuard
{
public:
    SelfMendingGuard() = default;
    ~SelfMendingGuard() { mend(); }
    SelfMendingGuard(const SelfMendingGuard &) = delete;
    SelfMendingGuard &operator=(const SelfMendingGuard &) = delete;

    // Starts guarding: `undo` runs once, at mend() or after `atMost`,
    // whichever comes first. A guard that was still armed mends first.
    void arm(std::chrono::seconds atMost, std::function<void()> undo);
    // Runs the undo now (on the guard's thread) and waits for it; nothing
    // when the guard is not armed.
    void mend();
    bool armed() const { return m_thread.joinable(); }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_mended = true;
    std::thread m_thread;
};

} // namespace support
