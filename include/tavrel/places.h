// The places a birth may be given by, for its longitude and its clock:
// China's prefecture-level divisions and municipalities (at the seat of each,
// by their Chinese names, the names people shorten them to, the seat's own
// name and their pinyin), cities of Taiwan, Hong Kong and Macau with their
// Chinese names, and cities of 300,000 people or more elsewhere and every
// capital, by their GeoNames names. Coordinates from GeoNames (CC BY).
//
// A name is matched whole, letters without case, marks or punctuation
// ("yanan" finds Yan’an, "New York" New York City). A region narrows it:
// "Suzhou, Anhui", "宿州, 安徽", "安徽宿州", "Springfield, US".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

struct place {
    std::string_view name;     // as GeoNames writes it: "Ürümqi"
    std::string_view zh;       // the Chinese name, or empty: "乌鲁木齐市"
    std::string_view region;   // a Chinese province ("新疆") or the ISO country code ("US")
    std::string_view country;  // ISO 3166: "CN"
    std::string_view zone;     // the clock people keep there: Asia/Shanghai for all China
    double longitude;          // degrees east
    double latitude;           // degrees north
};

// Every place: China's by division code, then the rest by population.
std::span<const place> places();

// The places a text names; more than one when the name is shared (Suzhou,
// Fuzhou), none when no place has it.
std::vector<place> places_named(std::string_view text);

// Why `found`, the places `text` names, is not one place, for an error:
// "unknown place: 'Atlantis'", or "'Suzhou' names 2 places: 苏州市 (Suzhou,
// 江苏, 120.60°E), 宿州市 (Suzhou, 安徽, 116.98°E)", each by a name that
// finds it alone (the Chinese name in China, "London, GB" elsewhere).
std::string describe_places(std::string_view text, const std::vector<place>& found);

}  // namespace tavrel
