#pragma once

#include <QRgb>
#include <QString>

// The character format of one run of rich text, as the program's rich-text
// boxes carry it.
struct CharFormat
{
    QString fontName = QStringLiteral("ＭＳ 明朝"); // kept verbatim, "@" included
    double sizePt = 10.0;                            // fractions allowed, e.g. 12.5
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeThru = false;
    QRgb color = qRgb(0, 0, 0);
    int charOffsetTwips = 0;                         // positive raises the character

    friend bool operator==(const CharFormat &, const CharFormat &) = default;
};
