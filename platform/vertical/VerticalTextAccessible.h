#pragma once

#include <QAccessibleWidget>

namespace platform {

class VerticalRichTextBox;

// What a screen reader reads of a vertical rich-text box: its plain text,
// the caret and the selection, through Qt's accessibility text interface.
class VerticalTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit VerticalTextAccessible(VerticalRichTextBox *box);

    // Makes Qt use this interface for every vertical rich-text box.
    static void install();

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    VerticalRichTextBox *box() const;
    QString plainText() const;
};

} // namespace platform
