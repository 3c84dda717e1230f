#pragma once

#include "settings/SettingsNamespace.h"
#include "settings/dialog/SettingsDialogServices.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace settings {

// Tab 5 "短冊サイズ登録状況": the grid of registered sizes, with a size's
// name and millimetres to change, and deletion.
class SizeListTab : public QWidget
{
    Q_OBJECT

public:
    SizeListTab(SettingsDialogServices &services, QWidget *parent = nullptr);

    // Refills the grid, one row a size in table order, and empties the boxes.
    void RefreshSizeGrid();

    QTableWidget *MSFlexGrid1 = nullptr;
    QLineEdit *Text3 = nullptr; // name
    QLineEdit *Text6 = nullptr; // width
    QLineEdit *Text9 = nullptr; // height
    QPushButton *Command16 = nullptr;
    QPushButton *Command21 = nullptr;

signals:
    // A size was changed or deleted: the frame refills the other lists.
    void sizesChanged();

private:
    void msFlexGrid1Click();
    void command16Click();
    void command21Click();
    bool requireName();

    SettingsDialogServices &m_services;
};

} // namespace settings
