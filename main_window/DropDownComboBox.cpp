#include "main_window/DropDownComboBox.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace mainwindow {

DropDownComboBox::DropDownComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(true);
    // The program puts items into the list itself; typing never adds one.
    setInsertPolicy(QComboBox::NoInsert);
}

void DropDownComboBox::showPopup()
{
    emit dropDown();
    // Installed at the first opening, when the list is made; installing
    // again changes nothing.
    view()->installEventFilter(this);
    QComboBox::showPopup();
}

// The window's ｷｬﾝｾﾙ has Esc as its key, and the toolkit offers a key to
// the window's keys before the open list sees it: one Esc would close the
// list and clear the job. Claiming Esc while the list is open keeps it for
// the list, which closes on it; the next Esc reaches the button.
bool DropDownComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && watched == view() && view()->isVisible()) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Cancel)) {
            key->accept();
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace mainwindow
