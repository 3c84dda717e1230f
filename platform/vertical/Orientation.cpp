/*
 * Finds each character's vertical orientation from ICU's Vertical_Orientation property and groups
 * grapheme clusters into runs of one orientation. Each cluster is judged by its first code point,
 * read across a surrogate pair.
 */
#include "platform/vertical/Orientation.h"

#include "platform/vertical/TextBoundaries.h"

#include <QChar>

#include <unicode/uchar.h>

namespace platform {

namespace {

// A lone high surrogate, or one at the very end, is returned as the bare unit.
char32_t codePointAt(QStringView text, qsizetype at)
{
    const QChar unit = text[at];
    if (unit.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text[at + 1]);
    return unit.unicode();
}

} // namespace

GlyphOrientation orientationOf(char32_t codePoint)
{
    const auto value = u_getIntPropertyValue(static_cast<UChar32>(codePoint), UCHAR_VERTICAL_ORIENTATION);
    // Only the rotated value gives Sideways; every other value gives Upright.
    return value == U_VO_ROTATED ? GlyphOrientation::Sideways : GlyphOrientation::Upright;
}

QList<OrientationRun> splitByOrientation(QStringView text, const QList<qint32> &graphemes)
{
    QList<OrientationRun> runs;
    // The list ends with the text's length, so n boundaries give n-1 clusters. Boundaries {0, 1,
    // 3} give clusters of lengths 1 and 2, merged into one run when their orientations match. An
    // empty list or {0} gives no runs.
    for (qsizetype i = 0; i + 1 < graphemes.size(); ++i) {
        const qsizetype start = graphemes[i];
        const qsizetype length = graphemes[i + 1] - start;
        const GlyphOrientation orientation = orientationOf(codePointAt(text, start));
        if (!runs.isEmpty() && runs.last().orientation == orientation)
            runs.last().length += length;
        else
            runs.append({start, length, orientation});
    }
    return runs;
}

QList<OrientationRun> splitByOrientation(QStringView text)
{
    const TextBoundaries boundaries;
    return splitByOrientation(text, boundaries.graphemeBoundaries(text));
}

} // namespace platform
