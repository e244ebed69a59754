// Places by the names people type: Chinese names whole and shortened, the
// seat's own name, pinyin and foreign spellings, names two places share and
// how a region tells them apart; and the table itself, each place where it
// can be.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "tavrel/places.h"

namespace {

TEST(Places, FoundByTheNamesPeopleUse) {
    const struct {
        const char* text;
        const char* zh;  // the one place it names
        double longitude;
    } cases[] = {
        {"乌鲁木齐", "乌鲁木齐市", 87.6},  {"乌鲁木齐市", "乌鲁木齐市", 87.6}, {"Urumqi", "乌鲁木齐市", 87.6},
        {"ürümqi", "乌鲁木齐市", 87.6},   {"ÜRÜMQI", "乌鲁木齐市", 87.6},    {"Ürümqi", "乌鲁木齐市", 87.6},
        {"Harbin", "哈尔滨市", 126.6},     {"hohhot", "呼和浩特市", 111.7},   {"Kashgar", "喀什地区", 76.0},
        {"喀什", "喀什地区", 76.0},        {"西双版纳", "西双版纳傣族自治州", 100.8}, {"景洪", "西双版纳傣族自治州", 100.8},
        {"延边", "延边朝鲜族自治州", 129.5}, {"延吉", "延边朝鲜族自治州", 129.5}, {"Yanji", "延边朝鲜族自治州", 129.5},
        {"yan'an", "延安市", 109.5},       {"Yan’an", "延安市", 109.5},       {"北京", "北京市", 116.4},
        {"安徽宿州", "宿州市", 117.0},     {"安徽省宿州市", "宿州市", 117.0}, {"Suzhou, Anhui", "宿州市", 117.0},
        {"宿州，安徽", "宿州市", 117.0},   {"Suzhou, Jiangsu", "苏州市", 120.6}, {"苏州", "苏州市", 120.6},
        {"Xi'an", "西安市", 108.9},        {"Shaanxi Xi'an", "", 0},          {"台北", "台北", 121.5},
        {"香港", "香港", 114.2},
    };
    for (const auto& c : cases) {
        const std::vector<tavrel::place> found = tavrel::places_named(c.text);
        if (c.zh[0] == 0) {
            EXPECT_TRUE(found.empty()) << c.text;
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << c.text;
        EXPECT_EQ(found[0].zh, c.zh) << c.text;
        EXPECT_NEAR(found[0].longitude, c.longitude, 0.1) << c.text;
    }
}

TEST(Places, ForeignCitiesKeepTheirZones) {
    const struct {
        const char* text;
        const char* zone;
        const char* country;
    } cases[] = {
        {"New York", "America/New_York", "US"}, {"new york city", "America/New_York", "US"},
        {"London, GB", "Europe/London", "GB"},  {"São Paulo", "America/Sao_Paulo", "BR"},
        {"Sao Paulo", "America/Sao_Paulo", "BR"}, {"Tokyo", "Asia/Tokyo", "JP"},
        {"Ho Chi Minh City", "Asia/Ho_Chi_Minh", "VN"}, {"Seoul", "Asia/Seoul", "KR"},
        {"Washington, D.C.", "America/New_York", "US"}, {"Washington DC", "America/New_York", "US"},
        {"Washington", "America/New_York", "US"}, {"Washington, US", "America/New_York", "US"},
    };
    for (const auto& c : cases) {
        const std::vector<tavrel::place> found = tavrel::places_named(c.text);
        ASSERT_EQ(found.size(), 1u) << c.text;
        EXPECT_EQ(found[0].zone, c.zone) << c.text;
        EXPECT_EQ(found[0].country, c.country) << c.text;
    }
}

TEST(Places, SharedNamesAnswerEveryPlaceAndUnknownNamesNone) {
    // 苏州 and 宿州, 福州 and 抚州, 泰州 and 台州, 伊春 and 宜春, 玉林 and 榆林.
    // London is also a city of Ontario.
    for (const char* name : {"Suzhou", "Fuzhou", "Taizhou", "Yichun", "Yulin", "London"})
        EXPECT_EQ(tavrel::places_named(name).size(), 2u) << name;
    for (const char* name : {"", " ", "Atlantis", "北京上海", "Suzhou, Hebei", "乌鲁", "\xff\xfe"})
        EXPECT_TRUE(tavrel::places_named(name).empty()) << name;
}

// Every place lies where it can be, with a zone, and every one of China's
// prefecture-level divisions is there once, on China's clock.
TEST(Places, TheTableHoldsTogether) {
    std::set<std::string_view> zh;
    int china = 0;
    for (const tavrel::place& p : tavrel::places()) {
        EXPECT_FALSE(p.name.empty());
        EXPECT_FALSE(p.zone.empty()) << p.name;
        EXPECT_LE(std::abs(p.longitude), 180.0) << p.name;
        EXPECT_LE(std::abs(p.latitude), 90.0) << p.name;
        if (p.country != "CN") continue;
        ++china;
        EXPECT_EQ(p.zone, "Asia/Shanghai") << p.zh;
        EXPECT_TRUE(zh.insert(p.zh).second) << p.zh;
        // China spans 73°E–135°E and 18°N–54°N (三沙 lies further south).
        EXPECT_TRUE(p.longitude > 73 && p.longitude < 135.1) << p.zh;
        EXPECT_TRUE(p.latitude > 15 && p.latitude < 54) << p.zh;
        // Each is found by its own Chinese name, and by no other place's.
        const std::vector<tavrel::place> found = tavrel::places_named(p.zh);
        ASSERT_EQ(found.size(), 1u) << p.zh;
        EXPECT_EQ(found[0].name, p.name);
    }
    EXPECT_GE(china, 337);  // 333 prefecture-level divisions and 4 municipalities
}

// Every place is found by its name and region, as GeoNames writes them and
// as a person types them, and in China by its province written before its
// Chinese name; and whatever a name finds, it finds in the table's order.
TEST(Places, EveryPlaceByItsNameAndRegion) {
    const std::span<const tavrel::place> all = tavrel::places();
    auto same = [](const tavrel::place& a, const tavrel::place& b) {
        return a.name == b.name && a.zh == b.zh && a.region == b.region && a.longitude == b.longitude && a.latitude == b.latitude;
    };
    auto rowOf = [&](const tavrel::place& q) { return std::find_if(all.begin(), all.end(), [&](const auto& r) { return same(q, r); }); };
    auto finds = [&](const std::string& text, const tavrel::place& p) {
        const std::vector<tavrel::place> found = tavrel::places_named(text);
        for (size_t i = 1; i < found.size(); ++i)
            if (rowOf(found[i - 1]) >= rowOf(found[i])) return false;
        return std::any_of(found.begin(), found.end(), [&](const tavrel::place& q) { return same(q, p); });
    };
    for (const tavrel::place& p : all) {
        const std::string name(p.name), region(p.region);
        EXPECT_TRUE(finds(name, p)) << name;
        EXPECT_TRUE(finds(name + ", " + region, p)) << name << ", " << region;
        std::string lower = name;
        for (char& c : lower) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        EXPECT_TRUE(finds(lower + "," + region, p)) << lower << "," << region;
        if (p.country != "CN") continue;
        EXPECT_TRUE(finds(region + std::string(p.zh), p)) << region << p.zh;
        EXPECT_TRUE(finds(std::string(p.zh) + "，" + region, p)) << p.zh << "，" << region;
    }
}

}  // namespace
