#pragma once

namespace core {

// Where the strip lies in the paper tray (one option group of the main
// window).
enum class StripPlacement {
    None,
    TrayCentre, // Option4 "用紙トレイの中央"
    GuideRight, // Option5 "用紙ガイドの右側"
    GuideLeft,  // Option6 "用紙ガイドの左側"
};

// Where a fresh print puts the strip.
inline constexpr StripPlacement DefaultStripPlacement = StripPlacement::GuideRight;

} // namespace core
