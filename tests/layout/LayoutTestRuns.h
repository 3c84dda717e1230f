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
namespace layouttest {

inline const QString SpacerFont = QStringLiteral("ＭＳ 明朝");
inline const QString FontBox = LayoutRig::FontBoxName;
inline const QRgb Black = qRgb(0, 0, 0);

inline RecordedRun run(const QString &text, const QString &font, double size, QRgb color = Black,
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

// The inscription column at the end of a heading half that ends with its
// tail lines: its top blanks, its text and its size.
struct HeadingColumn
{
    qsizetype blanks = 0;
    QString text;
    double size = 0;
};

inline HeadingColumn headingColumn(const QList<RecordedRun> &runs, bool endsWithTail = true)
{
    const qsizetype at = runs.size() - (endsWithTail ? 2 : 1);
    HeadingColumn column;
    const RecordedRun &inscription = runs.at(at);
    column.text = inscription.text.chopped(2);
    column.size = inscription.sizePt;
    if (at > 0) {
        const RecordedRun &before = runs.at(at - 1);
        if (before.sizePt == 10 && !before.text.isEmpty() && before.text.count(u' ') == before.text.size())
            column.blanks = before.text.size();
    }
    return column;
}

} // namespace layouttest
