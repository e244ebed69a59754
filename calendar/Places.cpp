// Finding a place by the name a person types.
#include "tavrel/places.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "Utf8.h"
#include "tables/PlaceTable.h"

namespace tavrel {

namespace {

namespace table = detail::places;

using yidate::nextCodePoint;

// The key a name is found by, folded as the table's keys were: ASCII letters
// and digits lowered, accented Latin letters to their base letter, other
// ASCII, combining marks and apostrophes dropped, everything else kept.
// Each piece of the key goes to `emit` as it is made.
template <class Emit>
void foldEach(std::string_view text, Emit emit) {
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        const char32_t cp = nextCodePoint(text, i);
        if (cp < 0x80) {
            const char c = static_cast<char>(cp);
            if (c >= 'A' && c <= 'Z') emit(std::string_view(&"abcdefghijklmnopqrstuvwxyz"[c - 'A'], 1));
            else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) emit(text.substr(start, 1));
            continue;
        }
        if (cp >= 0x300 && cp <= 0x36F) continue;  // combining marks
        if (cp == U'’' || cp == U'‘' || cp == U'ʼ' || cp == U'·') continue;
        const char* base = nullptr;
        if (cp >= 0xC0 && cp < 0xC0 + sizeof table::kLatinFold) base = &table::kLatinFold[cp - 0xC0];
        else if (cp >= 0x1E00 && cp < 0x1E00 + sizeof table::kLatinMoreFold) base = &table::kLatinMoreFold[cp - 0x1E00];
        if (base && *base) emit(std::string_view(base, 1));
        else emit(text.substr(start, i - start));
    }
}

std::string fold(std::string_view text) {
    std::string out;
    foldEach(text, [&](std::string_view piece) { out += piece; });
    return out;
}

// Every key a place is found by (its Chinese name, its name folded and the
// table's other keys), each with the place's row, in the order of the keys;
// and the regions the places lie in. Made once, on the first search, so that
// a search looks its keys up instead of folding every place's name.
struct KeyIndex {
    std::vector<std::string> foldedNames;  // by row
    std::vector<std::pair<std::string_view, int>> keys;
    std::vector<std::string_view> regions;  // each once
};

const KeyIndex& keyIndex() {
    static const KeyIndex index = [] {
        KeyIndex x;
        x.foldedNames.reserve(table::kPlaceCount);
        for (const table::PlaceRow& row : table::kPlaces) x.foldedNames.push_back(fold(row.name));
        for (int i = 0; i < table::kPlaceCount; ++i) {
            const table::PlaceRow& row = table::kPlaces[i];
            auto add = [&](std::string_view key) {
                if (!key.empty()) x.keys.emplace_back(key, i);
            };
            add(row.zh);
            add(x.foldedNames[size_t(i)]);
            const std::string_view keys = row.keys;
            for (size_t at = 0; at < keys.size();) {
                const size_t end = keys.find('\n', at);
                add(keys.substr(at, end - at));
                at = end + 1;
            }
            const std::string_view region = row.region;
            if (!region.empty() && std::find(x.regions.begin(), x.regions.end(), region) == x.regions.end())
                x.regions.push_back(region);
        }
        std::sort(x.keys.begin(), x.keys.end());
        return x;
    }();
    return index;
}

// The rows a key finds, each as often as the place has that key.
template <class Each>
void forRowsWithKey(std::string_view key, Each each) {
    const auto& keys = keyIndex().keys;
    auto at = std::lower_bound(keys.begin(), keys.end(), key, [](const auto& entry, std::string_view k) { return entry.first < k; });
    for (; at != keys.end() && at->first == key; ++at) each(at->second);
}

place toPlace(const table::PlaceRow& row) {
    return {row.name, row.zh, row.region, std::string_view(row.country, 2), table::kZones[row.zone],
            row.longitude / 1e5, row.latitude / 1e5};
}

// A Chinese province written before the name, as in 安徽宿州 or 安徽省宿州市:
// the rest after the province and its suffix, or nothing where the text
// does not begin with the province.
std::optional<std::string_view> afterProvince(std::string_view text, std::string_view region) {
    if (region.empty() || !text.starts_with(region)) return std::nullopt;
    text.remove_prefix(region.size());
    for (std::string_view suffix : {"省", "市", "壮族自治区", "回族自治区", "维吾尔自治区", "自治区"})
        if (text.starts_with(suffix)) return text.substr(suffix.size());
    return text;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::span<const place> places() {
    static const std::array<place, table::kPlaceCount> all = [] {
        std::array<place, table::kPlaceCount> out;
        for (int i = 0; i < table::kPlaceCount; ++i) out[i] = toPlace(table::kPlaces[i]);
        return out;
    }();
    return all;
}

std::vector<place> places_named(std::string_view text) {
    // "NAME, REGION" (either comma) narrows by province or country.
    std::string_view name = text, region;
    for (std::string_view comma : {",", "，"}) {
        const size_t at = text.rfind(comma);
        if (at != std::string_view::npos) {
            name = text.substr(0, at);
            region = text.substr(at + comma.size());
            break;
        }
    }
    const std::string key = fold(name), regionKey = fold(region);
    const std::string_view regionText = trimmed(region);
    std::vector<int> rows;
    if (!region.empty()) {
        forRowsWithKey(key, [&](int i) {
            const table::PlaceRow& row = table::kPlaces[i];
            const std::optional<std::string_view> rest = afterProvince(regionText, row.region);
            if (regionKey == row.regionKey || (rest && rest->empty())) rows.push_back(i);
        });
        // A comma of the name's own, with no region after it: Washington, D.C.
        if (rows.empty()) forRowsWithKey(fold(text), [&](int i) { rows.push_back(i); });
    } else {
        forRowsWithKey(key, [&](int i) { rows.push_back(i); });
        // Or a province first and then the name: 安徽宿州.
        for (std::string_view province : keyIndex().regions) {
            const std::optional<std::string_view> rest = afterProvince(text, province);
            if (!rest) continue;
            forRowsWithKey(fold(*rest), [&](int i) {
                if (province == table::kPlaces[i].region) rows.push_back(i);
            });
        }
    }
    // In the table's order, each place once.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<place> found;
    found.reserve(rows.size());
    for (int i : rows) found.push_back(toPlace(table::kPlaces[i]));
    return found;
}

std::string describe_places(std::string_view text, const std::vector<place>& found) {
    if (found.empty()) return "unknown place: '" + std::string(text) + "'";
    std::string s = "'" + std::string(text) + "' names " + std::to_string(found.size()) + " places: ";
    for (size_t i = 0; i < found.size(); ++i) {
        const place& p = found[i];
        char where[32];
        std::snprintf(where, sizeof where, "%.2f°%c", std::abs(p.longitude), p.longitude >= 0 ? 'E' : 'W');
        const std::string alone = p.country == "CN" ? std::string(p.zh) : std::string(p.name) + ", " + std::string(p.country);
        s += (i ? ", " : "") + alone + " (" + std::string(p.name) + ", " + std::string(p.region) + ", " + where + ")";
    }
    return s;
}

}  // namespace tavrel
