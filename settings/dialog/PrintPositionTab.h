#pragma once

#include <QStringList>
#include <QWidget>

#include <array>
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
    PrintPositionTab(core::ProgramState &state, platform::MessageBoxes &messages,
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

private:
    struct RowControls
    {
        QLabel *current = nullptr;
        QLineEdit *input = nullptr;
        platform::UpDown *spinner = nullptr;
        QLabel *readOut = nullptr;
    };
    struct RowSpec;
    // The rows in the order the tab shows them.
    enum Row { SidewaysRow, HeadingRow, NameRow, RowCount };

    void buildControls();
    QWidget *buildRow(const RowSpec &spec, RowControls &made);
    void connectRow(int rowIndex);
    const RowControls &row(int rowIndex) const { return m_rows[rowIndex]; }
    // The handlers, as the user's picks and presses run them.
    void sizeChosen();
    void styleChosen();
    void registerShifts();
    void backToStandard();
    void clearEntries();
    void printerSetup();
    void boxChanged(int rowIndex);
    void emptyCurrentValues();

    core::ProgramState &m_state;
    platform::MessageBoxes &m_messages;
    std::function<void(QWidget *owner)> m_showPrinterSetup;
    QWidget *m_okButton = nullptr;

    QComboBox *m_sizeBox = nullptr;  // Combo9
    QComboBox *m_styleBox = nullptr; // Combo7
    std::array<RowControls, RowCount> m_rows{};
    QPushButton *m_registerButton = nullptr;     // "登　　録(&I)"
    QPushButton *m_standardButton = nullptr;     // "標準に戻す(&C)"
    QPushButton *m_cancelButton = nullptr;       // "ｷｬﾝｾﾙ"
    QPushButton *m_printerSetupButton = nullptr; // "プリンタの設定(&U)"
};

} // namespace settings
