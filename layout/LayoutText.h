#pragma once

#include "core/CommonTexts.h"

#include <QString>
#include <QStringList>

namespace layout {

// Text helpers of the layout. Characters are counted and split by code
// point, so a character outside the BMP is never cut in half.
class LayoutText
{
public:
    static inline const QString FullWidthBlank = QStringLiteral("\u3000");
    static inline const QString &ThreeFullWidthBlanks = core::CommonTexts::BlankInscription;
    static inline const QString CrLf = QStringLiteral("\r\n");

    static qsizetype characterCount(const QString &text);
    static QStringList characters(const QString &text);

    // `count` copies of `unit`; empty when count is 0 or less.
    static QString repeated(const QString &unit, int count);
    static QString asciiBlanks(int count) { return repeated(QStringLiteral(" "), count); }
    static QString lineBreaks(int count) { return repeated(CrLf, count); }

    // Which blanks a trim removes.
    enum class BlankTrim {
        AsciiOnly,         // U+0020
        AsciiAndFullWidth, // U+0020 and U+3000
    };

    static QString trimTrailingBlanks(const QString &text, BlankTrim rule);
    static QString trimBlanks(const QString &text, BlankTrim rule);

    LayoutText() = delete;
};

} // namespace layout
