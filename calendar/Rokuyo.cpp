/*
 * Finds a day's rokuyo through its lunar date in the Japanese calendar, passing on any conversion
 * error, and spells each rokuyo as a lowercase key.
 */
#include "tavrel/rokuyo.h"

namespace tavrel {

result<rokuyo> rokuyo_on(sys_days day) {
    const result<lunar_date> l = to_lunar(day, calendar::japanese);
    if (!l) return l.error();
    return rokuyo_of(*l);
}

std::string_view key(rokuyo r) {
    switch (r) {
        case rokuyo::taian: return "taian";
        case rokuyo::shakko: return "shakko";
        case rokuyo::sensho: return "sensho";
        case rokuyo::tomobiki: return "tomobiki";
        case rokuyo::senbu: return "senbu";
        case rokuyo::butsumetsu: return "butsumetsu";
    }
    // Reached only by a value cast from outside the enumerators, which gets an empty key.
    return {};
}

}  // namespace tavrel
