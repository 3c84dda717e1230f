#pragma once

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
class MainWindowLink;
class ProgramState;
class SettingsSection;
} // namespace core

namespace page {

class PageModel;

// What the sheet dialogs work with, owned by the application.
struct StripSheetServices
{
    core::ProgramState &state; // the printer offsets
    platform::printing::CurrentPrinter &printer;
    platform::FontLibrary &fonts;
    platform::MessageBoxes &messages;
    core::SettingsSection &settings; // the three-strip dialog's own corrections
    core::MainWindowLink &main; // the paper-size box of the main window
    // The page of one strip, as the editor holds it; null when there is none.
    std::function<const page::PageModel *()> page;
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

    // Puts a copies text into the copies box, as the job hands it over.
    void setCopiesText(const QString &copiesText);

    // Esc: as "ｷｬﾝｾﾙ".
    void reject() override;

signals:
    // Every copy of the sheet reached the printer.
    void sheetPrinted();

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

    void printStripSheet();
    void fillRangeBoxes();
    void printerSetupCommand();
    void rangeChosen(bool someStrips);
    void firstStripChanged();
    void unloadStep();

    StripSheetServices m_services;
    const StripSheetRow &m_row;

    QPushButton *m_printButton = nullptr;        // 印刷(&P)
    QPushButton *m_printerSetupButton = nullptr; // the printer dialog
    QPushButton *m_cancelButton = nullptr;       // ｷｬﾝｾﾙ
    QGroupBox *m_rangeFrame = nullptr;           // 印刷
    QRadioButton *m_allStripsOption = nullptr;   // every strip
    QRadioButton *m_someStripsOption = nullptr;  // the strips from m_firstStripBox to m_lastStripBox
    QLineEdit *m_firstStripBox = nullptr;
    platform::UpDown *m_firstStripSpinner = nullptr;
    QLabel *m_firstStripLabel = nullptr;
    QLabel *m_rangeDashLabel = nullptr;
    QLineEdit *m_lastStripBox = nullptr;
    platform::UpDown *m_lastStripSpinner = nullptr;
    QLabel *m_lastStripLabel = nullptr;
    QGroupBox *m_copiesFrame = nullptr; // 印刷部数
    QLabel *m_copiesLabel = nullptr;
    QLineEdit *m_copiesBox = nullptr; // copies
    platform::UpDown *m_copiesSpinner = nullptr;
    QProgressBar *m_progressBar = nullptr;
    // The three-strip sheet's own correction ("出力位置の調整"), else null.
    QGroupBox *m_correctionFrame = nullptr;
    QLineEdit *m_correctionAcrossBox = nullptr; // across, mm
    QLineEdit *m_correctionDownBox = nullptr;   // down, mm
};

// Opens the dialog of a sheet kind's name modal, with the given copies in
// its copies box; returns when it has closed, true when it printed. Other
// kinds open nothing.
bool showStripSheetDialog(platform::WindowRegistry &windows, const QString &kindName,
                          const QString &copiesText);

// Makes the three dialogs window classes of the registry.
void defineStripSheetDialogs(platform::WindowRegistry &windows, page::StripSheetServices services);

class ThreeStripSheetDialog : public page::StripSheetDialog
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "frmVozovev3")
public:
    explicit ThreeStripSheetDialog(page::StripSheetServices services, QWidget *parent = nullptr);
};

class FiveStripSheetDialog : public page::StripSheetDialog
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "frmVozovev5")
public:
    explicit FiveStripSheetDialog(page::StripSheetServices services, QWidget *parent = nullptr);
};

class SixStripSheetDialog : public page::StripSheetDialog
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "frmVozovev6")
public:
    explicit SixStripSheetDialog(page::StripSheetServices services, QWidget *parent = nullptr);
};

} // namespace page
