#pragma once

#include <QList>
#include <QStringView>

namespace platform {

// How a character stands in a vertical column: upright (ideographs, kana,
// full-width forms) or sideways, turned a quarter clockwise (Latin, digits,
// the ASCII blank, half-width kana).
enum class GlyphOrientation { Upright, Sideways };

struct OrientationRun
{
    qsizetype start = 0;
    qsizetype length = 0;
    GlyphOrientation orientation = GlyphOrientation::Upright;

    friend bool operator==(const OrientationRun &, const OrientationRun &) = default;
};

// The orientation of one code point from its Unicode vertical orientation:
// U, Tu and Tr stand upright, R lies sideways.
GlyphOrientation orientationOf(char32_t codePoint);

// Splits text into runs of one orientation. A grapheme cluster takes the
// orientation of its first code point and is never split, so a combining
// mark stays with its base.
QList<OrientationRun> splitByOrientation(QStringView text);
// The same with the text's grapheme boundaries already found.
QList<OrientationRun> splitByOrientation(QStringView text, const QList<qint32> &graphemes);

} // namespace platform
