#pragma once

#include "layout/LayoutNamespace.h"

#include <QString>
#include <QStringList>

namespace layout {

// Text helpers of the layout. Characters are counted and split by code
// point, so a character outside the BMP is never cut in half.
namespace layouttext {

inline const QString FullWidthBlank = QStringLiteral("\u3000");
inline const QString ThreeFullWidthBlanks = QStringLiteral("\u3000\u3000\u3000");
inline const QString CrLf = QStringLiteral("\r\n");

qsizetype characterCount(const QString &text);
QStringList characters(const QString &text);

// `count` copies of `unit`; empty when count is 0 or less.
QString repeated(const QString &unit, int count);
inline QString asciiBlanks(int count) { return repeated(QStringLiteral(" "), count); }
inline QString lineBreaks(int count) { return repeated(CrLf, count); }

// Which blanks a trim removes.
enum class BlankTrim {
    AsciiOnly,          // U+0020
    AsciiAndFullWidth,  // U+0020 and U+3000
};

QString trimTrailingBlanks(const QString &text, BlankTrim rule);
QString trimBlanks(const QString &text, BlankTrim rule);

} // namespace layouttext

} // namespace layout
