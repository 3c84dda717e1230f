#pragma once

#include "core/CommonTexts.h"
#include "core/JobState.h"
#include "core/MainWindowLink.h"
#include "core/MainWindowSettings.h"
#include "core/RegisteredSizeTable.h"
#include "layout/LayoutInputs.h"
#include "layout/LayoutJob.h"
#include "layout/LayoutWriteBack.h"
#include "main_window/MainWindowServices.h"
#include "main_window/SettingsSummary.h"
#include "main_window/menus/MainMenuBar.h"
#include "page/editor/EditorServices.h"
#include "page/model/PagePrintPlan.h"

#include <QMainWindow>

class QAbstractButton;
class QAction;
class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;
class QStatusBar;
class QToolButton;

namespace platform {
class RichEdit;
class VerticalRichTextBox;
class UpDown;
} // namespace platform

namespace mainwindow {

class DropDownComboBox;
class PictureBox;

// The main window: the program's start-up window; its life is the
// program's life. Constructing it is its load step: the settings, the
// operating system, the data file, the lists, the printer and the paper
// kinds. Every activation refreshes the printer box, the start banner and
// the settings summary; every way of closing it runs the exit command,
// which closes the program's other windows and then saves the settings and
// the data file.
//
// The controls are the window's own, named for what they hold; their
// design names are their object names, by which the tests and the stored
// settings find them. Other windows ask the window through its methods. A
// control written from code runs its handler as the user's action does.
class MainWindow
    : public QMainWindow
    , public core::MainWindowLink
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "NoshiMain")

public:
    static inline const QString Caption = QStringLiteral("ほしふで筆しごと　Hoshifude Brushworks Ver.1.0");
    static inline const QString DesignCaption = QStringLiteral("ほしふで筆しごと");
    static inline const QString NameStyleTexts[3]
        = {core::nameStyleText(0), core::nameStyleText(1), core::nameStyleText(2)};
    static inline const QString &PlainInscription = core::CommonTexts::PlainInscription;

    // The program's other windows, closed in this order before the main
    // window saves: the input forms, the settings dialog (which writes its
    // size classes back into this window as it closes), the editor, the
    // inscription reference, the set-up wizard (its start page and its
    // pages, which run modeless and would outlive the main window) and the
    // update dialog.
    static const QStringList &windowsClosedBeforeExit();

    explicit MainWindow(MainWindowServices services, QWidget *parent = nullptr);
    ~MainWindow() override;

    core::ProgramState &state() const { return m_services.state; }
    platform::printing::CurrentPrinter &printer() const { return m_services.printer; }
    const MainWindowHooks &hooks() const { return m_services.hooks; }
    // The previews' working values, apart from any job's.
    layout::LayoutScratch &previewScratch() { return m_previewScratch; }
    // The settings values that travel from start-up to exit.
    const core::MainWindowSettings &windowSettings() const { return m_windowSettings; }

    // Rebuilds the settings summary list for the chosen size and name style
    // and takes them as the window's selection. A failure ends it and goes
    // to the caller.
    void showSettingsSummary();
    // The registered size and name style chosen, which the previews show:
    // set by the settings summary, a change of name style and a job's plan.
    const SummarySelection &selection() const { return m_selection; }
    // Writes the system, the program and the current printer onto the start banner.
    void drawStartBanner();
    // The installed printers are known now, if they were not when the
    // window was built: the printer box is filled, the saved printer chosen,
    // and the banner and the summary show it.
    void printersKnown();
    // The print system has not told its printers in their time: the box and
    // the banner name the printer current meanwhile (the PDF printer when
    // none was saved).
    void printersUnanswered();
    // The printer box names the current printer, once that is known without
    // waiting for the print system (a print or the printer dialog may have
    // made another current).
    void showCurrentPrinter();

    // Refill the size box with the registered sizes' names and the
    // inscription box with "無　地" and the registered inscriptions, after
    // the tables were edited; the boxes' texts stay, the inscription box's
    // is emptied.
    void fillSizeList();
    void fillInscriptionList();

    // The picture behind the previews, saved at exit; empty for the built-in one.
    void setPreviewPictureFile(const QString &path) { m_windowSettings.previewPictureFile = path; }

    // The status bar's text.
    void setStatusText(const QString &text) override;
    QString statusText() const override;

    // The exit command (menu "終　　了(&X)"): asks the window to close.
    void exitCommand();

    // ---- What a job asks of the main window.

    // The entries a job reads, as one value: inscription, name style, font,
    // name, joint-name count, size classes and bold. The input forms and the
    // job's paper are the job's to fill in.
    layout::LayoutInputs jobEntries() const;
    // The printing options every print of the page reads, the editor's too.
    page::PrintOptions printOptions() const;
    // The size box's text, the name style's row (-1 for none) and whether
    // grey ink is chosen.
    QString sizeName() const;
    int nameStyleRow() const;
    bool greyInkChosen() const;
    // The copies box, as typed.
    QString copiesText() const;
    void setCopiesText(const QString &text);
    // The size and name style a job resolved become the window's selection.
    void takeJobSelection(int16_t sizeIndex, int16_t nameStyle);
    // Completes what a job needs as the user would: with no name style
    // chosen the first is picked (its handler runs), an empty inscription
    // box gets three full-width blanks, and the name preview is refreshed.
    void completeJobEntries();
    // The name preview, rebuilt although the name box did not change.
    void refreshNamePreview();
    // The job's progress bar: shown from 1 to maximum, moved, hidden.
    void showProgress(int maximum);
    void setProgress(int value);
    void hideProgress();
    // A text the layout wrote back into the inscription box or the name
    // box; the box's handler runs as for a write from code. False for any
    // other control.
    bool applyEntryWriteBack(layout::LayoutControl control, const QString &text);

    // ---- What the previews ask of the main window.

    // The rich-text boxes the previews write, and showing them.
    platform::RichEdit &headingPreviewText();
    platform::RichEdit &namePreviewText();
    void showHeadingPreview();
    void showNamePreview();
    void repaintNamePreview();
    // The name preview box's width, as the preview lays the name out.
    double namePreviewWidthMm() const;
    // The start banner's surface, blanked for the previews: emptied, the
    // text position moved down past the banner, white text.
    void blankBannerSurface();
    void hideCalendar();

    // ---- What the settings windows and the printing dialogs ask of the
    // main window, as their link to it. A write runs the control's own
    // handler, as the user's action would, unless said otherwise.

    bool isMainWindowLoaded() const override { return true; }
    // The size box's list. Appending keeps its text and selection;
    // refilling leaves it with no selection and an empty text. Neither runs
    // the size-choice handler, which runs only on the user's pick.
    QStringList sizeListItems() const override;
    QString sizeText() const override { return sizeName(); }
    int sizeSelection() const override;
    void appendSizeName(const QString &name) override;
    void refillSizeList(const QStringList &names) override;
    // The inscription box's list: "無　地", then the inscriptions.
    // Appending keeps the text; refilling empties the text, which rebuilds
    // the heading preview.
    QStringList inscriptionListItems() const override;
    QString inscriptionText() const override;
    void appendInscription(const QString &inscription) override;
    void refillInscriptionList(const QStringList &inscriptions) override;
    // The size classes and bold boxes. Choosing an option with false does
    // nothing: choosing another option of its group clears it.
    bool sizeClassControl(core::SizeClassControl control) const override;
    void setSizeClassControl(core::SizeClassControl control, bool value) override;
    // The inscription font box's text; setting it runs no handler.
    QString fontName() const override;
    void setFontName(const QString &fontName) override;
    // "プリンタへ用紙（のし紙）サイズを通知" and "プリンタドライバに依存す
    // る": checking one clears the other.
    bool paperSizeNotice() const override { return printOptions().tellPaperSize; }
    void setPaperSizeNotice(bool checked) override;
    bool driverDependent() const override { return printOptions().leaveDriverPaper; }
    void setDriverDependent(bool checked) override;
    // The strip's place in the paper tray; None changes nothing.
    core::StripPlacement placement() const override { return printOptions().placement; }
    void setPlacement(core::StripPlacement placement) override;

    // ---- What the input forms, the inscription reference and the menu
    // commands ask of the main window.

    // A two-line heading takes the inscription's place: the inscription box
    // is emptied and disabled while it is in force; the note shows while a
    // title or a two-line heading will be printed.
    void setHeadingOptions(bool twoLineHeading, bool title);
    // The joint names' count, which the job reads.
    void setJointNameCount(int count);
    // Whether this run has offered the set-up wizard (it does so once).
    bool setupWizardOffered() const { return m_setupWizardOffered; }
    // The inscription box's text; its handler runs as for the user's typing.
    void setInscriptionText(const QString &inscription);
    // The focus goes into the name box or the inscription box only where it
    // can take it: the window shown and not minimised, the box enabled.
    void focusNameBox();
    void focusInscriptionBox();
    // Whether the name style chosen is the first, one name.
    bool oneNameChosen() const;
    // The picture behind the previews, shown in place of the banner's;
    // false, with the banner emptied, when the file cannot be read.
    bool showPreviewPicture(const QString &path);
    // The calendar shown on today's date, or hidden.
    void showCalendar(bool shown);

    // Previews held while a job's outcome is written into the controls: a
    // write that would rebuild a preview only marks it; when the last hold is
    // released each marked preview runs once, the heading's first.
    void holdPreviews();
    void releasePreviews();
    bool previewsHeld() const { return m_previewHolds > 0; }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The controls, each named for what it holds; its design name is its
    // object name.

    // Job entries.
    DropDownComboBox *m_sizeBox = nullptr;        // registered size, by its name
    DropDownComboBox *m_inscriptionBox = nullptr; // heading inscription
    DropDownComboBox *m_nameStyleBox = nullptr;   // name style
    QLineEdit *m_nameBox = nullptr;               // one-line name
    QToolButton *m_enlargedNameButton = nullptr;  // the name enlarged, with its character codes
    DropDownComboBox *m_fontBox = nullptr;        // inscription font
    QCheckBox *m_greyInkBox = nullptr;            // grey ink
    DropDownComboBox *m_printerBox = nullptr;     // current printer
    QLineEdit *m_copiesBox = nullptr;             // copies
    platform::UpDown *m_copiesSpinner = nullptr;  // copies spinner, Copies' range
    QLabel *m_sizeLabel = nullptr;
    QLabel *m_inscriptionLabel = nullptr;
    QLabel *m_nameStyleLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_fontLabel = nullptr;
    QLabel *m_headingExtrasNote = nullptr; // shown while a title or two-line heading is entered
    QLabel *m_printerLabel = nullptr;
    QLabel *m_copiesLabel = nullptr;

    // Side panel: size classes, bold, strip placement, printer options.
    QWidget *m_sidePanel = nullptr;
    QScrollBar *m_sidePanelScrollBar = nullptr;
    QWidget *m_sidePanelFrames = nullptr;
    QRadioButton *m_headingStandardOption = nullptr;
    QRadioButton *m_headingLargerOption = nullptr;
    QRadioButton *m_headingSmallerOption = nullptr;
    QRadioButton *m_headingLargestOption = nullptr;
    QCheckBox *m_headingBoldBox = nullptr;
    QRadioButton *m_nameStandardOption = nullptr;
    QRadioButton *m_nameLargerOption = nullptr;
    QRadioButton *m_nameSmallerOption = nullptr;
    QRadioButton *m_nameLargestOption = nullptr;
    QCheckBox *m_nameBoldBox = nullptr;
    QRadioButton *m_trayCentreOption = nullptr;
    QRadioButton *m_guideRightOption = nullptr;
    QRadioButton *m_guideLeftOption = nullptr;
    QCheckBox *m_tellPaperSizeBox = nullptr;
    QCheckBox *m_leaveDriverPaperBox = nullptr;

    // Buttons.
    QPushButton *m_printButton = nullptr;          // print
    QPushButton *m_editButton = nullptr;           // edit
    QPushButton *m_cancelButton = nullptr;         // cancel (also Esc)
    QPushButton *m_headingOptionsButton = nullptr; // heading options
    QPushButton *m_nameOptionsButton = nullptr;    // name options
    QPushButton *m_namePreviewButton = nullptr;    // hidden: the name preview

    // The joint names the form holds, which the job reads.
    int m_jointNameCount = 1;
    SummarySelection m_selection;
    // The set-up wizard is offered once a run.
    bool m_setupWizardOffered = false;

    // Surfaces.
    QProgressBar *m_progressBar = nullptr;
    PictureBox *m_banner = nullptr;
    // The heading and name preview boxes: vertical views over the two
    // rich-text boxes this window owns (model() is the box).
    platform::VerticalRichTextBox *m_headingPreviewBox = nullptr;
    platform::VerticalRichTextBox *m_namePreviewBox = nullptr;
    QCalendarWidget *m_calendar = nullptr; // made on its first showing
    QListWidget *m_summaryList = nullptr;
    QStatusBar *m_statusBar = nullptr;

    // The menus; the window connects the items the entries work with.
    MainMenuBar m_menu;

    // Building the controls.
    void createControls();
    void createEntryControls(QWidget *area);
    void createButtons(QWidget *area);
    void createPictureAndList(QWidget *area);
    void createSidePanel(QWidget *area);
    QGroupBox *createHeadingSizeFrame();
    QGroupBox *createNameSizeFrame();
    QGroupBox *createPlacementFrame();
    QGroupBox *createPrinterFrame();
    void createMenuAndStatusBar();
    QCalendarWidget *calendar();
    void connectHandlers();
    void connectEntryHandlers();
    void connectOptionHandlers();
    void connectButtonHandlers();

    // The load step.
    void loadStep();
    void loadSettingsIntoControls();
    void applySettingsToControls();
    void decideOperatingSystem();
    void preparePreviewBoxes();
    void selectSizeClasses();
    void loadPreviewPicture();
    void readDataFile();
    void fillNameStyles();
    void showPrinters();
    void showOfferedPrinters();
    const platform::printing::PrinterDevice *shownPrinter() const;

    // Activation, frame and exit.
    void activationSteps();
    void frameRule();
    void fitToScreen(QPoint place);
    QPoint fittedFramePlace() const;
    void scrollSidePanel(int position);
    bool closeOtherWindows();
    void unloadStep();
    void saveSettings();
    void writeDataFile();
    core::MainWindowSettings settingsFromControls();
    QString printerNameToSave() const;

    // Handlers of the entry controls.
    void greyInkClicked();
    void tellPaperSizeClicked();
    void leaveDriverPaperClicked();
    void sizeChosen();
    void nameStyleClicked();
    void fontChosen();
    void fontListOpening();
    void printerChosen();
    void cancelClicked();
    void headingOptionsClicked();
    void nameOptionsClicked();
    void startJob(core::JobMode mode);
    void copiesTextChanged();
    void copiesSpinnerChanged();
    void greyInkItemClicked();
    void enlargedNameClicked();
    void chooseNameStyle();
    void enableNameBox(bool enabled);

    QAbstractButton *sizeClassButton(core::SizeClassControl control) const;

    // Hooks of routines outside this window.
    void headingPreview();
    void namePreview();

    // The window's design size and its narrowest width; the extent of the
    // entries, buttons and start banner, which the area never cuts; and the
    // area's size on a small screen: wide enough for the side panel and tall
    // enough for the summary list at their design sizes.
    static constexpr double DesignWidthTwips = 9795;
    static constexpr double DesignHeightTwips = 5955;
    static constexpr double MinimumWidthTwips = 9420;
    static constexpr double EntriesWidthTwips = 9630;
    static constexpr double EntriesHeightTwips = 5325;
    static constexpr double ScrolledAreaWidthTwips = 15295;
    static constexpr double ScrolledAreaHeightTwips = 10095;

    MainWindowServices m_services;
    // The controls lie on one area in a scroll area; the area scrolls only
    // on a screen too small for the window's design size.
    QScrollArea *m_scroll = nullptr;
    QWidget *m_area = nullptr;
    // The frame the window's geometry was last fitted for.
    QMargins m_fittedFrame;
    core::MainWindowSettings m_windowSettings;
    layout::LayoutScratch m_previewScratch;
    // The saved printer was not installed at start-up, and the first
    // printer stood in for it.
    bool m_savedPrinterMissing = false;
    QString m_standInPrinter;
    bool m_exitRunning = false;
    // A job runs: a close asked meanwhile waits for its end.
    bool m_jobRunning = false;
    bool m_closeAfterJob = false;
    bool m_unloaded = false;
    // The saved printer has been looked for among the installed ones.
    bool m_printersChosen = false;
    int m_previewHolds = 0;
    bool m_headingPreviewPending = false;
    bool m_namePreviewPending = false;
};

} // namespace mainwindow
