#include "platform/ui/AccessibleNames.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

#include <limits>

namespace platform {

namespace {

bool isInput(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QTextEdit *>(w)
        || qobject_cast<const QPlainTextEdit *>(w) || w->inherits("VerticalRichTextBox");
}

// The caption a label-like control shows, "&" marks removed.
QString captionOf(const QWidget *w)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    // Made once: every window the program opens names its inputs this way.
    static const QRegularExpression accessKeySuffix(QStringLiteral("\\(&.\\)$"));
    text.remove(accessKeySuffix);
    text.remove(u'&');
    return text.trimmed();
}

bool isLabelLike(const QWidget *w)
{
    return qobject_cast<const QLabel *>(w) || w->inherits("QCheckBox") || w->inherits("QRadioButton");
}

// The nearest label-like sibling that ends left of the control and shares
// its row.
QString captionLeftOf(const QWidget *input)
{
    const QWidget *parent = input->parentWidget();
    if (!parent)
        return {};
    const QRect box = input->geometry();
    int bestGap = std::numeric_limits<int>::max();
    QString best;
    for (const QObject *child : parent->children()) {
        const auto *w = qobject_cast<const QWidget *>(child);
        if (!w || w == input || !isLabelLike(w))
            continue;
        const QRect g = w->geometry();
        const bool sameRow = g.top() < box.bottom() && g.bottom() > box.top();
        const int gap = box.left() - g.right();
        if (sameRow && gap >= 0 && gap < bestGap && !captionOf(w).isEmpty()) {
            bestGap = gap;
            best = captionOf(w);
        }
    }
    return best;
}

} // namespace

void nameInputsByTheirLabels(QWidget *window)
{
    if (!window)
        return;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!isInput(w) || !w->accessibleName().isEmpty())
            continue;
        // A combo box's own line edit is named through the combo box.
        if (qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        QString name = captionLeftOf(w);
        if (name.isEmpty())
            name = w->toolTip().section(u'\n', 0, 0).trimmed();
        if (!name.isEmpty())
            w->setAccessibleName(name);
    }
}

} // namespace platform
