/*
 * Each arm() starts a thread that waits until mend() sets m_mended under the mutex or atMost
 * passes, then runs undo; mend() joins that thread.
 */
#include "support/SelfMendingGuard.h"

namespace support {

void SelfMendingGuard::arm(std::chrono::seconds atMost, std::function<void()> undo)
{
    // Joining an earlier thread first matters, because assigning to a still joinable std::thread
    // ends the program.
    mend();
    m_mended = false;
    m_thread = std::thread([this, atMost, undo = std::move(undo)] {
        std::unique_lock lock(m_mutex);
        m_wake.wait_for(lock, atMost, [this] { return m_mended; });
        lock.unlock();
        undo();
    });
}

void SelfMendingGuard::mend()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_mended = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

} // namespace support
