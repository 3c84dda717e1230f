#pragma once

#include "page/printer/PrinterDialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace page {

// The printer settings dialog "プリンタの設定": the printer, its paper, the
// printer offsets, where the strip lies in the tray and whether the printer
// is told the strip's size. Every change takes effect at once; "ｷｬﾝｾﾙ"
// undoes nothing, and "OK" only copies the two paper boxes again.
class PrinterSettingsDialog : public QDialog
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "frmPrinterP")

public:
    static inline const QString Caption = QStringLiteral("プリンタの設定");

    explicit PrinterSettingsDialog(page::PrinterDialogServices services, QWidget *parent = nullptr);
    ~PrinterSettingsDialog() override;

    // Esc: as "ｷｬﾝｾﾙ".
    void reject() override;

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
    void showPrinterPaperInfo();

    void printerChosen(int index);
    void driverSettingsCommand();
    void paperChosen(int index);
    void showCurrentPaper();
    void dimPaperLabels();
    void offsetChanged();
    void tellPaperSizeClicked(bool checked);
    void leaveDriverPaperClicked(bool checked);
    void okCommand();

    page::PrinterDialogServices m_services;
    int m_printerIndex = 0;

    // "プリンタ"
    QGroupBox *m_printerFrame = nullptr;
    QLabel *m_printerNameLabel = nullptr;
    QComboBox *m_printerBox = nullptr; // the installed printers
    QPushButton *m_propertiesButton = nullptr;
    QLabel *m_propertiesNote = nullptr;
    QLabel *m_maxCopiesLabel = nullptr;  // the largest number of copies
    QComboBox *m_paperCodeBox = nullptr; // hidden: the paper codes, in m_paperBox's order
    // "プリンタの用紙"
    QGroupBox *m_paperFrame = nullptr;
    QLabel *m_paperSizeLabel = nullptr;
    QComboBox *m_paperBox = nullptr; // the driver's papers
    QLabel *m_paperSourceCaption = nullptr;
    QLabel *m_paperSourceLabel = nullptr; // paper source
    QLabel *m_orientationLabel = nullptr; // orientation
    // "出力位置の調整"
    QGroupBox *m_offsetFrame = nullptr;
    QLabel *m_offsetNote = nullptr;
    // Shown for a printer that takes no corrections.
    QLabel *m_paperPrintersOnlyNote = nullptr;
    QLineEdit *m_acrossOffsetBox = nullptr; // to the right, mm
    QLineEdit *m_downOffsetBox = nullptr;   // downward, mm
    // "短冊の置く位置"
    QGroupBox *m_placementFrame = nullptr;
    QRadioButton *m_guideRightOption = nullptr;
    QRadioButton *m_guideLeftOption = nullptr;
    QRadioButton *m_trayCentreOption = nullptr;
    // "用紙サイズの通知"
    QGroupBox *m_paperNoticeFrame = nullptr;
    QCheckBox *m_tellPaperSizeBox = nullptr;
    QCheckBox *m_leaveDriverPaperBox = nullptr;
    QLabel *m_driverNote = nullptr;
    QPushButton *m_okButton = nullptr;     // OK
    QPushButton *m_cancelButton = nullptr; // ｷｬﾝｾﾙ
};

} // namespace page
