#pragma once

#include <QComboBox>

namespace mainwindow {

// A drop-down box whose text can also be typed, and which says when its
// list is about to open, so that a list can be filled only when it is
// first needed.
class DropDownComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit DropDownComboBox(QWidget *parent = nullptr);

    void showPopup() override;

signals:
    void dropDown();
};

} // namespace mainwindow
