#pragma once

#include "layout/testsupport/LayoutRig.h"

#include <QList>

#include <ostream>

// Readable QString in test failures.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// Builders and readers of recorded runs for the layout tests.
namespace testsupport {

inline const QString SpacerFont = QStringLiteral("ＭＳ 明朝");
inline const QString FontBox = layout::LayoutRig::FontBoxName;
inline const QRgb Black = qRgb(0, 0, 0);

inline layout::RecordedRun run(const QString &text, const QString &font, double size, QRgb color = Black,
                       bool bold = false)
{
    return {text, font, size, color & 0xFFFFFF, bold};
}

inline QString lines(int count)
{
    return QStringLiteral("\r\n").repeated(count);
}

inline QString blanks(int count)
{
    return QString(count, u' ');
}

inline QString fullWidthBlanks(int count)
{
    return QString(count, u'\u3000');
}

// The first `count` characters of a long run of distinct kanji.
inline QString nameOfLength(int count)
{
    return QStringLiteral("一二三四五六七八九十壱弐参肆伍陸漆捌").left(count);
}

inline bool isSpacerLines(const layout::RecordedRun &run)
{
    return run.fontName == SpacerFont && run.sizePt == 4;
}

// The address block opens with a 5-point break in the spacer font.
inline bool opensAddressBlock(const layout::RecordedRun &run)
{
    return run.fontName == SpacerFont && run.sizePt == 5;
}

// The spacer lines at the start of a half; 0 when there are none.
inline qsizetype spacerLinesOf(const QList<layout::RecordedRun> &runs)
{
    return !runs.isEmpty() && isSpacerLines(runs.first()) ? runs.first().text.count(u'\n') : 0;
}

// The runs of the name half between its spacer lines and the address
// block: the name's own columns.
inline QList<layout::RecordedRun> nameColumns(const QList<layout::RecordedRun> &runs)
{
    qsizetype begin = !runs.isEmpty() && isSpacerLines(runs.first()) ? 1 : 0;
    qsizetype end = begin;
    while (end < runs.size() && !opensAddressBlock(runs.at(end)))
        ++end;
    return runs.mid(begin, end - begin);
}

// The inscription column at the end of a heading half that ends with its
// tail lines: its top blanks, its text and its size.
struct HeadingColumn
{
    qsizetype blanks = 0;
    QString text;
    double size = 0;
};

inline HeadingColumn headingColumn(const QList<layout::RecordedRun> &runs, bool endsWithTail = true)
{
    const qsizetype at = runs.size() - (endsWithTail ? 2 : 1);
    HeadingColumn column;
    const layout::RecordedRun &inscription = runs.at(at);
    column.text = inscription.text.chopped(2);
    column.size = inscription.sizePt;
    if (at > 0) {
        const layout::RecordedRun &before = runs.at(at - 1);
        if (before.sizePt == 10 && !before.text.isEmpty() && before.text.count(u' ') == before.text.size())
            column.blanks = before.text.size();
    }
    return column;
}

// The size of the first run in the font box's face: the first text that
// the name columns write.
inline double fontBoxSize(const QList<layout::RecordedRun> &runs)
{
    for (const layout::RecordedRun &run : runs) {
        if (run.fontName == FontBox)
            return run.sizePt;
    }
    return 0;
}

} // namespace testsupport
