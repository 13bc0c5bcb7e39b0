#include "ipv4_address.h"

namespace {

bool IsAddressPart(std::string_view part)
{
    // The system's reader takes no leading zero ("01" could be octal): a
    // dialog that let one through would connect to nothing.
    if (part.empty() || part.size() > 3 || (part.size() > 1 && part.front() == '0'))
        return false;
    int value = 0;
    for (const char c : part) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return value <= 255;
}

} // namespace

bool IsDottedIPv4Address(std::string_view text)
{
    for (int part = 0; part < 4; ++part) {
        const std::size_t dot = text.find('.');
        const bool last = part == 3;
        // The first three parts need a dot after them and the fourth must have none: "1.2.3" and
        // "1.2.3.4.5" both fail here.
        if (last != (dot == std::string_view::npos))
            return false;
        if (!IsAddressPart(text.substr(0, dot)))
            return false;
        text = last ? std::string_view() : text.substr(dot + 1);
    }
    return true;
}
