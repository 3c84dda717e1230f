#pragma once

#include <QList>
#include <QStringView>

struct UBreakIterator;

namespace platform {

// Grapheme and line-break boundaries of a text (Unicode rules, Japanese
// tailoring). Keeps its ICU iterators, which are costly to open, for reuse.
// Offsets are 32-bit: a long text has one per character.
class TextBoundaries
{
public:
    TextBoundaries();
    ~TextBoundaries();
    TextBoundaries(const TextBoundaries &) = delete;
    TextBoundaries &operator=(const TextBoundaries &) = delete;

    // Offsets where a grapheme cluster starts, plus the text's length.
    QList<qint32> graphemeBoundaries(QStringView text) const;
    // Offsets where a line may break, 0 and the text's length included.
    QList<qint32> lineBreaks(QStringView text) const;

private:
    UBreakIterator *m_graphemes = nullptr;
    UBreakIterator *m_lines = nullptr;
};

} // namespace platform
