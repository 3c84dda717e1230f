/*
 * Edits a RichEdit model in a Qt widget that shows the text laid out in vertical columns. Sizes
 * and positions are kept in millimetres and turned into pixels through m_pixelsPerMm and a scroll
 * offset measured from the box's right edge. Layouts are built only when asked for: modelLayout
 * lays out the model's text, and displayedLayout lays out a copy with the input method's
 * composition spliced over the selection; modelChanged marks both stale. The box keeps its own
 * anchor and caret, and syncFromModel reconciles them with the model's selection before they are
 * used. Keys, mouse and input-method events go through select or insertText, then
 * ensureCaretVisible and caretMoved, which scroll, restart the blink and tell the input method.
 * Painting draws the visible columns, then the inverted selection, then the caret.
 */
#include "platform/vertical/VerticalRichTextBox.h"
#include "platform/vertical/VerticalTextAccessible.h"

#include "platform/base/FontSubstitutes.h"
#include "platform/base/VbNumbers.h"
#include "platform/richtext/RichEdit.h"
#include "platform/vertical/OpenImeOnFocus.h"
#include "platform/vertical/RichTextClipboard.h"
#include "platform/vertical/TextSplice.h"
#include "platform/vertical/VerticalBoxKeys.h"
#include "platform/vertical/VerticalBoxPainter.h"
#include "platform/vertical/VerticalCaret.h"
#include "platform/vertical/WordBoundary.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// How far one notch of the wheel scrolls.
constexpr double WheelStepMm = 10.0;
// The caret's thickness in pixels.
constexpr double CaretPixels = 2.0;

// Used for both the size hint and the position, so they round alike; 50 mm at 3.78 pixels per mm
// gives 189 pixels.
int wholePixels(double millimetres, double pixelsPerMm)
{
    return int(VbNumbers::roundHalfEven(millimetres * pixelsPerMm));
}

// The format that text typed now takes: the insertion format, or that of
// the first character it replaces.
CharFormat insertionFormat(const RichEdit &box)
{
    // With a selection, the typed text takes the first selected character's format. Without one,
    // each sel getter may give no value, and the field then keeps a fresh CharFormat's value, or
    // false or 0.
    if (box.selLength() > 0)
        return box.document().formatAt(box.selStart());
    CharFormat format;
    format.fontName = box.selFontName().value_or(format.fontName);
    format.sizePt = box.selFontSize().value_or(format.sizePt);
    format.bold = box.selBold().value_or(false);
    format.italic = box.selItalic().value_or(false);
    format.underline = box.selUnderline().value_or(false);
    format.strikeThru = box.selStrikeThru().value_or(false);
    format.color = box.selColor().value_or(format.color);
    format.charOffsetTwips = box.selCharOffset().value_or(0);
    return format;
}

bool isTypedText(const QKeyEvent &event)
{
    // Shift is allowed, so capitals count as typed; Ctrl, Alt or Meta make the key a command or a
    // shortcut instead.
    if (event.text().isEmpty()
        || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // Enter, Tab and Backspace carry control characters, which are not printable, so they fail
    // here and are left to runCommand.
    const QList<uint> codePoints = event.text().toUcs4();
    return std::all_of(codePoints.begin(), codePoints.end(),
                       [](uint c) { return QChar::isPrint(char32_t(c)); });
}

// The paragraph around a position: its start and its end before the mark.
std::pair<qsizetype, qsizetype> paragraphAround(const QString &text, qsizetype position)
{
    // The start is just past the last line feed before the position; the end is the next carriage
    // return at or after it. For "ab\r\ncd" at position 5 this gives start 4 and end 6, the text
    // "cd"; at position 4 the search from 3 finds the line feed at 3, so the start is still 4.
    const qsizetype start = position > 0 ? text.lastIndexOf(u'\n', position - 1) + 1 : 0;
    qsizetype end = text.indexOf(u'\r', position);
    if (end < 0)
        end = text.size();
    return {start, end};
}

} // namespace

// At 96 logical dots per inch, m_pixelsPerMm starts at 96 / 25.4, about 3.78.
VerticalRichTextBox::VerticalRichTextBox(RichEdit &model, FontLibrary &fonts, QWidget *parent)
    : QWidget(parent)
    , m_model(&model)
    , m_engine(fonts)
    , m_pixelsPerMm(logicalDpiX() / 25.4)
{
    VerticalTextAccessible::install();
    // Without this attribute the widget gets no inputMethodEvent and no inputMethodQuery.
    setAttribute(Qt::WA_InputMethodEnabled);
    // The paint event fills every exposed rectangle with white before drawing, so nothing behind
    // needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    // Any change to the model makes both layouts stale and is passed on as changed.
    connect(&model, &RichEdit::changed, this, &VerticalRichTextBox::modelChanged);
    // Layouts built from a model that is gone are dropped, and the box repaints as a blank white
    // surface.
    connect(&model, &QObject::destroyed, this, [this] {
        m_layout = {};
        m_preeditLayout = {};
        update();
    });
    // Only the caret's strip is repainted on each toggle. The caret rectangle has no height and
    // drawCaret paints a band CaretPixels thick centred on it, so the area is grown by CaretPixels
    // on every side.
    connect(&m_blink, &QTimer::timeout, this, [this] {
        m_caretShown = !m_caretShown;
        update(toPixels(caretRectMm())
                   .adjusted(-CaretPixels, -CaretPixels, CaretPixels, CaretPixels)
                   .toAlignedRect());
    });
    // Takes the model's current selection as the starting anchor and caret.
    syncFromModel();
}

VerticalRichTextBox::~VerticalRichTextBox() = default;

// ---- geometry

void VerticalRichTextBox::setPixelsPerMm(double pixels)
{
    // Written as a negated test so that NaN is turned away as well as zero and negative values.
    if (!(pixels > 0))
        return;
    m_pixelsPerMm = pixels;
    applyGeometry();
}

void VerticalRichTextBox::setWidthMm(double millimetres)
{
    // The layout is not rebuilt here; modelLayout notices that the width differs from the one the
    // layout was made for.
    m_widthMm = millimetres;
    applyGeometry();
}

void VerticalRichTextBox::setHeightMm(double millimetres)
{
    m_heightMm = millimetres;
    applyGeometry();
}

void VerticalRichTextBox::setLeftMm(double millimetres)
{
    m_leftMm = millimetres;
    // Until a left or top has been set, applyGeometry leaves the widget's position to its parent.
    m_placed = true;
    applyGeometry();
}

void VerticalRichTextBox::setTopMm(double millimetres)
{
    m_topMm = millimetres;
    m_placed = true;
    applyGeometry();
}

QSize VerticalRichTextBox::sizeHint() const
{
    return {wholePixels(m_widthMm, m_pixelsPerMm), wholePixels(m_heightMm, m_pixelsPerMm)};
}

void VerticalRichTextBox::applyGeometry()
{
    // The resize brings a resize event, which clamps the scroll; updateGeometry tells any parent
    // layout that the size hint changed.
    resize(sizeHint());
    if (m_placed)
        move(wholePixels(m_leftMm, m_pixelsPerMm), wholePixels(m_topMm, m_pixelsPerMm));
    updateGeometry();
    update();
}

void VerticalRichTextBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    clampScroll();
}

QSizeF VerticalRichTextBox::viewSizeMm() const
{
    // The view is the widget's actual pixel size, which a parent layout may make differ from the
    // box's millimetre size.
    return QSizeF(width(), height()) / m_pixelsPerMm;
}

// Vertical text starts at the right, so the view is held by its right edge:
// a view narrower than the box shows the first columns.
QPointF VerticalRichTextBox::scrollPositionMm() const
{
    // For a box 100 mm wide, a view 60 mm wide and no scroll, the origin is at 40 mm, so the view
    // shows 40 to 100 mm, where the first columns are. A larger scroll x moves the view left.
    return {m_widthMm - viewSizeMm().width() - m_scrollMm.x(), m_scrollMm.y()};
}

void VerticalRichTextBox::scrollTo(QPointF originMm)
{
    // The inverse of scrollPositionMm: an origin in box millimetres becomes a scroll measured from
    // the right edge. Nothing repaints if the scroll is unchanged.
    const QPointF scroll(m_widthMm - viewSizeMm().width() - originMm.x(), originMm.y());
    if (scroll != m_scrollMm) {
        m_scrollMm = scroll;
        update();
    }
}

QPointF VerticalRichTextBox::toMm(QPointF pixels) const
{
    return pixels / m_pixelsPerMm + scrollPositionMm();
}

QPointF VerticalRichTextBox::toPixels(QPointF millimetres) const
{
    return (millimetres - scrollPositionMm()) * m_pixelsPerMm;
}

QRectF VerticalRichTextBox::toPixels(const QRectF &millimetres) const
{
    // Only the corner is shifted by the scroll; the size is just scaled.
    return {toPixels(millimetres.topLeft()), millimetres.size() * m_pixelsPerMm};
}

// ---- layout

const LaidOutBox &VerticalRichTextBox::modelLayout()
{
    // Without a model the last layout is returned as it stands, which the destroyed handler has
    // emptied.
    if (!m_model)
        return m_layout;
    // The right margin serves as the column length, so a change of margin or width means laying
    // out again.
    if (!m_layoutValid || m_layout.widthMm != m_widthMm
        || m_layout.columnLengthMm != m_model->rightMargin()) {
        // The old layout goes first: a long text is not held laid out twice.
        m_layout = {};
        // The joined text is handed to the engine, which takes it over.
        m_layout = m_engine.layout(m_model->joinedText(), m_widthMm, m_model->rightMargin());
        m_layoutValid = true;
    }
    return m_layout;
}

const LaidOutBox &VerticalRichTextBox::displayedLayout()
{
    // With no composition going on, the displayed text is the model's own.
    if (m_preedit.isEmpty() || !m_model)
        return modelLayout();
    if (!m_preeditLayoutValid || m_preeditLayout.widthMm != m_widthMm
        || m_preeditLayout.columnLengthMm != m_model->rightMargin()) {
        // The composition is shown in the format that committing it would give, with underline
        // added.
        CharFormat format = insertionFormat(*m_model);
        format.underline = true; // composition is marked as the input method's
        // The splice works on a copy of the formatted text: the composition replaces the selection
        // in what is shown, while the model is left as it is.
        FormattedText shown = splicedText(m_model->formattedText(), m_model->selStart(), m_model->selLength(),
                                          m_preedit, format);
        m_preeditLayout = {};
        // Moved in, so the engine lets go of the copy's runs once it has read them.
        m_preeditLayout = m_engine.layout(std::move(shown), m_widthMm, m_model->rightMargin());
        m_preeditLayoutValid = true;
    }
    return m_preeditLayout;
}

void VerticalRichTextBox::modelChanged()
{
    m_layoutValid = false;
    m_preeditLayoutValid = false;
    update();
    emit changed();
}

// ---- caret and selection

void VerticalRichTextBox::syncFromModel()
{
    if (!m_model) {
        m_anchor = m_caret = 0;
        return;
    }
    const qsizetype start = m_model->selStart();
    const qsizetype length = m_model->selLength();
    // The model holds only a start and a length, so the box keeps which end is the anchor as long
    // as the model agrees. With anchor 8 and caret 3 the model shows start 3 and length 5, and
    // both stay; if the model then reports start 4 and length 0, both become 4.
    if (std::min(m_anchor, m_caret) != start || std::abs(m_caret - m_anchor) != length) {
        m_anchor = start;
        m_caret = start + length;
    }
}

void VerticalRichTextBox::select(qsizetype anchor, qsizetype caret)
{
    if (!m_model)
        return;
    const qsizetype start = std::min(anchor, caret);
    const qsizetype length = std::abs(caret - anchor);
    // Selecting the same place again would forget an insertion format set there.
    if (start != m_model->selStart() || length != m_model->selLength()) {
        // Values go to the model as int.
        m_model->setSelStart(int(start));
        m_model->setSelLength(int(length));
    }
    m_anchor = anchor;
    m_caret = caret;
    // If the model adjusted the selection it was given, this brings anchor and caret in line with
    // what it holds.
    syncFromModel();
    update();
}

void VerticalRichTextBox::moveCaret(qsizetype to, bool extend)
{
    // Syncing first makes m_anchor current, so extending starts from the real anchor.
    syncFromModel();
    select(extend ? m_anchor : to, to);
    ensureCaretVisible();
    caretMoved();
}

qsizetype VerticalRichTextBox::displayedCaret()
{
    syncFromModel();
    if (m_preedit.isEmpty() || !m_model)
        return m_caret;
    // During composition the caret stands inside the composition, counted from the selection
    // start, in the positions of the displayed layout.
    return m_model->selStart() + m_preeditCursor;
}

QRectF VerticalRichTextBox::caretRectMm()
{
    const QLineF line = VerticalCaret::caretLine(displayedLayout(), displayedCaret());
    // The rectangle spans the caret line's horizontal extent and has no height; its top is the
    // line's height in the column.
    return QRectF(line.x1(), line.y1(), line.x2() - line.x1(), 0);
}

void VerticalRichTextBox::caretMoved()
{
    // The caret shows at once after a move and the blink timer starts over, so it does not vanish
    // right after moving.
    m_caretShown = true;
    restartBlink();
    update();
    if (hasFocus()) {
        // Only a focused box tells the input method, so that its candidate window and surrounding
        // text follow the caret.
        QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle | Qt::ImCursorPosition
                                               | Qt::ImAnchorPosition | Qt::ImSurroundingText
                                               | Qt::ImCurrentSelection);
    }
}

QRectF VerticalRichTextBox::contentRectMm()
{
    // The content is at least the box itself, grown by each column, counted one column thickness
    // past its used length.
    QRectF content(0, 0, m_widthMm, m_heightMm);
    for (const LaidOutColumn &column : displayedLayout().columns)
        content |= QRectF(column.leftMm(), 0, column.thicknessMm, column.usedLengthMm + column.thicknessMm);
    return content;
}

// The view keeps to the text: it never shows room right of the box's first
// column or above the columns' heads, and scrolls only as far as the text
// runs past the box.
void VerticalRichTextBox::setViewFixed(bool fixed)
{
    // A fixed view keeps the scroll at zero.
    m_viewFixed = fixed;
    clampScroll();
}

void VerticalRichTextBox::clampScroll()
{
    const QRectF content = contentRectMm();
    const QSizeF view = viewSizeMm();
    // The scroll x runs from 0 to the point where the view's left edge meets the content's left
    // edge. With a box 100 mm wide, a view 60 mm wide and content reaching left to -30 mm, the
    // limit is 70, and origin x is then 100 - 60 - 70 = -30. A view at least as wide as the text
    // gets a limit of 0.
    const double x = m_viewFixed
        ? 0.0
        : std::clamp(m_scrollMm.x(), 0.0, std::max(0.0, m_widthMm - view.width() - content.left()));
    const double y = m_viewFixed
        ? 0.0
        : std::clamp(m_scrollMm.y(), 0.0, std::max(0.0, content.bottom() - view.height()));
    if (QPointF(x, y) != m_scrollMm) {
        m_scrollMm = QPointF(x, y);
        update();
    }
}

void VerticalRichTextBox::ensureCaretVisible()
{
    const QRectF caret = caretRectMm();
    const QSizeF view = viewSizeMm();
    // Room below the caret for the character typed next.
    const double below = std::min(caret.width(), view.height() / 2);
    QPointF origin = scrollPositionMm();
    if (caret.right() > origin.x() + view.width())
        origin.setX(caret.right() - view.width());
    // Tested after the right edge so that in a view narrower than the caret, the caret's left edge
    // is the one kept in sight.
    if (caret.left() < origin.x())
        origin.setX(caret.left());
    if (caret.top() + below > origin.y() + view.height())
        origin.setY(caret.top() + below - view.height());
    // Likewise the caret's top wins over the room below it.
    if (caret.top() < origin.y())
        origin.setY(caret.top());
    scrollTo(origin);
    // Moving to the caret may go past the content, so the scroll is clamped back inside it.
    clampScroll();
}

qsizetype VerticalRichTextBox::positionAtPixel(QPointF pixels)
{
    // Hits are found in the model's layout; a press drops any composition before it asks.
    return VerticalCaret::positionAt(modelLayout(), toMm(pixels));
}

// ---- editing

void VerticalRichTextBox::insertText(const QString &text)
{
    if (!m_model)
        return;
    // Even when the model refuses the text, the caret and view are brought up to date from what
    // the model now holds.
    if (const RichTextStatus inserted = m_model->setSelText(text); !inserted)
        emit editRefused(inserted.error);
    syncFromModel();
    ensureCaretVisible();
    caretMoved();
}

void VerticalRichTextBox::deleteFrom(qsizetype to)
{
    syncFromModel();
    // A step from the start or end of the text lands on the caret, and nothing is deleted.
    if (!m_model || to == m_caret)
        return;
    // Deleting is selecting from the caret to the target and replacing that with nothing.
    select(m_caret, to);
    insertText(QString());
}

void VerticalRichTextBox::cut()
{
    if (!m_model || m_model->selLength() == 0)
        return;
    copy();
    insertText(QString());
}

void VerticalRichTextBox::copy()
{
    if (!m_model || m_model->selLength() == 0)
        return;
    QGuiApplication::clipboard()->setMimeData(RichTextClipboard::selectionMimeData(*m_model));
}

void VerticalRichTextBox::paste()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!m_model || !data)
        return;
    const RichTextStatus pasted = RichTextClipboard::paste(*m_model, *data);
    // A refusal with no message is passed over in silence.
    if (!pasted && !pasted.error.isEmpty())
        emit editRefused(pasted.error);
    syncFromModel();
    ensureCaretVisible();
    caretMoved();
    // After a successful paste, a non-empty notice made from the model's pastedStandIns is emitted
    // as picturesStandIn.
    if (const QString notice = RichTextTexts::standInNotice(m_model->pastedStandIns());
        pasted && !notice.isEmpty())
        emit picturesStandIn(notice);
}

void VerticalRichTextBox::undo()
{
    // When the model has nothing to undo, the caret and view stay as they are.
    if (!m_model || !m_model->undo())
        return;
    syncFromModel();
    ensureCaretVisible();
    caretMoved();
}

bool VerticalRichTextBox::runCommand(const QKeyEvent &event)
{
    const BoxKey key = boxKeyFor(event);
    syncFromModel();
    // Caret moves are worked out on the model's layout; keyPressEvent does not call this during a
    // composition.
    if (isCaretMove(key.command)) {
        moveCaret(caretTarget(modelLayout(), m_caret, key.command), key.extendsSelection);
        return true;
    }
    // Reached only from keyPressEvent, after it has checked that a model exists.
    const bool selection = m_model->selLength() > 0;
    switch (key.command) {
    case BoxCommand::NewParagraph:
        // A carriage return and line feed pair, the pair that paragraphAround looks for on each
        // side.
        insertText(QStringLiteral("\r\n"));
        return true;
    case BoxCommand::DeleteBackward:
        selection ? insertText(QString())
                  : deleteFrom(VerticalCaret::previousPosition(modelLayout(), m_caret));
        return true;
    case BoxCommand::DeleteForward:
        selection ? insertText(QString()) : deleteFrom(VerticalCaret::nextPosition(modelLayout(), m_caret));
        return true;
    case BoxCommand::Undo:
        undo();
        return true;
    case BoxCommand::Cut:
        cut();
        return true;
    case BoxCommand::Copy:
        copy();
        return true;
    case BoxCommand::Paste:
        paste();
        return true;
    // Unknown commands return false, so keyPressEvent goes on to try the key as typed text.
    default:
        return false;
    }
}

bool VerticalRichTextBox::event(QEvent *event)
{
    // The box's own keys win over the window's shortcuts while it has the
    // focus, so that typing and the edit keys reach it.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto &key = static_cast<const QKeyEvent &>(*event);
        // Accepting the override makes the key arrive as a key press here instead of firing a
        // window shortcut; without a model nothing is claimed.
        if (m_model && (boxKeyFor(key).command != BoxCommand::None || isTypedText(key))) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void VerticalRichTextBox::keyPressEvent(QKeyEvent *event)
{
    // During a composition keys belong to the input method, and without a model there is nothing
    // to edit.
    if (!m_model || !m_preedit.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (runCommand(*event)) {
        event->accept();
        return;
    }
    if (isTypedText(*event)) {
        insertText(event->text());
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- input method

void VerticalRichTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    // Without a model the composition is ignored rather than shown.
    if (!m_model) {
        event->ignore();
        return;
    }
    syncFromModel();
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        if (event->replacementLength() > 0) {
            // The replacement start is relative to the caret and is clamped into the text. With
            // the caret at 10, a start of -2 and a length of 2 select 8 to 10, which the commit
            // then replaces.
            const qsizetype from
                = std::clamp<qsizetype>(m_caret + event->replacementStart(), 0, m_model->text().size());
            select(from, from + event->replacementLength());
        }
        // An empty commit with a replacement just deletes the replaced text.
        if (const RichTextStatus committed = m_model->setSelText(event->commitString()); !committed)
            emit editRefused(committed.error);
    }
    m_preedit = event->preeditString();
    // The composition cursor sits at its end unless a Cursor attribute says otherwise.
    m_preeditCursor = m_preedit.size();
    m_preeditCursorVisible = true;
    for (const QInputMethodEvent::Attribute &attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            m_preeditCursor = std::clamp<qsizetype>(attribute.start, 0, m_preedit.size());
            // A Cursor attribute of length 0 asks for the caret to be hidden.
            m_preeditCursorVisible = attribute.length != 0;
        }
    }
    // The composition changed, so its spliced layout must be made again.
    m_preeditLayoutValid = false;
    // The commit moved the model's selection; syncing again puts the caret after the committed
    // text.
    syncFromModel();
    ensureCaretVisible();
    caretMoved();
    event->accept();
}

void VerticalRichTextBox::dropPreedit()
{
    if (m_preedit.isEmpty())
        return;
    // An input method that commits sends an input method event with no composition, which clears
    // m_preedit before this returns.
    QGuiApplication::inputMethod()->commit();
    // An input method that does not commit on request loses its composition,
    // as in any other box.
    if (!m_preedit.isEmpty()) {
        m_preedit.clear();
        QGuiApplication::inputMethod()->reset();
        update();
    }
}

QVariant VerticalRichTextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Answers need the layout, which is made when first asked for.
    auto *self = const_cast<VerticalRichTextBox *>(this);
    if (!m_model)
        return query == Qt::ImEnabled ? QVariant(false) : QWidget::inputMethodQuery(query);
    self->syncFromModel();
    const QString text = m_model->text();
    // Positions and surrounding text are all reported within the caret's paragraph.
    const auto [paragraphStart, paragraphEnd] = paragraphAround(text, m_caret);
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle: {
        QRectF caret = self->toPixels(self->caretRectMm());
        // The caret rectangle has no height, so it is given one pixel to be a usable rectangle.
        caret.setHeight(std::max(caret.height(), 1.0));
        return caret.toAlignedRect();
    }
    case Qt::ImFont: {
        const CharFormat format = insertionFormat(*m_model);
        QFont font(FontSubstitutes::resolveFamily(format.fontName));
        // The point size is scaled by the box's pixels per millimetre against the screen's, so the
        // composition matches the text as drawn. At twice the screen's scale, 10.5 pt becomes 21
        // pt; it is never below 1.
        font.setPointSizeF(std::max(1.0, format.sizePt * m_pixelsPerMm * 25.4 / logicalDpiY()));
        return font;
    }
    case Qt::ImCursorPosition:
        return int(m_caret - paragraphStart);
    case Qt::ImAnchorPosition:
        // An anchor in another paragraph is reported at that paragraph's nearer edge.
        return int(std::clamp(m_anchor, paragraphStart, paragraphEnd) - paragraphStart);
    case Qt::ImSurroundingText:
        return text.mid(paragraphStart, paragraphEnd - paragraphStart);
    case Qt::ImCurrentSelection:
        return m_model->selText();
    case Qt::ImHints:
        return int(Qt::ImhMultiLine);
    case Qt::ImInputItemClipRectangle:
        return rect();
    default:
        return QWidget::inputMethodQuery(query);
    }
}

// ---- mouse

void VerticalRichTextBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_model) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The composition is dropped first, so it is not left spliced in at the old caret.
    dropPreedit();
    moveCaret(positionAtPixel(event->position()), event->modifiers().testFlag(Qt::ShiftModifier));
    // Further moves with the left button held extend the selection from here.
    m_dragging = true;
}

void VerticalRichTextBox::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // Each move extends from the anchor set by the press.
    moveCaret(positionAtPixel(event->position()), true);
}

void VerticalRichTextBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_dragging = false;
    emit clicked();
}

void VerticalRichTextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_model) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    // The character under the pointer: the last place at or above it.
    const LaidOutBox &box = modelLayout();
    const QPointF point = toMm(event->position());
    // A pointer outside every column gives no column, and nothing is selected.
    const qsizetype c = VerticalCaret::columnOf(box, VerticalCaret::positionAt(box, point));
    if (c < 0)
        return;
    const LaidOutColumn &column = box.columns[c];
    qsizetype index = column.textStart;
    for (const CaretStop &stop : column.caretStops) {
        // The last caret stop at or above the pointer and before the column's text end marks the
        // character; with none, the column's first character is used.
        if (stop.alongMm <= point.y() && stop.position < column.textEnd)
            index = stop.position;
    }
    const auto [start, end] = wordAround(box.text, index);
    select(start, end);
    ensureCaretVisible();
    caretMoved();
    // Stops a further move with the button held from turning the word selection into a drag.
    m_dragging = false;
}

void VerticalRichTextBox::wheelEvent(QWheelEvent *event)
{
    // Turning the wheel towards the user goes on to later columns, to the left.
    const QPointF steps = QPointF(event->angleDelta()) / 120.0;
    const QPointF before = m_scrollMm;
    // A notch towards the user gives an angle y of -120, so one step of -1 adds 10 mm to scroll x
    // and the view moves left to later columns. A horizontal wheel scrolls down the columns.
    m_scrollMm -= QPointF(steps.y() * WheelStepMm, steps.x() * WheelStepMm);
    clampScroll();
    if (m_scrollMm == before) {
        // Nothing to scroll: ignoring lets the event go on to the parent.
        event->ignore(); // nothing to scroll: the surface may scroll instead
        return;
    }
    update();
    event->accept();
}

// ---- focus

void VerticalRichTextBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    openImeOnFocus(*this);
    // The caret shows at once when focus comes in, then blinks.
    m_caretShown = true;
    restartBlink();
    update();
    emit gotFocus();
}

void VerticalRichTextBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // Without focus drawCaret draws nothing, so the blink stops; a drag in progress ends.
    m_blink.stop();
    m_dragging = false;
    update();
}

void VerticalRichTextBox::restartBlink()
{
    // The flash time is a whole on and off cycle, so each toggle takes half: 1000 ms toggles every
    // 500 ms. A time of 0 or less stops the timer and leaves the caret as it is.
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flash > 0)
        m_blink.start(flash / 2);
    else
        m_blink.stop();
}

// ---- painting

void VerticalRichTextBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The whole exposed area is filled first, as an opaque paint event requires.
    painter.fillRect(event->rect(), Qt::white);
    if (!m_model)
        return;
    // The text may have changed since the last scroll, so the limits are applied again before
    // drawing.
    clampScroll();
    const LaidOutBox &box = displayedLayout();
    // QRect's bottom right is its last pixel inside, so one pixel is added to reach its outer
    // edge.
    const QRectF exposed(toMm(event->rect().topLeft()), toMm(event->rect().bottomRight() + QPointF(1, 1)));
    // Only columns within the exposed horizontal range are drawn, placed from the box origin in
    // pixels.
    drawLaidOutBox(painter, visiblePart(box, exposed.left(), exposed.right()), toPixels(QPointF(0, 0)),
                   m_pixelsPerMm);
    drawSelection(painter);
    drawCaret(painter);
}

// The selection shows inverted, as the platform's boxes show it.
void VerticalRichTextBox::drawSelection(QPainter &painter)
{
    syncFromModel();
    // No selection is drawn during a composition, or when the anchor and caret meet.
    if (!m_preedit.isEmpty() || m_anchor == m_caret)
        return;
    painter.save();
    // Difference with white inverts what is already painted: white turns black and black turns
    // white.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    for (const QRectF &rect : VerticalCaret::selectionRects(displayedLayout(), m_anchor, m_caret))
        painter.fillRect(toPixels(rect), Qt::white);
    painter.restore();
}

// A line across the column, between the characters it stands between.
void VerticalRichTextBox::drawCaret(QPainter &painter)
{
    // The caret is hidden without focus, in the blink's off phase, or when the input method hides
    // its cursor.
    if (!hasFocus() || !m_caretShown || (!m_preedit.isEmpty() && !m_preeditCursorVisible))
        return;
    const QRectF caret = toPixels(caretRectMm());
    // A band CaretPixels thick, centred on the caret line and as wide as it.
    painter.fillRect(QRectF(caret.left(), caret.top() - CaretPixels / 2, caret.width(), CaretPixels),
                     Qt::black);
}

} // namespace platform
