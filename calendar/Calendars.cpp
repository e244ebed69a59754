#include "CalendarOf.h"

namespace tavrel {

std::string_view key(calendar c) {
    switch (c) {
        case calendar::chinese: return "chinese";
        case calendar::korean: return "korean";
        case calendar::vietnamese: return "vietnamese";
    }
    return {};
}

std::optional<calendar> calendar_from_key(std::string_view text) {
    for (calendar c : {calendar::chinese, calendar::korean, calendar::vietnamese})
        if (key(c) == text) return c;
    return std::nullopt;
}

int utc_offset(calendar cal, std::chrono::sys_time<std::chrono::minutes> instant) {
    return detail::offsetAt(detail::zoneOf(cal), instant.time_since_epoch().count());
}

}  // namespace tavrel
