#pragma once

#include "layout/LayoutProfile.h"

namespace layout {

// The built-in profiles. Two paper kinds may share one: the five- and
// six-strip B5 sheets, A4 with the A4 test kind, B4 with A3.
enum class ProfileId {
    NoshiEnvelope,    // "熨斗袋"
    StripLarge,       // "短冊（大）"
    StripSmall,       // "短冊（小）"
    StripMini,        // "短冊小"
    StripExtraLarge,  // "短冊（特大）"
    StripB5FiveSix,   // "短冊Ｂ５／５Ｐ", "短冊Ｂ５／６Ｐ"
    StripB5Three,     // "短冊Ｂ５／３Ｐ"
    StripSpecial,     // "短冊（特殊）"
    SheetB6,          // "Ｂ６判　縦"
    SheetA6,          // "Ａ６判　縦"
    SheetA5,          // "Ａ５判　縦"
    SheetB5,          // "Ｂ５判　縦"
    SheetA4,          // "Ａ４判　縦", "Ａ４　テスト用"
    SheetB4A3,        // "Ｂ４判　縦", "Ａ３判　縦"
};

inline constexpr int ProfileCount = 14;

const LayoutProfile &layoutProfile(ProfileId id);

} // namespace layout
