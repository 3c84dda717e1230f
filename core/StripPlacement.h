#pragma once

namespace core {

// Where the strip lies in the paper tray (one option group of the main
// window).
enum class StripPlacement {
    None,
    TrayCentre, // "用紙トレイの中央"
    GuideRight, // "用紙ガイドの右側"
    GuideLeft,  // "用紙ガイドの左側"
};

// Where a fresh print puts the strip.
inline constexpr StripPlacement DefaultStripPlacement = StripPlacement::GuideRight;

} // namespace core
