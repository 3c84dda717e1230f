#pragma once

#include "page/PageNamespace.h"
#include "page/stripsheet/StripSheetGeometry.h"

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace platform::printing {
class CurrentPrinter;
}

namespace platform {
class FontLibrary;
class MessageBoxes;
class WindowRegistry;
class UpDown;
} // namespace platform

namespace core {
class ProgramState;
class SettingsSection;
} // namespace core

namespace page {

class MainPrintControls;
class PageModel;

// What the sheet dialogs work with, owned by the application.
struct StripSheetServices
{
    ProgramState &state; // the printer offsets, the copy counter
    printing::CurrentPrinter &printer;
    FontLibrary &fonts;
    MessageBoxes &messages;
    SettingsSection &settings; // the three-strip dialog's own corrections
    MainPrintControls &main;
    // The page of one strip, as the editor holds it; null when there is none.
    std::function<const PageModel *()> page;
    // The printer dialog, modal over the sheet dialog.
    std::function<void(QWidget *owner)> showPrinterSetup;
};

// "短冊シート印刷": prints the page of one strip on all or some strips of
// a B5 sheet. The three sheet kinds differ only in their design data; each
// has a window class of its own below, so each is one window of the
// registry and starts from its design values at every opening.
class StripSheetDialog : public QDialog
{
    Q_OBJECT

public:
    static inline const QString Caption = QStringLiteral("短冊シート印刷");

    ~StripSheetDialog() override;

    const StripSheetRow &row() const { return m_row; }

    // Esc: as "ｷｬﾝｾﾙ".
    void reject() override;

signals:
    // Every copy of the sheet reached the printer.
    void sheetPrinted();

public:

    QPushButton *Command1 = nullptr; // 印刷(&P)
    QPushButton *Command3 = nullptr; // the printer dialog
    QPushButton *Command2 = nullptr; // ｷｬﾝｾﾙ
    QGroupBox *Frame1 = nullptr;     // 印刷
    QRadioButton *Option1 = nullptr; // every strip
    QRadioButton *Option2 = nullptr; // the strips from Text1 to Text3
    QLineEdit *Text1 = nullptr;
    UpDown *UpDown1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *Text3 = nullptr;
    UpDown *UpDown3 = nullptr;
    QLabel *Label2 = nullptr;
    QGroupBox *Frame2 = nullptr; // 印刷部数
    QLabel *Label9 = nullptr;
    QLineEdit *Text2 = nullptr; // copies
    UpDown *UpDown2 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    // The three-strip sheet's own correction ("出力位置の調整"), else null.
    QGroupBox *Frame3 = nullptr;
    QLabel *Label25 = nullptr;
    QLineEdit *Text4 = nullptr; // across, mm
    UpDown *UpDown4 = nullptr;
    QLabel *Label27 = nullptr;
    QLabel *Label26 = nullptr;
    QLineEdit *Text5 = nullptr; // down, mm
    UpDown *UpDown5 = nullptr;
    QLabel *Label28 = nullptr;

protected:
    StripSheetDialog(StripSheetKind kind, StripSheetServices services, QWidget *parent);

    void closeEvent(QCloseEvent *event) override;

private:
    struct Design;
    static const Design &designOf(StripSheetKind kind);

    void buildControls(const Design &design);
    QGroupBox *buildRangeFrame(const Design &design);
    QGroupBox *buildCopiesFrame();
    QGroupBox *buildCorrectionFrame();
    void connectControls();
    bool ownCorrection() const;

    void PrintStripSheet();
    void fillRangeBoxes();
    void printerSetupCommand();
    void rangeChosen(bool someStrips);
    void text1Change();
    void unloadStep();

    StripSheetServices m_services;
    const StripSheetRow &m_row;
};

// Opens the dialog of a sheet kind's name modal, with the given copies in
// its copies box; returns when it has closed, true when it printed. Other
// kinds open nothing.
bool showStripSheetDialog(WindowRegistry &windows, const QString &kindName, const QString &copiesText);

// Makes the three dialogs window classes of the registry.
void defineStripSheetDialogs(WindowRegistry &windows, StripSheetServices services);

class frmVozovev3 : public page::StripSheetDialog
{
    Q_OBJECT
public:
    explicit frmVozovev3(page::StripSheetServices services, QWidget *parent = nullptr);
};

class frmVozovev5 : public page::StripSheetDialog
{
    Q_OBJECT
public:
    explicit frmVozovev5(page::StripSheetServices services, QWidget *parent = nullptr);
};

class frmVozovev6 : public page::StripSheetDialog
{
    Q_OBJECT
public:
    explicit frmVozovev6(page::StripSheetServices services, QWidget *parent = nullptr);
};

} // namespace page
