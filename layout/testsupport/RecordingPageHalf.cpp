/*
 * Tracks the current character format as the setters change it. On each non-empty append it
 * extends the last run when that run's format is equal, and otherwise starts a new run. Colours
 * are stored and compared without their top byte, and text() joins all runs.
 */
#include "layout/testsupport/RecordingPageHalf.h"

namespace layout {

std::ostream &operator<<(std::ostream &out, const RecordedRun &run)
{
    QString shown = run.text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("⏎"));
    // Line breaks print as one symbol and the colour prints in hex, so a run reads on one line in
    // a failing test.
    return out << "{\"" << shown.toStdString() << "\", " << run.fontName.toStdString() << ", "
               << run.sizePt << "pt, #" << std::hex << (run.color & 0xFFFFFF) << std::dec
               << (run.bold ? ", bold}" : "}");
}

RecordingPageHalf::RecordingPageHalf(const CharFormat &initialFormat)
    : m_format(initialFormat)
{
}

void RecordingPageHalf::setSelFontName(const QString &name)
{
    m_format.fontName = name;
}

void RecordingPageHalf::setSelFontSize(double points)
{
    m_format.sizePt = points;
}

void RecordingPageHalf::setSelBold(bool bold)
{
    m_format.bold = bold;
}

void RecordingPageHalf::setSelColor(QRgb color)
{
    m_format.color = color;
}

void RecordingPageHalf::setSelText(const QString &text)
{
    // An empty append leaves no empty run behind.
    if (text.isEmpty())
        return;
    const RecordedRun format{QString(), m_format.fontName, m_format.sizePt,
                             m_format.color & 0xFFFFFF, m_format.bold};
    if (!m_runs.isEmpty()) {
        RecordedRun &last = m_runs.last();
        if (last.fontName == format.fontName && last.sizePt == format.sizePt
            && last.color == format.color && last.bold == format.bold) {
            last.text += text;
            return;
        }
    }
    RecordedRun run = format;
    run.text = text;
    m_runs.append(run);
}

double RecordingPageHalf::selFontSize() const
{
    return m_format.sizePt;
}

QString RecordingPageHalf::text() const
{
    QString all;
    for (const RecordedRun &run : m_runs)
        all += run.text;
    return all;
}

void RecordingPageHalf::clear()
{
    m_runs.clear();
}

void RecordingPageHalf::refresh()
{
    ++m_refreshCount;
}

} // namespace layout
