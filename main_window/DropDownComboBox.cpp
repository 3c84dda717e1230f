#include "main_window/DropDownComboBox.h"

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
    QComboBox::showPopup();
}

} // namespace mainwindow
