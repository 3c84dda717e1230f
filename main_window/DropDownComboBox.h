#pragma once

#include <QComboBox>

namespace mainwindow {

// A drop-down box whose text can also be typed, and which says when its
// list is about to open, so that a list can be filled only when it is
// first needed. Esc with its list open closes the list and goes no
// further.
class DropDownComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit DropDownComboBox(QWidget *parent = nullptr);

    void showPopup() override;

signals:
    void dropDown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace mainwindow
