/*
 * Lets screen readers use a vertical rich-text box through Qt's accessibility text interface,
 * reading everything from the RichEdit the box shows. A factory registered once hands Qt this
 * interface for each box; every query then goes through box()->model(), so text, selection and
 * caret are the model's current ones and nothing is kept here. The model's one selection is the
 * only one offered, with the caret at its end, and with no model the queries answer as for an
 * empty text and the setters do nothing.
 */
#include "platform/vertical/VerticalTextAccessible.h"

#include "platform/richtext/RichEdit.h"
#include "platform/vertical/VerticalRichTextBox.h"

#include <algorithm>

namespace platform {

namespace {

// Qt asks each installed factory in turn; answering null for any other object leaves it to the
// others.
QAccessibleInterface *makeInterface(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<VerticalRichTextBox *>(object))
        return new VerticalTextAccessible(box);
    return nullptr;
}

} // namespace

VerticalTextAccessible::VerticalTextAccessible(VerticalRichTextBox *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

void VerticalTextAccessible::install()
{
    // A function-local static runs the registration only on the first call, so calling install()
    // again never adds the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

VerticalRichTextBox *VerticalTextAccessible::box() const
{
    // The cast holds because the constructor takes only a VerticalRichTextBox.
    return static_cast<VerticalRichTextBox *>(widget());
}

QString VerticalTextAccessible::plainText() const
{
    const RichEdit *model = box()->model();
    return model ? model->text() : QString();
}

void *VerticalTextAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString VerticalTextAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return plainText();
    return QAccessibleWidget::text(t);
}

QAccessible::State VerticalTextAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

void VerticalTextAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const RichEdit *model = box()->model();
    // Only index 0 exists, and a selection of length 0 counts as none, so both offsets stay 0.
    if (selectionIndex != 0 || !model || model->selLength() == 0)
        return;
    *startOffset = model->selStart();
    *endOffset = model->selStart() + model->selLength();
}

int VerticalTextAccessible::selectionCount() const
{
    const RichEdit *model = box()->model();
    return model && model->selLength() > 0 ? 1 : 0;
}

void VerticalTextAccessible::addSelection(int startOffset, int endOffset)
{
    // With one selection at most, adding one replaces whatever was selected.
    setSelection(0, startOffset, endOffset);
}

void VerticalTextAccessible::removeSelection(int selectionIndex)
{
    RichEdit *model = box()->model();
    if (selectionIndex == 0 && model)
        model->setSelLength(0);
}

void VerticalTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    RichEdit *model = box()->model();
    if (selectionIndex != 0 || !model)
        return;
    // Offsets may come in either order: (7, 3) selects from 3 with length 4.
    model->setSelStart(std::min(startOffset, endOffset));
    model->setSelLength(std::abs(endOffset - startOffset));
}

int VerticalTextAccessible::cursorPosition() const
{
    const RichEdit *model = box()->model();
    // The caret is the selection's far end: start 3 and length 4 give 7.
    return model ? model->selStart() + model->selLength() : 0;
}

void VerticalTextAccessible::setCursorPosition(int position)
{
    if (RichEdit *model = box()->model()) {
        model->setSelStart(position);
        model->setSelLength(0);
    }
}

QString VerticalTextAccessible::text(int startOffset, int endOffset) const
{
    const QString all = plainText();
    // Out-of-range offsets are clamped, the end never before the start: on a 5-character text (3,
    // 10) gives the last two characters and (4, 2) an empty string.
    startOffset = std::clamp(startOffset, 0, int(all.size()));
    endOffset = std::clamp(endOffset, startOffset, int(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

int VerticalTextAccessible::characterCount() const
{
    return int(plainText().size());
}

// Positions of single characters are not offered: readers fall back to
// the box's own rectangle.
QRect VerticalTextAccessible::characterRect(int) const
{
    return {};
}

int VerticalTextAccessible::offsetAtPoint(const QPoint &) const
{
    // -1 tells the reader that no offset is known at the point.
    return -1;
}

void VerticalTextAccessible::scrollToSubstring(int, int) {}

QString VerticalTextAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    // No formatting is reported: the run around the offset is empty.
    return {};
}

} // namespace platform
