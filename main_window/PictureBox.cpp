#include "main_window/PictureBox.h"

#include "main_window/MainWindowNamespace.h"
#include "platform/base/TextFile.h"

#include <QPainter>

namespace mainwindow {

PictureBox::PictureBox(QWidget *parent)
    : QWidget(parent)
    , m_textColor(palette().color(QPalette::WindowText))
{
}

namespace {

constexpr qint64 PictureFileLimit = 32 * 1024 * 1024;

} // namespace

bool PictureBox::loadPicture(const QString &path)
{
    // The path comes from the settings: only a regular file of a sensible
    // size is read, so a FIFO or a device there cannot stop the start.
    if (path.isEmpty())
        return false;
    const textfile::BytesResult read = textfile::readBytes(path, PictureFileLimit);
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
    painter.setFont(font());
    const int lineHeight = fontMetrics().lineSpacing();
    // On the built-in paper the text starts below its cord.
    int y = fontMetrics().ascent() + (m_picture.isNull() ? cordBottom() : 0);
    for (const QString &line : m_lines) {
        painter.drawText(0, y, line);
        y += lineHeight;
    }
}

} // namespace mainwindow
