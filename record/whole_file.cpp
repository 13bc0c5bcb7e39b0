/*
 * Moves whole files between disk and memory through POSIX descriptors, repeating interrupted calls
 * and turning errno into a French message. An OpenFile owns the descriptor, so early returns
 * release it too. The writer also closes by hand, because the result of that close decides whether
 * the write succeeded.
 */
#include "whole_file.h"

#include "errno_text.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

// Closes on every way out; the result of the one close that matters, after
// writing, is taken with Close().
class OpenFile {
public:
    explicit OpenFile(int fd) : m_fd(fd) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    [[nodiscard]] int Fd() const { return m_fd; }
    [[nodiscard]] bool IsOpen() const { return m_fd >= 0; }
    // A full disk or a network folder may only say so here.
    bool Close() { return ::close(std::exchange(m_fd, -1)) == 0; }

private:
    // Becomes -1 once Close() has taken it, so the destructor does not close the same number
    // twice.
    int m_fd;
};

// Call it straight after the failing call: the message is built before the caller's OpenFile is
// destroyed, so that close cannot change errno first.
FileOutcome Failed() { return {FrenchSystemError(errno)}; }

} // namespace

FileOutcome WriteWholeFile(const std::string& path, std::string_view bytes)
{
    OpenFile file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!file.IsOpen())
        return Failed();
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.Fd(), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return Failed();
        }
        // write() may accept fewer bytes than asked; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (!file.Close())
        return Failed();
    return {};
}

Parsed<std::string> ReadWholeFile(const std::string& path)
{
    OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen())
        return Parsed<std::string>::Failure(FrenchSystemError(errno));
    std::string bytes;
    char block[65536];
    for (;;) {
        const ssize_t got = ::read(file.Fd(), block, sizeof block);
        if (got == 0)
            return {std::move(bytes), {}};
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return Parsed<std::string>::Failure(FrenchSystemError(errno));
        }
        bytes.append(block, static_cast<std::size_t>(got));
    }
}
