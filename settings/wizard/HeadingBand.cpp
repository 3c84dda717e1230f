#include "settings/wizard/HeadingBand.h"

#include "platform/base/FontSubstitutes.h"
#include "settings/SettingsNamespace.h"

#include <QFontMetrics>
#include <QPainter>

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
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void HeadingBand::drawHeading(const QString &heading)
{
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
    QFont font(fonts::resolveFamily(BandFace));
    font.setPointSizeF(line.points);
    font.setBold(line.bold);
    return font;
}

int HeadingBand::contentHeight() const
{
    int height = 2 * Margin;
    for (const Line &line : m_lines)
        height += QFontMetrics(fontOf(line)).lineSpacing();
    return height;
}

QSize HeadingBand::sizeHint() const
{
    // Room for the heading even before it is drawn, so the page does not jump.
    const int least = 2 * Margin + 2 * QFontMetrics(fontOf({QString(), 11, true})).lineSpacing();
    return {400, std::max(least, contentHeight())};
}

QSize HeadingBand::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void HeadingBand::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    int top = Margin;
    for (const Line &line : m_lines) {
        const QFont font = fontOf(line);
        const QFontMetrics metrics(font);
        painter.setFont(font);
        painter.drawText(Margin, top + metrics.ascent(), line.text);
        top += metrics.lineSpacing();
    }
}

} // namespace settings
