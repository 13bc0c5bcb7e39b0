/*
 * Packs chat text into a fixed-size block and unpacks it; ChatTextAsReceived runs both ways
 * locally, so its result shows the losses of a real transfer.
 */
#include "text_message.h"

#include "cp1252.h"

#include <algorithm>

TextMessageBytes BuildTextMessage(std::string_view wireText)
{
    TextMessageBytes message{};
    message[0] = kTextMessageKind;
    // 1500 bytes are cut to 1022, leaving index 1023 zero.
    const std::string_view kept = wireText.substr(0, kMaxTextBytes);
    std::copy(kept.begin(), kept.end(), message.begin() + 1);
    return message;
}

std::string TextOfMessage(const TextMessageBytes& message)
{
    const auto textBegin = message.begin() + 1;
    const auto textEnd = std::find(textBegin, message.end(), 0);
    return std::string(textBegin, textEnd);
}

std::string ChatTextAsReceived(std::string_view utf8Text)
{
    return Cp1252ToUtf8(TextOfMessage(BuildTextMessage(Utf8ToCp1252(utf8Text))));
}
