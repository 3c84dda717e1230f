#pragma once

#include <QString>

namespace platform {

// Paper sources in the numbering the program speaks and its settings store
// (1 the upper tray, 7 whatever tray is the default).
namespace printing {

namespace PaperSource {
constexpr int Unknown = 0;
constexpr int Upper = 1;
constexpr int Lower = 2;
constexpr int Middle = 3;
constexpr int Manual = 4;
constexpr int Envelope = 5;
constexpr int Auto = 7;
constexpr int Tractor = 8;
constexpr int LargeCapacity = 11;
constexpr int Cassette = 14;
} // namespace PaperSource

// The code of a print system's media source ("top", "by-pass-tray", a
// driver's "Upper" or "LargeCapacity"); Unknown for anything else.
int paperSourceCode(const QString &mediaSource);

} // namespace printing

} // namespace platform
