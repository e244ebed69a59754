// Terminal columns of UTF-8 text.
#include "tavrel/display_width.h"

namespace tavrel {

int display_width(std::string_view s) {
    int width = 0;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned cp = c;
        int length = 1;
        if (c >= 0xF0) {
            length = 4;
            cp = c & 0x07;
        } else if (c >= 0xE0) {
            length = 3;
            cp = c & 0x0F;
        } else if (c >= 0xC0) {
            length = 2;
            cp = c & 0x1F;
        }
        for (int k = 1; k < length && i + size_t(k) < s.size(); ++k) cp = cp << 6 | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3F);
        i += size_t(length);
        if (c == 0x1B) {  // an escape sequence takes no columns: ESC [ … letter
            while (i < s.size() && !((s[i] >= 'A' && s[i] <= 'Z') || (s[i] >= 'a' && s[i] <= 'z'))) ++i;
            ++i;
            continue;
        }
        // Hangul Jamo, CJK symbols and ideographs, Hangul, compatibility
        // ideographs and the fullwidth forms are wide.
        const bool wide = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
                          (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
                          (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
        // Combining marks (a Vietnamese tone mark written apart) take none.
        const bool combining = (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x1AB0 && cp <= 0x1AFF) || (cp >= 0x20D0 && cp <= 0x20FF);
        width += combining ? 0 : wide ? 2 : 1;
    }
    return width;
}

std::string pad_right(std::string_view text, int width) {
    const int room = width - display_width(text);
    return std::string(text) + std::string(size_t(room > 0 ? room : 0), ' ');
}

}  // namespace tavrel
