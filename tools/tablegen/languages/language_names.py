#!/usr/bin/env python3
"""Writes calendar/tables/LanguageNames.{h,cpp}: every word the calendar
prints, in five languages. The names Unicode CLDR has (the 24 solar terms,
the sixty-year cycle, the zodiac, month names and the leap-month pattern of
its Chinese calendar) are read from Debian's unicode-cldr-core; the rest, and
the few CLDR names a calendar page would not print (its English leap
pattern "bis", Vietnamese branch names for animals), come from this folder's
catalogue of each language.

    language_names.py OUT_DIR [CLDR_MAIN_DIR]
"""
import os
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
LANGUAGES = [("zh-Hans", "zh"), ("zh-Hant", "zh_Hant"), ("en", "en"), ("ko", "ko"), ("vi", "vi"), ("ja", "ja")]
# The festivals in the order of the library's enum.
FESTIVALS = ["spring_festival", "lantern", "dragon_head", "qingming", "dragon_boat", "qixi", "ghost", "mid_autumn",
             "double_ninth", "winter_clothes", "xiayuan", "winter_solstice", "laba", "little_new_year", "new_years_eve",
             "double_third", "cold_food", "hung_kings", "buddhas_birthday", "yudu", "new_rice",
             "setsubun", "higan_spring", "higan_spring_end", "higan_autumn", "higan_autumn_end", "shanichi_spring",
             "shanichi_autumn", "hachijuhachiya", "nyubai", "hangesho", "doyo_spring", "doyo_summer", "doyo_autumn",
             "doyo_winter", "nihyakutoka", "nihyakuhatsuka", "jinjitsu"]
TEXTS = ["year_text", "date_text", "short_date", "pillar_year", "pillar_month", "pillar_day", "pillar_hour",
         "month_title", "terms", "festivals", "moon_phases", "lunar", "anniversaries", "zone", "beijing_time",
         "buffalo", "cat", "lunar_day", "month_day",
         "korean_lunar", "vietnamese_lunar", "japanese_lunar", "long_month", "short_month", "workdays_note", "almanac_note", "star_note"]


def catalogue(tag):
    entries = {}
    with open(os.path.join(HERE, tag + ".txt"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            key, text = line.split("\t", 1)
            entries[key] = text
    return entries


def words(text, count):
    out = text.split("|") if "|" in text else text.split(" ")
    if len(out) != count:
        raise SystemExit(f"expected {count} words, got {len(out)}: {text}")
    return out


class Cldr:
    """The Chinese calendar of one CLDR locale, falling back to root."""

    def __init__(self, folder, locale):
        chain = [locale] + (["root"] if locale != "root" else [])
        if "_" in locale:
            chain.insert(1, locale.split("_")[0])
        self.calendars = []
        for name in chain:
            tree = ET.parse(os.path.join(folder, name + ".xml"))
            for cal in tree.iter("calendar"):
                if cal.get("type") == "chinese":
                    self.calendars.append(cal)

    def cyclic(self, kind):
        for cal in self.calendars:
            for s in cal.iter("cyclicNameSet"):
                if s.get("type") != kind:
                    continue
                for ctx in s.iter("cyclicNameContext"):
                    for w in ctx.iter("cyclicNameWidth"):
                        names = [c.text for c in w.iter("cyclicName")]
                        if ctx.get("type") == "format" and w.get("type") == "abbreviated" and names:
                            return names
        raise SystemExit(f"CLDR has no {kind}")

    def months(self, width):
        for cal in self.calendars:
            for ctx in cal.iter("monthContext"):
                for w in ctx.iter("monthWidth"):
                    names = [m.text for m in w.iter("month")]
                    if ctx.get("type") == "format" and w.get("type") == width and len(names) == 12:
                        return names
        raise SystemExit(f"CLDR has no {width} months")

    def leap(self, width):
        # An abbreviated pattern CLDR does not give is its wide one.
        if width != "wide" and not self.has_leap(width):
            width = "wide"
        for cal in self.calendars:
            for ctx in cal.iter("monthPatternContext"):
                for w in ctx.iter("monthPatternWidth"):
                    for p in w.iter("monthPattern"):
                        if ctx.get("type") == "format" and w.get("type") == width and p.get("type") == "leap":
                            return p.text
        raise SystemExit(f"CLDR has no {width} leap pattern")

    def has_leap(self, width):
        return any(ctx.get("type") == "format" and w.get("type") == width and p.get("type") == "leap"
                   for cal in self.calendars for ctx in cal.iter("monthPatternContext")
                   for w in ctx.iter("monthPatternWidth") for p in w.iter("monthPattern"))


def names_of(tag, locale, folder):
    c = catalogue(tag)
    cldr = Cldr(folder, locale)
    # CLDR counts the terms from 立春; the library from 小寒.
    terms = cldr.cyclic("solarTerms")
    terms = terms[-2:] + terms[:-2]
    if tag == "en":
        terms = [t[0].upper() + t[1:] for t in terms]  # a name on its own: "Spring begins"
    out = {
        "terms": terms,
        "cycle": cldr.cyclic("years"),
        "zodiac": words(c["zodiac"], 12) if "zodiac" in c else cldr.cyclic("zodiacs"),
        "months": words(c["months"], 12) if "months" in c else cldr.months("wide"),
        "short_months": words(c["short_months"], 12) if "short_months" in c else cldr.months("abbreviated"),
        "leap": c.get("leap") or cldr.leap("wide"),
        "short_leap": c.get("short_leap") or cldr.leap("abbreviated"),
        "days": words(c["days"], 30),
        "weekdays": words(c["weekdays"], 7),
        "short_weekdays": words(c["short_weekdays"], 7),
        "gregorian_months": words(c["gregorian_months"], 12),
        "moon": words(c["moon"], 4),
        "festivals": [c["festival." + k] for k in FESTIVALS],
        "rokuyo": words(c["rokuyo"], 6),
        "texts": [c[k] for k in TEXTS],
    }
    if len(out["terms"]) != 24 or len(out["cycle"]) != 60 or len(out["zodiac"]) != 12:
        raise SystemExit(f"{tag}: CLDR's lists are not whole")
    return out


def cpp_list(items):
    return "{" + ", ".join('"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"' for s in items) + "}"


def main():
    if len(sys.argv) < 2:
        raise SystemExit("usage: language_names.py OUT_DIR [CLDR_MAIN_DIR]")
    out = sys.argv[1]
    folder = sys.argv[2] if len(sys.argv) > 2 else "/usr/share/unicode/cldr/common/main"
    header = f"""// Generated by tools/tablegen; do not edit. Regenerate with: tools/tablegen/tablegen
// Every word the calendar prints, in each language: names from Unicode CLDR
// (unicode-cldr-core) and the catalogues in tools/tablegen/languages.
#pragma once

#include <string_view>

namespace tavrel::detail {{

constexpr int kLanguageCount = {len(LANGUAGES)};
constexpr int kFestivalNames = {len(FESTIVALS)};

// The patterns and words of LanguageNames::texts, in order.
enum class Text : int {{ {", ".join(TEXTS)} }};
constexpr int kTextCount = {len(TEXTS)};

struct LanguageNames {{
    std::string_view tag;              // BCP 47: zh-Hans, zh-Hant, en, ko, vi, ja
    std::string_view terms[24];        // 1 小寒 … 24 冬至
    std::string_view cycle[60];        // 甲子 …
    std::string_view zodiac[12];       // from 子
    std::string_view months[12];       // 正月 …
    std::string_view shortMonths[12];  // as a month grid's cell shows day 1
    std::string_view leap;             // a pattern: {{0}} is the month's name
    std::string_view shortLeap;
    std::string_view days[30];         // 初一 …
    std::string_view weekdays[7];      // Monday first
    std::string_view shortWeekdays[7];
    std::string_view gregorianMonths[12];
    std::string_view moonPhases[4];    // 朔, 上弦, 望, 下弦
    std::string_view festivals[kFestivalNames];
    std::string_view rokuyo[6];        // 大安, 赤口, 先勝, 友引, 先負, 仏滅
    std::string_view texts[kTextCount];
}};

extern const LanguageNames kLanguageNames[kLanguageCount];

}}  // namespace tavrel::detail
"""
    body = ["// Generated by tools/tablegen; do not edit. Regenerate with: tools/tablegen/tablegen",
            '#include "LanguageNames.h"', "", "// clang-format off", "namespace tavrel::detail {", "",
            "constinit const LanguageNames kLanguageNames[kLanguageCount] = {"]
    for tag, locale in LANGUAGES:
        n = names_of(tag, locale, folder)
        body.append("    {")
        body.append(f'        "{tag}",')
        for key in ["terms", "cycle", "zodiac", "months", "short_months"]:
            body.append(f"        {cpp_list(n[key])},")
        body.append(f'        "{n["leap"]}",')
        body.append(f'        "{n["short_leap"]}",')
        for key in ["days", "weekdays", "short_weekdays", "gregorian_months", "moon", "festivals", "rokuyo", "texts"]:
            body.append(f"        {cpp_list(n[key])},")
        body.append("    },")
    body += ["};", "", "}  // namespace tavrel::detail", "// clang-format on", ""]
    with open(os.path.join(out, "LanguageNames.h"), "w", encoding="utf-8") as f:
        f.write(header)
    with open(os.path.join(out, "LanguageNames.cpp"), "w", encoding="utf-8") as f:
        f.write("\n".join(body))


if __name__ == "__main__":
    main()
