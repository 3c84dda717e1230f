#pragma once

#include "tests/settings/drivers/WindowDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

namespace testsupport {

// The settings dialog's tab "短冊サイズ登録状況", by its controls' design names.
class SizeListTabDriver : public WindowDriver
{
public:
    using WindowDriver::WindowDriver;

    QTableWidget *sizeGrid() const { return find<QTableWidget>("MSFlexGrid1"); }
    QLineEdit *nameBox() const { return find<QLineEdit>("Text3"); }
    QLineEdit *widthBox() const { return find<QLineEdit>("Text6"); }
    QLineEdit *heightBox() const { return find<QLineEdit>("Text9"); }
    QPushButton *changeButton() const { return find<QPushButton>("Command16"); }
    QPushButton *deleteButton() const { return find<QPushButton>("Command21"); }

    // Clicks a row of the grid, as the user picks a size.
    void clickRow(int row) const
    {
        sizeGrid()->setCurrentCell(row, 0);
        emit sizeGrid()->cellClicked(row, 0);
    }
};

} // namespace testsupport
