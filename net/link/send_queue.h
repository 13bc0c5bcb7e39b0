#pragma once

#include <cstddef>
#include <mutex>
#include <span>
#include <vector>

// The bytes waiting to go to the peer. The window thread only appends whole
// messages, which never blocks; the network thread takes them in order and
// writes them when the socket can take them. Messages appended before the
// queue opens or after it closes go nowhere, as sends on a dead connection do.
// The capacity bounds what waits here and in the kernel together: a peer that
// reads nothing fills the kernel's buffers first, which are megabytes large.
class SendQueue {
public:
    explicit SendQueue(std::size_t capacity) : m_capacity(capacity) {}

    enum class Appended {
        Dropped,    // the queue is not open
        Queued,     // behind bytes the network thread already knows of
        First,      // the queue was empty: the network thread must be woken
        Overflowed, // more than the capacity waits: the queue has closed
    };
    Appended Append(std::span<const unsigned char> message);

    // Network thread: what the kernel holds of the bytes already written.
    void SetKernelBacklog(std::size_t bytes);

    // Network thread. Opens the queue with `first` ahead of anything else.
    void Open(std::span<const unsigned char> first);
    // Nothing more is taken; what waits is dropped.
    void Close();
    [[nodiscard]] bool HasOverflowed() const;

    // The next bytes to write, empty when nothing waits; stays valid until
    // the next call of Consume.
    std::span<const unsigned char> Front();
    void Consume(std::size_t count);

private:
    // Under the lock.
    bool IsOverCapacity() const { return m_appended.size() + m_writingSize + m_kernelBacklog > m_capacity; }
    void Overflow();

    const std::size_t m_capacity;
    mutable std::mutex m_mutex;
    std::vector<unsigned char> m_appended; // the window thread's side
    std::size_t m_writingSize = 0;         // what m_writing still holds, seen under the lock
    std::size_t m_kernelBacklog = 0;
    bool m_open = false;
    bool m_overflowed = false;

    // The network thread's side, swapped out of m_appended; touched by that thread only.
    std::vector<unsigned char> m_writing;
    std::size_t m_written = 0;
};
