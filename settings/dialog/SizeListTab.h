#pragma once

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
    void refreshSizeGrid();

signals:
    // A size was changed or deleted: the frame refills the other lists.
    void sizesChanged();

private:
    void rowClicked();
    void changeSize();
    void deleteSize();
    bool requireName();

    SettingsDialogServices &m_services;
    QTableWidget *m_sizeGrid = nullptr;    // MSFlexGrid1
    QLineEdit *m_nameBox = nullptr;        // Text3
    QLineEdit *m_widthBox = nullptr;       // Text6
    QLineEdit *m_heightBox = nullptr;      // Text9
    QPushButton *m_changeButton = nullptr; // Command16 "変更(&C)"
    QPushButton *m_deleteButton = nullptr; // Command21 "削除(&K)"
};

} // namespace settings
