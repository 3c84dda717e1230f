#pragma once

#include "platform/richtext/RichEdit.h"
#include "platform/vertical/LaidOutBox.h"
#include "platform/vertical/VerticalLayoutEngine.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform {

class FontLibrary;

// The on-screen form of a vertical rich-text box: a view over a RichEdit
// that someone else owns (the page, a dialog). It shows the box as it will
// print, with the layout that printing uses, and edits it: caret and
// selection in vertical text, typing and the input method's composition,
// clipboard, undo.
//
// Sizes are millimetres of the surface it stands on; the surface sets how
// many pixels make a millimetre. The widget is the box (Width across the
// columns, Height down them); the column length it wraps at is the model's
// rightMargin. Text that runs past the box (more columns than fit, a column
// that cannot wrap) scrolls so that the caret stays in view.
//
// The layout is kept until the model changes, so typing lays the box out
// once per keystroke, and painting draws only the columns it has to.
class VerticalRichTextBox : public QWidget
{
    Q_OBJECT

public:
    VerticalRichTextBox(RichEdit &model, FontLibrary &fonts, QWidget *parent = nullptr);
    ~VerticalRichTextBox() override;

    RichEdit *model() const { return m_model; }

    double pixelsPerMm() const { return m_pixelsPerMm; }
    void setPixelsPerMm(double pixels);

    double widthMm() const { return m_widthMm; }
    void setWidthMm(double millimetres);
    double heightMm() const { return m_heightMm; }
    void setHeightMm(double millimetres);
    // The place on the parent surface; set, it follows the scale.
    double leftMm() const { return m_leftMm; }
    void setLeftMm(double millimetres);
    double topMm() const { return m_topMm; }
    void setTopMm(double millimetres);

    QSize sizeHint() const override;

    // What the box shows: the model laid out, with the composition in place.
    const LaidOutBox &displayedLayout();
    QString preeditText() const { return m_preedit; }
    // The top-left corner of the view in the box's millimetres; (0, 0)
    // until the text runs past the box.
    QPointF scrollPositionMm() const;
    // A fixed view never scrolls: it shows the box from its first column
    // and the head of its columns, where printing puts them; text past the
    // box stays out of view.
    void setViewFixed(bool fixed);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public slots:
    void cut();
    void copy();
    void paste();
    void undo();

signals:
    void clicked();
    void changed();
    void gotFocus();
    // The box refused a typed, committed or pasted edit (a box held to the
    // file limits); why, in Japanese. The text is as it was.
    void editRefused(const QString &why);
    // A paste left pictures as stand-ins: the notice that says why.
    void picturesStandIn(const QString &notice);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const LaidOutBox &modelLayout();
    void modelChanged();
    void applyGeometry();

    // The caret and the selection's other end; the model holds the
    // selection itself, and a selection set there from code wins.
    void syncFromModel();
    void select(qsizetype anchor, qsizetype caret);
    void moveCaret(qsizetype to, bool extend);
    qsizetype displayedCaret();
    QRectF caretRectMm();
    void caretMoved();
    void ensureCaretVisible();
    void clampScroll();
    QRectF contentRectMm();

    bool runCommand(const QKeyEvent &event);
    void deleteFrom(qsizetype to);
    void insertText(const QString &text);
    void dropPreedit();

    QSizeF viewSizeMm() const;
    void scrollTo(QPointF originMm);
    QPointF toMm(QPointF pixels) const;
    QPointF toPixels(QPointF millimetres) const;
    QRectF toPixels(const QRectF &millimetres) const;
    qsizetype positionAtPixel(QPointF pixels);

    void drawSelection(QPainter &painter);
    void drawCaret(QPainter &painter);
    void restartBlink();

    QPointer<RichEdit> m_model;
    VerticalLayoutEngine m_engine;
    LaidOutBox m_layout;
    LaidOutBox m_preeditLayout;
    bool m_layoutValid = false;
    bool m_preeditLayoutValid = false;

    double m_pixelsPerMm;
    double m_widthMm = 0;
    double m_heightMm = 0;
    double m_leftMm = 0;
    double m_topMm = 0;
    bool m_placed = false;
    QPointF m_scrollMm; // left of the rightmost place, down from the top
    bool m_viewFixed = false;

    qsizetype m_anchor = 0;
    qsizetype m_caret = 0;
    bool m_dragging = false;

    QString m_preedit;
    qsizetype m_preeditCursor = 0;
    bool m_preeditCursorVisible = true;

    QTimer m_blink;
    bool m_caretShown = true;
};

} // namespace platform
