// The words people write for the almanac's activities: the almanac's own,
// their Traditional forms, and everyday synonyms; and, for a word that names
// none, the activities it most likely meant.
#include <algorithm>
#include <string>
#include <vector>

#include "tables/ActivityWords.h"
#include "tables/AlmanacTables.h"
#include "tavrel/almanac.h"

namespace tavrel {

namespace {

namespace words = detail::activity_words;
namespace tables = detail::almanac_tables;

// The code points of a UTF-8 text; a malformed byte stands for itself.
std::u32string codePoints(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + n > text.size()) {
            out += char32_t(c);
            ++i;
            continue;
        }
        char32_t cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += cp;
        i += n;
    }
    return out;
}

// Traditional characters folded to Simplified, by the table of those the
// vocabulary holds.
std::u32string folded(std::u32string word) {
    for (char32_t& c : word) {
        const auto* end = std::end(words::kCharacterFolds);
        const auto* f = std::lower_bound(std::begin(words::kCharacterFolds), end, c,
                                         [](const words::CharacterFold& x, char32_t v) { return x.traditional < v; });
        if (f != end && f->traditional == c) c = f->simplified;
    }
    return word;
}

// How many characters to change, insert or drop to make one word the other.
int editDistance(const std::u32string& x, const std::u32string& y) {
    std::vector<int> row(y.size() + 1);
    for (size_t j = 0; j <= y.size(); ++j) row[j] = int(j);
    for (size_t i = 1; i <= x.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (size_t j = 1; j <= y.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[y.size()];
}

int sharedCharacters(const std::u32string& x, const std::u32string& y) {
    int n = 0;
    for (char32_t c : x) n += y.find(c) != std::u32string::npos;
    return n;
}

bool related(const std::u32string& x, const std::u32string& y) {
    return x.find(y) != std::u32string::npos || y.find(x) != std::u32string::npos;
}

}  // namespace

activity_words find_activity(std::string_view word) {
    const std::u32string w = folded(codePoints(word));
    activity_words out;
    for (std::string_view a : tables::kActivities)
        if (codePoints(a) == w) return out.activities.push_back(a), out;
    for (const words::ActivitySynonym& s : words::kActivitySynonyms)
        if (codePoints(s.word) == w) {
            for (int i = 0; i < s.count; ++i) out.activities.push_back(tables::kActivities[s.activities[i]]);
            return out;
        }

    // Rank every activity by the best way the word leads to it, directly or
    // through a synonym: a part of the other (0), characters shared (1, more
    // first), or only edits (2); then by the fewest edits.
    struct Rank {
        int tier, shared, edits;
        bool operator<(const Rank& o) const {
            if (tier != o.tier) return tier < o.tier;
            if (shared != o.shared) return shared > o.shared;
            return edits < o.edits;
        }
    };
    auto rankAgainst = [&](const std::u32string& other) {
        const int shared = sharedCharacters(w, other);
        return Rank{related(w, other) ? 0 : shared > 0 ? 1 : 2, shared, editDistance(w, other)};
    };
    constexpr int kCount = int(std::size(tables::kActivities));
    std::vector<std::pair<Rank, int>> ranked;
    for (int i = 0; i < kCount; ++i) ranked.push_back({rankAgainst(codePoints(tables::kActivities[i])), i});
    for (const words::ActivitySynonym& s : words::kActivitySynonyms) {
        const Rank r = rankAgainst(codePoints(s.word));
        for (int k = 0; k < s.count; ++k) {
            auto& entry = ranked[s.activities[k]];
            if (r < entry.first) entry.first = r;
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    for (size_t i = 0; i < 3 && i < ranked.size(); ++i) out.closest.push_back(tables::kActivities[ranked[i].second]);
    return out;
}

std::vector<std::string_view> activity_synonyms() {
    std::vector<std::string_view> out;
    for (const words::ActivitySynonym& s : words::kActivitySynonyms) out.push_back(s.word);
    return out;
}

}  // namespace tavrel
