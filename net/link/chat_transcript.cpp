#include "chat_transcript.h"

void ChatTranscript::Append(std::string_view text)
{
    const std::lock_guard lock(m_mutex);
    m_transcript.append(text);
}

void ChatTranscript::Replace(std::string_view text)
{
    const std::lock_guard lock(m_mutex);
    m_transcript.assign(text);
}

std::string ChatTranscript::Text() const
{
    const std::lock_guard lock(m_mutex);
    return m_transcript;
}
