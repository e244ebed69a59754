// Stem–branch pairs and the animals of the years.
#pragma once

#include <string_view>

#include "language.h"

namespace tavrel {

// One of the sixty stem–branch pairs, counted from 甲子 (0) to 癸亥 (59).
class stem_branch {
public:
    constexpr stem_branch() = default;
    constexpr explicit stem_branch(int index) : index_(((index % 60) + 60) % 60) {}

    constexpr int index() const { return index_; }       // [0:59], 0 = 甲子
    constexpr int stem() const { return index_ % 10; }   // [0:9], 0 = 甲
    constexpr int branch() const { return index_ % 12; } // [0:11], 0 = 子

    std::string_view stem_name() const;    // 甲
    std::string_view branch_name() const;  // 子

    // The pair's name in a language: 甲子, jia-zi, 갑자, Giáp Tý.
    std::string_view name(language lang = language::zh_hans) const;
    // The zodiac animal of the branch (鼠 for 子) in a language, as a calendar
    // keeps it: Vietnam's has the buffalo (Trâu) for 丑 and the cat (Mèo) for 卯.
    std::string_view animal(language lang = language::zh_hans, calendar cal = calendar::chinese) const;

    friend constexpr bool operator==(stem_branch, stem_branch) = default;

private:
    int index_ = 0;
};

// The stem–branch pair of a year: 1984 and 2044 are 甲子, 2024 is 甲辰.
// Any year, before 1 and after 9999 alike.
constexpr stem_branch year_pair(int year) { return stem_branch(((year - 1984) % 60 + 60) % 60); }

}  // namespace tavrel
