/*
 * Bytes pass from the appending side to the writing side by a swap under the lock, so writing them
 * out needs no lock. Front returns the unwritten rest, Consume advances through it, and Front
 * swaps again only once it is used up.
 */
#include "send_queue.h"

SendQueue::Appended SendQueue::Append(std::span<const unsigned char> message)
{
    const std::lock_guard lock(m_mutex);
    if (!m_open)
        return Appended::Dropped;
    // Bytes swapped out but not yet consumed still count, so First comes back only when nothing at
    // all was waiting.
    const bool wasEmpty = m_appended.empty() && m_writingSize == 0;
    m_appended.insert(m_appended.end(), message.begin(), message.end());
    if (IsOverCapacity()) {
        Overflow();
        return Appended::Overflowed;
    }
    return wasEmpty ? Appended::First : Appended::Queued;
}

void SendQueue::SetKernelBacklog(std::size_t bytes)
{
    const std::lock_guard lock(m_mutex);
    m_kernelBacklog = bytes;
    if (m_open && IsOverCapacity())
        Overflow();
}

void SendQueue::Overflow()
{
    m_open = false;
    m_overflowed = true;
    // m_writing is left alone: Append also gets here, and only the network thread may touch that
    // buffer.
    m_appended = {};
}

void SendQueue::Open(std::span<const unsigned char> first)
{
    const std::lock_guard lock(m_mutex);
    m_appended.assign(first.begin(), first.end());
    m_open = true;
}

void SendQueue::Close()
{
    {
        const std::lock_guard lock(m_mutex);
        m_open = false;
        m_appended = {};
        m_writingSize = 0;
        m_kernelBacklog = 0;
    }
    m_writing = {};
    m_written = 0;
}

bool SendQueue::HasOverflowed() const
{
    const std::lock_guard lock(m_mutex);
    return m_overflowed;
}

std::span<const unsigned char> SendQueue::Front()
{
    if (m_written == m_writing.size()) {
        m_writing.clear();
        m_written = 0;
        const std::lock_guard lock(m_mutex);
        // The emptied buffer goes back to m_appended, keeping its allocation for later messages.
        m_writing.swap(m_appended);
        m_writingSize = m_writing.size();
    }
    return std::span(m_writing).subspan(m_written);
}

void SendQueue::Consume(std::size_t count)
{
    m_written += count;
    const std::lock_guard lock(m_mutex);
    m_writingSize = m_writing.size() - m_written;
}
