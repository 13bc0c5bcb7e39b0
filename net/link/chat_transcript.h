#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

// The whole chat transcript, UTF-8. The receive thread and the window thread
// both change it; every change is one locked read-append-write, so that no
// line is lost. A window showing it asks only for what is new since it last
// looked, so showing a line costs the same however long the transcript is.
class ChatTranscript {
public:
    // How far a reader has read: which version of the text, and how much of it.
    struct ReadMark {
        std::uint64_t m_replacements = 0;
        std::size_t m_size = 0;
    };
    struct Change {
        bool m_replaced = false; // the text was replaced: m_text is all of it
        std::string m_text;      // otherwise what was appended
    };

    void Append(std::string_view text);
    void Replace(std::string_view text);
    [[nodiscard]] std::string Text() const;
    // What changed since `mark`, which then marks the end.
    Change ChangeSince(ReadMark& mark) const;

private:
    mutable std::mutex m_mutex;
    std::string m_transcript;
    std::uint64_t m_replacements = 0;
};
