// A day told in words.
#include "tavrel/describe.h"

#include "FestivalsOf.h"

namespace tavrel {

result<day_description> describe_day(sys_days day, calendar cal) {
    const result<civil_date> c = to_civil(day);
    if (!c) return c.error();
    const result<lunar_date> lunar = to_lunar(day, cal);
    if (!lunar) return lunar.error();
    const std::optional<solar_term> term = term_on(day, cal);
    return day_description{*c, std::chrono::weekday(day), *lunar, detail::festivalsOf(day, *lunar, term, cal), term};
}

festival_set day_description::named_festivals(language lang) const {
    festival_set named;
    for (festival f : festivals)
        if (!is_term_day(f) || !term || name(f, lang) != term->name(lang)) named.items[size_t(named.count++)] = f;
    return named;
}

std::string clock_text(int hour, int minute) {
    const char text[5] = {char('0' + hour / 10 % 10), char('0' + hour % 10), ':', char('0' + minute / 10 % 10),
                          char('0' + minute % 10)};
    return std::string(text, 5);
}

}  // namespace tavrel
