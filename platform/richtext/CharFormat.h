#pragma once

#include <QHashFunctions>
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

// For keeping each distinct format once.
struct CharFormatHash
{
    size_t operator()(const CharFormat &format) const
    {
        return qHashMulti(0, format.fontName, format.sizePt, format.bold, format.italic, format.underline,
                          format.strikeThru, format.color, format.charOffsetTwips);
    }
};

#include <QImage>
#include <QList>

#include <map>

namespace platform {

// One stretch of a box's text in one format. An embedded object is one
// U+FFFC character in a run of its own, with the picture that shows it.
struct FormattedRun
{
    QString text;
    CharFormat format;
    QImage objectPicture;
};

// The content of a rich-text box as layout and drawing read it: runs that
// cover the whole text in order ("\r\n" ends a paragraph and carries the
// format of its run), and the format of the box's final paragraph mark.
struct FormattedText
{
    QList<FormattedRun> runs;
    CharFormat endMarkFormat;
};

// The same content in one piece, as a box hands it to layout: the whole
// text, where each run starts, and each run's format named by its index in
// formats. A text with a format change at every character has a run per
// character, which a list of runs with a text each would hold many times
// over.
struct JoinedText
{
    QString text;
    QList<qint32> starts;
    QList<qint32> formatIndexes;
    QList<CharFormat> formats;
    std::map<qsizetype, QImage> pictures; // by run index, for an embedded object's run
    CharFormat endMarkFormat;
};

} // namespace platform
