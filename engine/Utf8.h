// Text from outside (arguments, standard-input lines, arrangement files):
// whether its bytes are UTF-8, checked where it comes in so that nothing
// inside ever meets a broken character, and its words without the blanks
// around them.
#pragma once

#include <string_view>

namespace yidate {

// Well-formed UTF-8 (RFC 3629): no truncated or overlong sequences, no
// surrogates, nothing above U+10FFFF.
constexpr bool isUtf8(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    auto tail = [&](size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) { return k < n && byte(k) >= lo && byte(k) <= hi; };
    while (i < n) {
        const unsigned c = byte(i);
        if (c < 0x80) {
            i += 1;
        } else if (c >= 0xC2 && c <= 0xDF) {
            if (!tail(i + 1)) return false;
            i += 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            // E0 needs A0–BF (no overlong forms), ED needs 80–9F (no surrogates).
            const unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
            if (!tail(i + 1, lo, hi) || !tail(i + 2)) return false;
            i += 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            // F0 needs 90–BF (no overlong forms), F4 needs 80–8F (≤ U+10FFFF).
            const unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
            if (!tail(i + 1, lo, hi) || !tail(i + 2) || !tail(i + 3)) return false;
            i += 4;
        } else {
            return false;  // a continuation byte, C0, C1 or F5–FF
        }
    }
    return true;
}

static_assert(isUtf8("甲辰年 ok") && !isUtf8("\x80") && !isUtf8("\xe5\xa6") && !isUtf8("\xc0\xaf") &&
              !isUtf8("\xed\xa0\x80") && !isUtf8("\xff") && !isUtf8("\xf4\x90\x80\x80") && isUtf8("\xf0\x9f\x8c\x95"));

// One code point of UTF-8 at `i`, advancing `i`; U+FFFD for a broken byte.
constexpr char32_t nextCodePoint(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int length = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > s.size()) return ++i, U'\uFFFD';
    char32_t cp = length == 1 ? b : b & (0x7F >> length);
    for (int k = 1; k < length; ++k) cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += length;
    return cp;
}

// Without the spaces, tabs and line ends around it.
constexpr std::string_view trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace yidate
