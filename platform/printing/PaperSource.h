#pragma once

#include <QString>

namespace platform {

// Paper sources in the numbering the program speaks and its settings store
// (1 the upper tray, 7 whatever tray is the default).
namespace printing {

class PaperSource
{
public:
    static constexpr int Unknown = 0;
    static constexpr int Upper = 1;
    static constexpr int Lower = 2;
    static constexpr int Middle = 3;
    static constexpr int Manual = 4;
    static constexpr int Envelope = 5;
    static constexpr int Auto = 7;
    static constexpr int Tractor = 8;
    static constexpr int LargeCapacity = 11;
    static constexpr int Cassette = 14;

    PaperSource() = delete;
};

// The code of a print system's media source ("top", "by-pass-tray", a
// driver's "Upper" or "LargeCapacity"); Unknown for anything else.
int paperSourceCode(const QString &mediaSource);

} // namespace printing

} // namespace platform
