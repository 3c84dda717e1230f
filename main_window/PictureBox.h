#pragma once

#include <QColor>
#include <QImage>
#include <QStringList>
#include <QWidget>

class QTextLayout;

namespace mainwindow {

// A picture with text printed over it line by line, as the main window's
// preview surface shows the preview picture and the start banner. What is
// printed stays until the drawing is cleared; the picture stays then too.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Replaces the picture with an image file; false, and the picture
    // stays, when the file does not load as an image.
    bool loadPicture(const QString &path);
    bool hasOwnPicture() const { return !m_picture.isNull(); }
    const QImage &picture() const { return m_picture; }

    // Clears what was printed and puts the text position back to the
    // top-left corner.
    void clearDrawing();
    // Prints one line at the text position and moves below it. A line
    // wider than the picture wraps, at a blank where it can; when the lines
    // would run below the picture, the text is printed smaller until they
    // fit, so that nothing printed is cut off.
    void printLine(const QString &text);
    // The lines printed since the drawing was last cleared.
    const QStringList &printedLines() const { return m_lines; }

    void setTextColor(const QColor &color);

    // Where the printed text stands, as it is painted at the present size.
    QRect printedTextBounds() const;

    // The built-in picture's cream paper and the ink of text printed on it.
    static inline const QColor BuiltInPaper = QColor(0xfb, 0xf7, 0xec);
    static inline const QColor BuiltInPaperInk = QColor(0x20, 0x20, 0x20);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct PrintedText;

    void paintBuiltInPicture(class QPainter &painter) const;
    // Below this the built-in paper's cord leaves room for text.
    int cordBottom() const;
    // The part of the picture text is printed in.
    QRect textArea() const;
    // The printed lines wrapped to the text area, at the largest size up to
    // the box's font at which they fit in it (or the smallest size).
    PrintedText layOutText() const;

    QImage m_picture; // null: the built-in picture
    QStringList m_lines;
    QColor m_textColor;
};

} // namespace mainwindow
