/*
 * Parses a signed decimal number by hand, giving 0 for a lone sign or any stray character.
 */
#include "YearText.h"

namespace ui {

int yearFromText(const QString& text) {
    int i = 0, sign = 1;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) sign = text[i++] == u'-' ? -1 : 1;
    if (i == text.size()) return 0;
    long value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return 0;
        value = value * 10 + (c - u'0');
        // Checked after each digit, so value never exceeds 9999999 and cannot overflow however
        // long the text.
        if (value > 999999) return 0;  // far outside any year the window takes
    }
    return int(sign * value);
}

}  // namespace ui
