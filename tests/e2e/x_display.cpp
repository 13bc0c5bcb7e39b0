/*
 * Talks to an X server through Xlib, either to see whether a connection opens or to add missing
 * characters to its keyboard. Each call opens its own connection, which closes on return. For each
 * character, the key map is read, searched for the symbol and, if that is missing, changed at a
 * code without symbols.
 */
#include "x_display.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <memory>
#include <span>

namespace {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
struct KeySymsFreer {
    void operator()(KeySym* syms) const { XFree(syms); }
};

// Latin-1 characters have their code as key symbol, the others their code
// in the Unicode range of key symbols.
constexpr KeySym KeySymOf(char32_t character)
{
    // U+00E9 stays 0xE9, while U+20AC becomes 0x010020AC.
    return character < 0x100 ? KeySym(character) : KeySym(0x01000000 + character);
}

// The keyboard's map: `m_perCode` symbols for each key code from `m_minCode`.
struct KeyboardMap {
    std::unique_ptr<KeySym, KeySymsFreer> m_syms;
    int m_minCode = 0;
    int m_codeCount = 0;
    int m_perCode = 0;

    [[nodiscard]] std::span<const KeySym> All() const
    {
        return {m_syms.get(), static_cast<std::size_t>(m_codeCount * m_perCode)};
    }
    // A symbol counts in any column of a key, shifted ones included.
    [[nodiscard]] bool Types(KeySym sym) const { return std::ranges::find(All(), sym) != All().end(); }
    // A key code with no symbol at all, or 0.
    [[nodiscard]] int UnusedCode() const
    {
        // With 7 symbols per code, offset 3 covers entries 21 to 27.
        for (int code = 0; code < m_codeCount; ++code) {
            const auto syms =
                All().subspan(static_cast<std::size_t>(code * m_perCode), static_cast<std::size_t>(m_perCode));
            if (std::ranges::all_of(syms, [](KeySym sym) { return sym == NoSymbol; }))
                return m_minCode + code;
        }
        // 0 can mean none because X key codes start at 8.
        return 0;
    }
};

KeyboardMap ReadKeyboardMap(Display* x)
{
    KeyboardMap map;
    int maxCode = 0;
    XDisplayKeycodes(x, &map.m_minCode, &maxCode);
    // Both ends are included: codes 8 to 255 make 248.
    map.m_codeCount = maxCode - map.m_minCode + 1;
    map.m_syms.reset(XGetKeyboardMapping(x, static_cast<KeyCode>(map.m_minCode), map.m_codeCount, &map.m_perCode));
    return map;
}

} // namespace

bool AcceptsClients(const std::string& display)
{
    return std::unique_ptr<Display, DisplayCloser>(XOpenDisplay(display.c_str())) != nullptr;
}

bool GiveKeysTo(const std::string& display, const std::u32string& text)
{
    const std::unique_ptr<Display, DisplayCloser> x(XOpenDisplay(display.c_str()));
    if (!x)
        return false;
    for (const char32_t character : text) {
        const KeySym wanted = KeySymOf(character);
        // Read afresh for each character, so that a code just filled is not taken again and a
        // repeated character finds its key.
        const KeyboardMap map = ReadKeyboardMap(x.get());
        if (map.Types(wanted))
            continue;
        const int code = map.UnusedCode();
        if (code == 0)
            return false;
        KeySym syms[] = {wanted};
        XChangeKeyboardMapping(x.get(), code, 1, syms, 1);
        XSync(x.get(), False);
    }
    return true;
}
