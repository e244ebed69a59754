#include "CalendarOf.h"

#include <cctype>

namespace tavrel {

std::string_view key(calendar c) {
    switch (c) {
        case calendar::chinese: return "chinese";
        case calendar::korean: return "korean";
        case calendar::vietnamese: return "vietnamese";
        case calendar::japanese: return "japanese";
    }
    return {};
}

std::optional<calendar> calendar_from_key(std::string_view text) {
    // In any letter case: "Korean" as well as "korean".
    for (calendar c : {calendar::chinese, calendar::korean, calendar::vietnamese, calendar::japanese}) {
        const std::string_view k = key(c);
        bool same = k.size() == text.size();
        for (size_t i = 0; i < k.size() && same; ++i)
            same = k[i] == std::tolower(static_cast<unsigned char>(text[i]));
        if (same) return c;
    }
    return std::nullopt;
}

int utc_offset(calendar cal, std::chrono::sys_time<minutes64> instant) {
    return detail::offsetAt(detail::zoneOf(cal), instant.time_since_epoch().count());
}

}  // namespace tavrel
