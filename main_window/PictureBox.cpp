#include "main_window/PictureBox.h"

#include "platform/base/TextFile.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <memory>
#include <vector>

using platform::TextFile;

namespace mainwindow {

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
    , m_textColor(palette().color(QPalette::WindowText))
{
}

namespace {

constexpr qint64 PictureFileLimit = 32 * 1024 * 1024;

// Text keeps clear of the picture's frame.
constexpr int TextMargin = 3;
// Text is never printed smaller than this to make it fit, nor in steps
// finer than this.
constexpr qreal SmallestPointSize = 6;
constexpr qreal PointSizeStep = 0.5;

} // namespace

struct PictureBox::PrintedText
{
    QFont font;
    std::vector<std::unique_ptr<QTextLayout>> lines; // one a printed line, laid out from (0, 0)
    QRect bounds;                                    // the text's ink area, in the box
};

bool PictureBox::loadPicture(const QString &path)
{
    // The path comes from the settings: only a regular file of a sensible
    // size is read, so a FIFO or a device there cannot stop the start.
    if (path.isEmpty())
        return false;
    const TextFile::BytesResult read = TextFile::readBytes(path, PictureFileLimit);
    QImage image;
    if (!read.bytes || !image.loadFromData(*read.bytes))
        return false;
    m_picture = image;
    update();
    return true;
}

void PictureBox::clearDrawing()
{
    m_lines.clear();
    update();
}

void PictureBox::printLine(const QString &text)
{
    m_lines.append(text);
    update();
}

void PictureBox::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

int PictureBox::cordBottom() const
{
    return height() / 20 + 8;
}

QRect PictureBox::textArea() const
{
    // On the built-in paper the text starts below its cord.
    const int top = m_picture.isNull() ? cordBottom() : 0;
    return rect().adjusted(TextMargin, top, -TextMargin, -TextMargin);
}

PictureBox::PrintedText PictureBox::layOutText() const
{
    const QRect area = textArea();
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    PrintedText text;
    text.font = font();
    for (;;) {
        text.lines.clear();
        qreal y = 0;
        QRectF inked;
        for (const QString &printed : m_lines) {
            auto layout = std::make_unique<QTextLayout>(printed, text.font);
            layout->setTextOption(wrapping);
            // A wrapped line goes on under the text, not under its leading blanks.
            qsizetype blanks = 0;
            while (blanks < printed.size() && printed.at(blanks).isSpace())
                ++blanks;
            const qreal indent = QFontMetricsF(text.font).horizontalAdvance(printed.left(blanks));
            layout->beginLayout();
            bool first = true;
            for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
                const qreal x = first ? 0 : indent;
                first = false;
                line.setLeadingIncluded(true);
                line.setLineWidth(area.width() - x);
                line.setPosition(QPointF(x, y));
                if (!printed.trimmed().isEmpty())
                    inked |= line.naturalTextRect();
                y += line.height();
            }
            layout->endLayout();
            text.lines.push_back(std::move(layout));
        }
        text.bounds = inked.translated(area.topLeft()).toAlignedRect();
        const bool fits = inked.isEmpty() || inked.bottom() <= area.height();
        if (fits || text.font.pointSizeF() - PointSizeStep < SmallestPointSize)
            return text;
        text.font.setPointSizeF(text.font.pointSizeF() - PointSizeStep);
    }
}

QRect PictureBox::printedTextBounds() const
{
    return layOutText().bounds;
}

void PictureBox::paintBuiltInPicture(QPainter &painter) const
{
    // Plain paper with a red and white cord across the top, the look of a
    // noshi sheet without its ornament.
    painter.fillRect(rect(), BuiltInPaper);
    const int cordTop = cordBottom() - 8;
    painter.fillRect(QRect(0, cordTop, width(), 3), QColor(0xc8, 0x28, 0x28));
    painter.fillRect(QRect(0, cordTop + 4, width(), 3), QColor(0xd8, 0xd8, 0xd8));
    painter.setPen(QColor(0xa0, 0xa0, 0xa0));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_picture.isNull())
        paintBuiltInPicture(painter);
    else
        painter.drawImage(rect(), m_picture);
    // Text is drawn without a background, so the picture shows between
    // letters. The built-in paper is always light: its text is dark ink,
    // whatever the palette's text colour.
    painter.setPen(m_picture.isNull() ? BuiltInPaperInk : m_textColor);
    const PrintedText text = layOutText();
    const QPointF origin = textArea().topLeft();
    for (const auto &line : text.lines)
        line->draw(&painter, origin);
}

} // namespace mainwindow
