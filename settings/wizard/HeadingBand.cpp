/*
 * Paints lines of text in a band, each with its own size and weight, wrapped to the widget's
 * width. The height follows the width: heightForWidth sums each line's wrapped height plus
 * margins, and paintEvent steps down by the same heights, so drawn lines fill the room that
 * layouts give them. Adding a line asks for new geometry and a repaint.
 */
#include "settings/wizard/HeadingBand.h"

#include "platform/base/FontSubstitutes.h"

#include <QFontMetrics>
#include <QPainter>

using platform::FontSubstitutes;

namespace settings {

namespace {

const QString BandFace = QStringLiteral("ＭＳ Ｐゴシック");
constexpr double PlainPoints = 9;
constexpr int Margin = 4;

} // namespace

HeadingBand::HeadingBand(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void HeadingBand::drawHeading(const QString &heading)
{
    // A heading is a blank 9-point line as spacing, then the heading in bold at 11 points.
    addLine({QString(), PlainPoints, false});
    addLine({heading, 11, true});
}

void HeadingBand::addNote(const QString &text)
{
    addLine({text, 10, false});
}

void HeadingBand::addLine(const Line &line)
{
    m_lines.append(line);
    // updateGeometry is needed because heightForWidth changes with each added line.
    updateGeometry();
    update();
}

QStringList HeadingBand::texts() const
{
    QStringList result;
    for (const Line &line : m_lines)
        result.append(line.text);
    return result;
}

QFont HeadingBand::fontOf(const Line &line) const
{
    QFont font(FontSubstitutes::resolveFamily(BandFace));
    font.setPointSizeF(line.points);
    font.setBold(line.bold);
    return font;
}

int HeadingBand::lineHeight(const Line &line, int textWidth) const
{
    const QFontMetrics metrics(fontOf(line));
    // An empty line still takes its font's line spacing; std::max keeps the wrap width at least 1
    // when the band is narrower than its margins.
    if (line.text.isEmpty())
        return metrics.lineSpacing();
    return metrics
        .boundingRect(QRect(0, 0, std::max(1, textWidth), QWIDGETSIZE_MAX), Qt::TextWordWrap, line.text)
        .height();
}

int HeadingBand::contentHeight(int width) const
{
    int height = 2 * Margin;
    for (const Line &line : m_lines)
        height += lineHeight(line, width - 2 * Margin);
    return height;
}

int HeadingBand::heightForWidth(int width) const
{
    // At least the margins plus two bold 11-point lines, so an empty band already has room for a
    // heading.
    const int least = 2 * Margin + 2 * QFontMetrics(fontOf({QString(), 11, true})).lineSpacing();
    return std::max(least, contentHeight(width));
}

QSize HeadingBand::sizeHint() const
{
    // Room for the heading even before it is drawn, so the page does not jump.
    constexpr int HintWidth = 400;
    return {HintWidth, heightForWidth(HintWidth)};
}

QSize HeadingBand::minimumSizeHint() const
{
    // Width 0 lets the band shrink sideways while keeping the hinted height.
    return {0, sizeHint().height()};
}

void HeadingBand::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    const int textWidth = width() - 2 * Margin;
    int top = Margin;
    for (const Line &line : m_lines) {
        // The same lineHeight as in contentHeight, so each line is drawn in the height reserved
        // for it.
        const int height = lineHeight(line, textWidth);
        painter.setFont(fontOf(line));
        painter.drawText(QRect(Margin, top, textWidth, height), Qt::TextWordWrap, line.text);
        top += height;
    }
}

} // namespace settings
