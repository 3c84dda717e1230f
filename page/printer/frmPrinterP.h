#pragma once

#include "page/PageNamespace.h"
#include "page/printer/PrinterDialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class UpDown;
} // namespace platform

namespace page {

// The printer settings dialog "プリンタの設定": the printer, its paper, the
// printer offsets, where the strip lies in the tray and whether the printer
// is told the strip's size. Every change takes effect at once; "ｷｬﾝｾﾙ"
// undoes nothing, and "OK" only copies the two paper boxes again.
class frmPrinterP : public QDialog
{
    Q_OBJECT

public:
    static inline const QString Caption = QStringLiteral("プリンタの設定");

    explicit frmPrinterP(page::PrinterDialogServices services, QWidget *parent = nullptr);
    ~frmPrinterP() override;

    // Fills the paper frame for the current printer.
    void ShowPrinterPaperInfo();

    // Esc: as "ｷｬﾝｾﾙ".
    void reject() override;

    // "プリンタ"
    QGroupBox *Frame1 = nullptr;
    QLabel *Label1 = nullptr;
    QComboBox *Combo3 = nullptr; // the installed printers
    QPushButton *Command3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label6 = nullptr;    // the largest number of copies
    QComboBox *Combo1 = nullptr; // hidden: the paper codes, in Combo2's order
    // "プリンタの用紙"
    QGroupBox *Frame2 = nullptr;
    QLabel *Label2 = nullptr;
    QComboBox *Combo2 = nullptr; // the driver's papers
    QLabel *Label3 = nullptr;
    QLabel *Label7 = nullptr; // paper source
    QLabel *Label8 = nullptr; // orientation
    // "出力位置の調整"
    QGroupBox *Frame3 = nullptr;
    QLabel *Label21 = nullptr;
    QLabel *Label25 = nullptr;
    QLineEdit *Text1 = nullptr; // to the left, mm
    UpDown *UpDown1 = nullptr;
    QLabel *Label27 = nullptr;
    QLabel *Label26 = nullptr;
    QLineEdit *Text3 = nullptr; // downward, mm
    UpDown *UpDown2 = nullptr;
    QLabel *Label28 = nullptr;
    // "短冊の置く位置"
    QGroupBox *Frame4 = nullptr;
    QRadioButton *Option5 = nullptr;
    QRadioButton *Option6 = nullptr;
    QRadioButton *Option4 = nullptr;
    // "用紙サイズの通知"
    QGroupBox *Frame5 = nullptr;
    QCheckBox *Check3 = nullptr;
    QCheckBox *Check1 = nullptr;
    QLabel *Label5 = nullptr;
    QPushButton *Command1 = nullptr; // OK
    QPushButton *Command5 = nullptr; // ｷｬﾝｾﾙ

signals:
    // The dialog became active: whoever set the hourglass restores it.
    void activated();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildControls();
    QGroupBox *buildPrinterFrame();
    QGroupBox *buildPaperFrame();
    QGroupBox *buildOffsetFrame();
    QGroupBox *buildPlacementFrame();
    QGroupBox *buildPaperNoticeFrame();
    void connectControls();
    void loadStep();
    void fillPrinterBox();

    void printerChosen(int index);
    void driverSettingsCommand();
    void paperChosen(int index);
    void ShowCurrentPaper();
    void dimPaperLabels();
    void offsetChanged();
    void check3Click(bool checked);
    void check1Click(bool checked);
    void okCommand();

    page::PrinterDialogServices m_services;
    int PrinterListIndex = 0;
};

} // namespace page
