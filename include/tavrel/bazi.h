// The whole chart of a birth (八字): the four pillars with their ten gods
// (十神), hidden stems (藏干), 纳音, growth phase (十二长生, 地势) and 旬空; the
// fetal origin and breath (胎元, 胎息) and the life and body palaces (命宫,
// 身宫); the start of luck (起运), ten luck pillars (大运), the minor luck
// (小运) and the pillars of any year and its months (流年, 流月).
//
// A birth is an instant, a longitude and the clock's offset at that instant:
// resolving a civil time through the tz database is the faces' work, never
// the library's. Which time decides what:
//   - the year and month pillars, the direction and start of luck: the
//     instant itself against the instants of the terms (a birth a second
//     before 立春 belongs to the year before, whatever any clock says);
//   - the day and hour pillars: the solar time chosen at the birthplace,
//     the zone's clock, local mean time (UTC plus four minutes a degree of
//     east longitude) or true solar time (mean time plus the equation of
//     time from the library's model of the Sun, to the second).
// The hour pillar's stem always follows the day that turns at 23:00 (the
// 子 hour of 23:00–24:00 is the next day's first); with zi_hour::midnight
// only the day pillar stays the day's until midnight.
//
// Conventions where the two libraries people use differ (lunar-javascript
// 1.7.7 and tyme4ts 1.5.2), and the one taken:
//   - the day at 23:00: tyme4ts turns it (the default here), lunar-javascript
//     keeps it until midnight (zi_hour::midnight);
//   - the start of luck: by seconds, tyme4ts's default (3 days a year, a
//     day four months, two hours ten days); by minutes, lunar-javascript's
//     sect 2, here counted from the term's own second where lunar-javascript
//     drops it; by 时辰, lunar-javascript's sect 1;
//   - 交运, the moment luck starts: the birth's civil time on its clock plus
//     the years, months, days, hours and minutes, a day past a month's end
//     running into the next month, as tyme4ts adds them (the days that
//     were: in October 1582, whose 5th to 14th were dropped, the 7th day is
//     the 17th);
//   - 小运: the hour pillar stepped on by the age in the direction of luck,
//     for any age; lunar-javascript lists the years before luck starts,
//     tyme4ts those after, and minor_luck answers either.
// Words are the traditional ones in simplified characters.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "date.h"
#include "names.h"
#include "pillars.h"

namespace tavrel {

enum class gender : std::uint8_t { male, female };

// When the day turns for the day pillar.
enum class zi_hour : std::uint8_t {
    early,     // at 23:00: 23:00–24:00 is the next day's 子 hour
    midnight,  // at 00:00: 23:00–24:00 keeps the day's pillar
};

// The time the day and hour pillars are decided on.
enum class solar_time : std::uint8_t {
    clock,  // the zone's clock
    mean,   // local mean time at the birthplace
    true_,  // true (apparent) solar time at the birthplace
};

// How the interval from birth to the term of luck becomes years of life.
enum class luck_convention : std::uint8_t {
    second,   // 3 days a year, counted to the second
    minute,   // the same to the minute
    shichen,  // whole days and two-hour periods (时辰)
};

// "clock", "mean", "true"; "second", "minute", "shichen".
std::string_view key(solar_time t);
std::string_view key(luck_convention c);

struct birth {
    std::chrono::sys_seconds instant;  // UTC
    int utc_offset = 8 * 3600;         // the clock's, seconds east of UTC, at the instant
    double longitude = 120.0;          // degrees east, [-180:180]
    gender sex = gender::male;
    solar_time time = solar_time::clock;
    zi_hour zi = zi_hour::early;
    luck_convention luck = luck_convention::second;
};

// The ten gods (十神) of a stem seen from the day stem.
enum class ten_god : std::uint8_t {
    bi_jian, jie_cai, shi_shen, shang_guan, pian_cai, zheng_cai, qi_sha, zheng_guan, pian_yin, zheng_yin,
    self,  // 日主: the day stem itself
};
std::string_view name(ten_god g);  // 比肩 … 正印, 日主

// The twelve growth phases (十二长生).
std::string_view terrain_name(int phase);  // [0:11]: 长生 沐浴 冠带 临官 帝旺 衰 病 死 墓 绝 胎 养

struct hidden_stem {
    int stem;  // [0:9]
    ten_god god;
};

struct chart_pillar {
    stem_branch pillar;
    ten_god stem_god;                  // self for the day
    std::array<hidden_stem, 3> hidden;  // main, middle, residual
    int hidden_count;                   // [1:3]
    std::string_view nayin;             // 海中金
    int terrain;                        // the day stem's phase on this branch, [0:11]
    stem_branch xun;                    // the first pair of its decade (旬): 甲子, 甲戌, …
    std::array<int, 2> void_branches;   // 旬空: the two branches the decade lacks
};

struct luck_pillar {
    stem_branch pillar;
    int year;  // the Gregorian year it starts
    int age;   // 虚岁 then
};

struct luck_start {
    luck_convention convention;
    bool forward;  // a yang year stem and a man, or a yin one and a woman
    int years, months, days, hours, minutes;
    std::chrono::sys_seconds moment;  // 交运, UTC
    std::chrono::sys_seconds term;    // the 节 it was counted to or from
    std::array<luck_pillar, 10> pillars;
};

struct bazi_chart {
    birth of;
    std::chrono::sys_seconds solar;  // the solar time the day and hour were decided on, as if UTC
    std::array<chart_pillar, 4> pillars;  // year, month, day, hour
    stem_branch fetal_origin, fetal_breath, life_palace, body_palace;
    luck_start luck;
};

// The chart of a birth. bad_argument for a longitude outside ±180° or an
// offset beyond ±18 hours; out_of_range outside the years the terms are
// known (−32768 to 32767), or where the start of luck would fall beyond
// them.
result<bazi_chart> chart_of(const birth& b);

// The four pillars of a birth alone, decided as chart_of decides them; also
// in the last years served, whose start of luck may fall beyond them.
result<four_pillars> pillars_of(const birth& b);

// The minor luck (小运) of an age (虚岁, 1 the year of birth).
stem_branch minor_luck(const bazi_chart& c, int age);
// The pillar of a year from its 立春 (流年), and of its twelve months from
// 寅 (流月).
stem_branch year_luck(int year);
std::array<stem_branch, 12> month_lucks(int year);

// A year of a life (流年): the year's pillar from its 立春, the age (虚岁,
// counted from the Gregorian year of birth on its clock), the minor luck of
// that age and the months' pillars (流月) from 寅.
struct flow_year {
    int year;
    int age;
    stem_branch pillar;
    stem_branch minor;
    std::array<stem_branch, 12> months;
};
flow_year flow_of(const bazi_chart& c, int year);

// The equation of time, apparent minus mean solar time, in seconds, at an
// instant: between about −14 and +16.5 minutes over the year.
double equation_of_time(std::chrono::sys_seconds instant);

// The 纳音 of a pair: 海中金 for 甲子 and 乙丑.
std::string_view nayin(stem_branch p);

// The chart as one JSON object: birth (the civil time with its offset),
// instant (UTC), solar_time, gender, pillars (year, month, day, hour: each
// pillar, stem_god, hidden [{stem, god}], nayin, terrain, xun, void),
// fetal_origin, fetal_breath, life_palace, body_palace, and luck
// (convention, forward, start {years, months, days, hours, minutes},
// start_moment, term, pillars [{pillar, year, age}]).
// With from_year <= to_year, "years" too: a list of {year, age, pillar,
// minor_luck, months} of the span.
std::string chart_json(const bazi_chart& c, int from_year = 0, int to_year = -1);

// "+08:00", "-03:30", or with seconds "+08:05:43"; seconds east of UTC.
std::string offset_text(int utc_offset);
// "1990-05-20T14:30:00" of seconds counted as if on a UTC clock (the date
// in the program's calendar, Julian before 1582-10-15); `between` the
// character between the date and the time.
std::string clock_time_text(std::int64_t seconds, char between = 'T');
// "1990-05-20T14:30:00+09:00": an instant on a clock of that offset.
std::string moment_text(std::chrono::sys_seconds t, int utc_offset);

}  // namespace tavrel
