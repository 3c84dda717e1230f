#pragma once

#include <QString>

namespace platform {

// The Japanese face names the program and its stored files use, which
// Debian does not ship, resolve to the IPA fonts.
// A face name with a leading "@" (the vertical-writing face) is the same
// family. The names themselves stay as they are in the program, its files
// and its settings; only drawing and measuring use the resolved family.
class FontSubstitutes
{
public:
    // "ＭＳ 明朝" -> "IPAMincho", "@ＭＳ Ｐゴシック" -> "IPAPGothic"; any other
    // name, with a leading "@" removed, is returned as it stands.
    static QString resolveFamily(const QString &faceName);

    // The face name without its leading "@", if any.
    static QString withoutVerticalMark(const QString &faceName);

    FontSubstitutes() = delete;
};

} // namespace platform
