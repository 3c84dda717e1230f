#pragma once

#include "main_window/MainWindowNamespace.h"

#include <QString>
#include <QStringList>

namespace mainwindow {

// The codes of a text's characters as the enlarged view and the status bar
// show them: upper-case hexadecimal without leading zeros. A character is
// a code point, so one outside the basic plane is one code, never two
// surrogate halves.
namespace charactercodes {

// The character's Windows-31J code: one byte as it is, two bytes as lead
// byte times 256 plus trail byte; "3F" (the code of "?") for a character
// the code page lacks.
QStringList shiftJisCodes(const QString &text);
QStringList unicodeCodes(const QString &text);

// "shift JIS Code " and "       Unicode " (both 15 characters), each code
// after one blank. An empty text gives an empty line.
QString shiftJisLine(const QString &text);
QString unicodeLine(const QString &text);

} // namespace charactercodes

} // namespace mainwindow
