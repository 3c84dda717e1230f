#pragma once

#include <QString>
#include <QStringList>

namespace mainwindow {

// The codes of a text's characters as the enlarged view and the status bar
// show them: upper-case hexadecimal without leading zeros. The codes are
// those of the UTF-16 units, so a character outside the basic plane shows
// both halves of its surrogate pair (𠮷: D842 DFB7), each with "3F" on the
// Shift-JIS line, and the two lines keep one code for each unit.
class CharacterCodes
{
public:
    // The character's Windows-31J code: one byte as it is, two bytes as lead
    // byte times 256 plus trail byte; "3F" (the code of "?") for a character
    // the code page lacks.
    static QStringList shiftJisCodes(const QString &text);
    static QStringList unicodeCodes(const QString &text);

    // "shift JIS Code " and "       Unicode " (both 15 characters), each code
    // after one blank. An empty text gives an empty line.
    static QString shiftJisLine(const QString &text);
    static QString unicodeLine(const QString &text);

    CharacterCodes() = delete;
};

} // namespace mainwindow
