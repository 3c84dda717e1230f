#pragma once

#include "settings/SettingsNamespace.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class MessageBoxes;
class UpDown;
} // namespace platform

namespace core {
class ProgramState;
} // namespace core

namespace settings {

// Tab "　印字位置の調整　" of the settings dialog: the three print-position
// corrections of each registered size under each name style. What is
// registered goes straight into the size table, where the next job and the
// settings summary find it.
class PrintPositionTab : public QWidget
{
    Q_OBJECT

public:
    // showPrinterSetup opens the printer settings dialog modal over the
    // given window; left empty, its button does nothing.
    PrintPositionTab(ProgramState &state, MessageBoxes &messages,
                     std::function<void(QWidget *owner)> showPrinterSetup = {}, QWidget *parent = nullptr);

    // The dialog's load fills the name-style list and the size list. The
    // size list is cleared (entries and text) and refilled in table order
    // after a change, with "全ての短冊サイズ" first after a deletion; a
    // newly registered size is added at its end.
    void fillNameStyleList();
    void refillSizeList(const QStringList &names, bool allSizesFirst);
    void appendSizeName(const QString &name);

    // The tab's "OK" button, which takes the focus after a registration
    // into every size and style.
    void setOkButton(QWidget *button) { m_okButton = button; }

    // The handlers, as the user's picks and presses run them.
    void sizeChosen();     // Combo9
    void styleChosen();    // Combo7
    void registerShifts(); // Command5
    void backToStandard(); // Command22
    void clearEntries();   // Command18
    void printerSetup();   // Command15

private:
    struct RowControls
    {
        QLabel *current = nullptr;
        QLineEdit *input = nullptr;
        UpDown *spinner = nullptr;
        QLabel *readOut = nullptr;
    };
    struct RowSpec;

    void buildControls();
    QWidget *buildRow(const RowSpec &spec, RowControls &made);
    void connectRow(int rowIndex);
    RowControls row(int rowIndex) const;
    void boxChanged(int rowIndex);
    void emptyCurrentValues();

    ProgramState &m_state;
    MessageBoxes &m_messages;
    std::function<void(QWidget *owner)> m_showPrinterSetup;
    QWidget *m_okButton = nullptr;

public:
    QComboBox *Combo9 = nullptr; // size
    QComboBox *Combo7 = nullptr; // name style
    // Sideways, heading and name rows: current value, input box, spinner, read-out.
    QLabel *Label13 = nullptr;
    QLineEdit *Text14 = nullptr;
    UpDown *UpDown4 = nullptr;
    QLabel *Label20 = nullptr;
    QLabel *Label14 = nullptr;
    QLineEdit *Text2 = nullptr;
    UpDown *UpDown5 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label15 = nullptr;
    QLineEdit *Text8 = nullptr;
    UpDown *UpDown6 = nullptr;
    QLabel *Label9 = nullptr;
    QPushButton *Command5 = nullptr;  // "登　　録(&I)"
    QPushButton *Command22 = nullptr; // "標準に戻す(&C)"
    QPushButton *Command18 = nullptr; // "ｷｬﾝｾﾙ"
    QPushButton *Command15 = nullptr; // "プリンタの設定(&U)"

};

} // namespace settings
