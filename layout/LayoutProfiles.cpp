#include "layout/LayoutProfiles.h"

namespace layout {

namespace {

using BlankTrim = LayoutText::BlankTrim;

// Each table has one row per profile, in the order of ProfileId.

constexpr const char16_t *Names[] = {
    u"熨斗袋", u"短冊（大）", u"短冊（小）", u"短冊小", u"短冊（特大）",
    u"短冊Ｂ５／５Ｐ", u"短冊Ｂ５／３Ｐ", u"短冊（特殊）",
    u"Ｂ６判　縦", u"Ａ６判　縦", u"Ａ５判　縦", u"Ｂ５判　縦", u"Ａ４判　縦", u"Ｂ４判　縦",
};

// offsets | "特大" 5+ | title: measure, write, blanks | two-line: measure, write, blanks
// | top blanks 1, 2, 3, 4+ | cut "特大", cut "大きめ"
constexpr HeadingProfile Heading[] = {
    /* 熨斗袋 */     {{0, 4, -4, 12}, 4, 20, 20, 4, 28, 28, 8, {14, 12, 10, 8}, 2, 0},
    /* 短冊（大） */ {{0, 4, -4, 12}, 4, 32, 32, 10, 42, 42, 20, {26, 22, 22, 18}, 4, 0},
    /* 短冊（小） */ {{0, 4, -4, 12}, 4, 28, 28, 7, 28, 28, 14, {21, 16, 16, 13}, 4, 0},
    /* 短冊小 */     {{0, 4, -4, 12}, 4, 28, 28, 7, 28, 28, 14, {21, 16, 14, 12}, 2, 0},
    /* 短冊（特大）*/{{0, 10, -10, 20}, 10, 32, 32, 10, 46, 46, 20, {29, 22, 22, 18}, 8, 0},
    /* B5 5P/6P */   {{0, 2, -2, 6}, 2, 20, 20, 2, 28, 28, 4, {15, 13, 12, 10}, 2, 0},
    /* B5 3P */      {{0, 4, -4, 12}, 4, 32, 32, 7, 40, 40, 14, {10, 8, 8, 6}, 0, 0},
    /* 短冊（特殊）*/{{0, 4, -8, 16}, 4, 32, 32, 8, 40, 40, 16, {17, 17, 15, 12}, 4, 4},
    /* B6 */         {{0, 4, -4, 12}, 4, 20, 20, 2, 24, 24, 4, {11, 9, 8, 5}, 1, 0},
    /* A6 */         {{0, 2, -2, 6}, 2, 20, 20, 2, 28, 28, 4, {10, 8, 7, 5}, 1, 0},
    /* A5 */         {{0, 4, -4, 12}, 4, 28, 28, 5, 36, 36, 10, {14, 12, 11, 8}, 1, 0},
    /* B5 */         {{0, 4, -4, 12}, 4, 32, 32, 7, 40, 40, 14, {20, 18, 17, 12}, 3, 0},
    /* A4 */         {{0, 8, -8, 22}, 8, 32, 32, 8, 42, 40, 16, {25, 19, 17, 12}, 4, 0},
    /* B4/A3 */      {{0, 8, -8, 24}, 8, 32, 32, 10, 40, 40, 20, {28, 24, 20, 14}, 6, 0},
};

// 大きめ a, b, c | 小さめ | 特大 any, 4, 5 | sizes 1-5 | sizes 6-10+ | measure 10+
// | furigana: spacer cut, size, blank base, gap size | top blank base, cut "特大"
// | short-name levels | inner blanks
constexpr OneLineNameProfile OneLine[] = {
    /* 熨斗袋 */ {{4, 2, 2}, -4, {12, 6, 4}, {46, 44, 44, 40, 36}, {32, 28, 26, 24, 22}, 22,
                 5, 14, 12, 6, 5, 2, {exactly(1, 3), atMost(3, 3), atMost(7, 3)}, 1},
    /* 短冊（大） */ {{16, 8, 4}, -4, {24, 16, 8}, {58, 56, 56, 52, 50}, {42, 38, 36, 32, 28}, 28,
                 6, 16, 11, 8, 12, 3, {exactly(1, 2), atMost(2, 2), atMost(3, 3)}, 1},
    /* 短冊（小） */ {{10, 6, 4}, -4, {18, 10, 6}, {52, 48, 48, 42, 40}, {36, 30, 28, 26, 24}, 24,
                 5, 14, 10, 6, 8, 2, {exactly(1, 3), atMost(3, 3), atMost(7, 2)}, 1},
    /* 短冊小 */ {{8, 10, 4}, -4, {16, 8, 10}, {52, 48, 48, 42, 36}, {34, 30, 28, 26, 24}, 24,
                 5, 14, 10, 6, 8, 2, {exactly(1, 3), atMost(3, 3), atMost(7, 2)}, 1},
    /* 短冊（特大）*/ {{1, 1, 10}, -10, {10, 1, 1}, {100, 90, 90, 90, 75}, {65, 60, 50, 45, 40}, 40,
                 6, 16, 17, 8, 10, 6, {exactly(1, 3), atMost(3, 2), atMost(7, 2)}, 1},
    /* B5 5P/6P */ {{2, 0, 2}, -3, {5, 2, 0}, {38, 36, 36, 32, 30}, {27, 23, 21, 18, 16}, 16,
                 4, 12, 9, 4, 10, 2, {exactly(1, 2), atMost(3, 2), atMost(5, 1), atMost(7, 1)}, 1},
    /* B5 3P */  {{8, 10, 4}, -4, {16, 8, 10}, {56, 54, 54, 54, 46}, {40, 36, 34, 31, 28}, 28,
                 5, 14, 18, 6, 2, 0,
                 {exactly(1, 2), atMost(2, 2), atMost(3, 3), atMost(5, 3), atMost(7, 3), atMost(10, 3)}, 2},
    /* 短冊（特殊）*/ {{12, 10, 8}, -8, {28, 18, 10}, {74, 74, 74, 74, 74}, {70, 58, 52, 46, 44}, 44,
                 7, 20, 7, 8, 10, 0, {}, 2},
    /* B6 */     {{5, 5, 2}, -4, {12, 5, 5}, {46, 44, 44, 40, 34}, {30, 28, 24, 22, 20}, 20,
                 5, 14, 10, 6, 4, 2, {exactly(1, 2), atMost(2, 2), atMost(3, 3), atMost(7, 2)}, 1},
    /* A6 */     {{4, 2, 2}, -3, {10, 4, 2}, {38, 36, 36, 32, 30}, {27, 23, 21, 18, 16}, 16,
                 4, 12, 9, 4, 3, 2,
                 {exactly(1, 2), atMost(2, 0), atMost(3, 2), atMost(5, 1), atMost(7, 1)}, 1},
    /* A5 */     {{8, 4, 4}, -4, {16, 8, 4}, {48, 44, 44, 42, 40}, {34, 30, 28, 26, 23}, 23,
                 5, 14, 12, 6, 5, 2,
                 {exactly(1, 3), atMost(2, 0), atMost(3, 3), atMost(5, 0), atMost(7, 3)}, 1},
    /* B5 */     {{4, 3, 3}, -4, {16, 6, 8}, {56, 54, 54, 50, 46}, {40, 36, 34, 31, 28}, 26,
                 5, 14, 18, 6, 6, 3,
                 {exactly(1, 2), atMost(2, 2), atMost(3, 3), atMost(5, 3), atMost(7, 3)}, 2},
    /* A4 */     {{12, 10, 8}, -8, {28, 18, 16}, {62, 60, 60, 58, 52}, {48, 40, 38, 36, 30}, 30,
                 6, 16, 18, 8, 5, 2,
                 {exactly(1, 2), atMost(2, 2), atMost(3, 3), atMost(5, 3), atMost(7, 3)}, 2},
    /* B4/A3 */  {{10, 8, 8}, -8, {20, 10, 8}, {72, 70, 70, 60, 56}, {56, 48, 38, 38, 34}, 34,
                 6, 16, 19, 8, 6, 4,
                 {exactly(1, 3), atMost(2, 3), atMost(3, 3), atMost(5, 3), atMost(7, 3)}, 2},
};

// offsets | measure size | top blank base | company size, by length 11-15+
// | gap line | title | name character | gaps by room 0-5+
constexpr TwoLineNameProfile TwoLine[] = {
    /* 熨斗袋 */     {{0, 4, -4, 4}, 54, 10, 20, {19, 18, 16, 15, 14}, 12, 11, 23, {0, 1, 2, 4, 5, 6}},
    /* 短冊（大） */ {{0, 4, -4, 4}, 66, 16, 26, {24, 22, 20, 18, 17}, 14, 14, 30, {0, 1, 2, 4, 5, 6}},
    /* 短冊（小） */ {{0, 4, -4, 4}, 54, 9, 20, {20, 18, 17, 16, 16}, 12, 12, 24, {0, 1, 2, 4, 5, 6}},
    /* 短冊小 */     {{0, 4, -4, 4}, 54, 9, 20, {20, 18, 17, 16, 16}, 12, 12, 24, {0, 1, 2, 4, 5, 6}},
    /* 短冊（特大）*/{{0, 10, -10, 10}, 114, 2, 48, {44, 40, 36, 32, 30}, 14, 24, 56, {0, 1, 2, 4, 5, 6}},
    /* B5 5P/6P */   {{0, 2, -2, 2}, 44, 10, 16, {15, 13, 13, 12, 11}, 10, 9, 18, {0, 0, 1, 2, 3, 4}},
    /* B5 3P */      {{0, 2, -2, 2}, 63, 6, 25, {24, 22, 20, 18, 17}, 14, 14, 28, {0, 1, 2, 4, 5, 6}},
    /* 短冊（特殊）*/{{0, 4, -4, 4}, 94, 10, 36, {30, 28, 26, 24, 22}, 14, 18, 40, {0, 1, 2, 4, 5, 6}},
    /* B6 */         {{0, 2, -4, 2}, 49, 10, 19, {17, 16, 14, 13, 13}, 12, 11, 20, {0, 1, 2, 3, 4, 5}},
    /* A6 */         {{0, 2, -2, 2}, 44, 7, 16, {15, 13, 13, 12, 11}, 10, 9, 18, {0, 0, 1, 2, 3, 4}},
    /* A5 */         {{0, 2, -2, 2}, 52, 14, 20, {18, 16, 15, 14, 13}, 12, 12, 22, {0, 1, 2, 3, 5, 6}},
    /* B5 */         {{0, 2, -2, 2}, 63, 17, 25, {24, 22, 20, 18, 17}, 14, 14, 28, {0, 1, 2, 4, 5, 6}},
    /* A4 */         {{0, 4, -4, 4}, 66, 17, 26, {26, 24, 22, 20, 18}, 14, 16, 30, {0, 1, 2, 4, 5, 6}},
    /* B4/A3 */      {{0, 4, -4, 4}, 66, 20, 28, {26, 24, 22, 20, 18}, 14, 14, 30, {0, 1, 2, 4, 5, 6}},
};

// offsets | sizes ≤3, 4, 5, 6, 7, 8, 9, 10+ | gap standard, narrow | top blank base
// | cut for ≤3 names, cut for 4 names | held to three names
constexpr JointNamesProfile Joint[] = {
    /* 熨斗袋 */     {{0, 4, -4, 8}, {38, 32, 32, 30, 27, 24, 21, 19}, 10, 3, 13, 0, 0},
    /* 短冊（大） */ {{0, 4, -4, 8}, {42, 42, 42, 42, 40, 34, 30, 28}, 8, 3, 15, 4, 2},
    /* 短冊（小） */ {{0, 4, -4, 8}, {38, 32, 32, 30, 28, 24, 22, 18}, 8, 3, 16, 4, 2},
    /* 短冊小 */     {{0, 4, -4, 8}, {38, 32, 32, 30, 28, 24, 22, 18}, 8, 3, 16, 4, 2},
    /* 短冊（特大）*/{{0, 10, -10, 20}, {80, 70, 70, 60, 50, 50, 44, 40}, 10, 3, 18, 4, 2},
    /* B5 5P/6P */   {{0, 4, -4, 8}, {32, 26, 26, 24, 22, 19, 17, 16}, 10, 3, 10, 0, 0, true},
    /* B5 3P */      {{0, 4, -4, 8}, {44, 44, 44, 32, 27, 24, 21, 19}, 12, 3, 8, 0, 0, true},
    /* 短冊（特殊）*/{{0, 8, -8, 22}, {72, 72, 72, 70, 58, 52, 46, 44}, 12, 3, 10, 0, 0},
    /* B6 */         {{0, 4, -4, 8}, {38, 34, 34, 30, 26, 23, 21, 19}, 10, 3, 11, 0, 0},
    /* A6 */         {{0, 4, -4, 8}, {32, 26, 26, 24, 22, 19, 17, 16}, 10, 3, 8, 0, 0},
    /* A5 */         {{0, 4, -4, 8}, {46, 46, 42, 35, 30, 26, 23, 21}, 10, 3, 13, 0, 0},
    /* B5 */         {{0, 4, -4, 10}, {56, 54, 48, 42, 36, 31, 28, 25}, 12, 3, 16, 0, 0},
    /* A4 */         {{0, 8, -8, 22}, {62, 60, 54, 48, 42, 36, 32, 28}, 12, 3, 18, 0, 0},
    /* B4/A3 */      {{0, 16, -8, 24}, {70, 68, 60, 50, 42, 36, 32, 30}, 12, 3, 21, 0, 0},
};

// indent | postal code, address line, TEL, FAX | tail size, heading count, name count
constexpr AddressTailProfile AddressTail[] = {
    /* 熨斗袋 */     {15, 7, 10, 9, 9, 12, 30, 30},
    /* 短冊（大） */ {21, 10, 14, 12, 12, 20, 30, 30},
    /* 短冊（小） */ {12, 8, 12, 10, 10, 20, 20, 20},
    /* 短冊小 */     {12, 8, 12, 10, 10, 20, 20, 20},
    /* 短冊（特大）*/{10, 20, 23, 23, 23, 20, 70, 70},
    /* B5 5P/6P */   {9, 6, 8, 7, 7, 12, 30, 40},
    /* B5 3P */      {27, 9, 12, 10, 10, 12, 50, 50},
    /* 短冊（特殊）*/{10, 18, 26, 22, 22, 12, 50, 50},
    /* B6 */         {13, 7, 10, 9, 9, 12, 20, 20},
    /* A6 */         {9, 6, 8, 7, 7, 12, 20, 20},
    /* A5 */         {17, 7, 11, 10, 10, 12, 20, 20},
    /* B5 */         {27, 9, 12, 10, 10, 12, 70, 70},
    /* A4 */         {27, 9, 14, 12, 12, 12, 70, 70},
    /* B4/A3 */      {30, 9, 14, 12, 12, 12, 70, 70},
};

// The sheets from A6 up trim full-width blanks too and centre their name
// blocks in single precision.
constexpr NameRulesProfile StripRules{BlankTrim::AsciiOnly, CentringPrecision::Double};
constexpr NameRulesProfile SheetRules{BlankTrim::AsciiAndFullWidth, CentringPrecision::Single};
constexpr NameRulesProfile Rules[] = {
    StripRules, StripRules, StripRules, StripRules, StripRules, StripRules, StripRules,
    StripRules, StripRules, SheetRules, SheetRules, SheetRules, SheetRules, SheetRules,
};

static_assert(std::size(Names) == ProfileCount);
static_assert(std::size(Heading) == ProfileCount);
static_assert(std::size(OneLine) == ProfileCount);
static_assert(std::size(TwoLine) == ProfileCount);
static_assert(std::size(Joint) == ProfileCount);
static_assert(std::size(AddressTail) == ProfileCount);
static_assert(std::size(Rules) == ProfileCount);

constexpr std::array<LayoutProfile, ProfileCount> assembleProfiles()
{
    std::array<LayoutProfile, ProfileCount> profiles{};
    for (int i = 0; i < ProfileCount; ++i)
        profiles[i] = {Names[i], Heading[i], OneLine[i], TwoLine[i], Joint[i], AddressTail[i], Rules[i]};
    return profiles;
}

constexpr std::array<LayoutProfile, ProfileCount> Profiles = assembleProfiles();

} // namespace

const LayoutProfile &layoutProfile(ProfileId id)
{
    return Profiles.at(static_cast<std::size_t>(id));
}

} // namespace layout
