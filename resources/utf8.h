#pragma once

#include <QString>

#include <string_view>

// The toolkit-free code keeps its texts as UTF-8 bytes; the windows show them
// through this one conversion.
inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
