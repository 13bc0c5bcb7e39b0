#pragma once

#include <mutex>
#include <string>
#include <string_view>

// The whole chat transcript, UTF-8. The receive thread and the window thread
// both change it; every change is one locked read-append-write, so that no
// line is lost.
class ChatTranscript {
public:
    void Append(std::string_view text);
    void Replace(std::string_view text);
    [[nodiscard]] std::string Text() const;

private:
    mutable std::mutex m_mutex;
    std::string m_transcript;
};
