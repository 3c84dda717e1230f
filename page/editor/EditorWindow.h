#pragma once

#include "page/editor/EditorDialogs.h"
#include "page/editor/EditorFileCommands.h"
#include "page/editor/EditorServices.h"
#include "page/model/PageModel.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QPalette>
#include <QTimer>

#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QStatusBar;
class QToolBar;
class QWindow;

namespace platform {
class VerticalRichTextBox;
class WindowRegistry;
class UpDown;
} // namespace platform

namespace page {

class PageSurface;

// The editor window: the page of two vertical halves on a grey surface, to
// restyle, save, reopen and print before the page goes to the printer. One
// object, made by the first touch (its constructor is the load step) and
// destroyed when it is unloaded; the page model lives and dies with it.
//
// The dispatcher works on page(): it prepares and fills the halves, sets the
// caption, the file name offered, Text3, Text4 and the status text, and then
// shows an edit job with showComposedPage(); hasUnsavedEdits() says whether
// a new job would replace the user's unsaved work. The controls carry their
// design names as objectName, so the window is driven as a user would drive
// it.
class EditorWindow : public QMainWindow
{
    Q_OBJECT
    Q_CLASSINFO("WindowName", "frmNoshiPreView")

public:
    static inline const QString DesignCaption = QStringLiteral("編　集");

    explicit EditorWindow(const page::EditorServices &services, QWidget *parent = nullptr);
    ~EditorWindow() override;

    page::PageModel &page() { return m_page; }

    // Shows a page an edit job has just composed. What the job wrote is not
    // an edit of the user's: the page starts unchanged.
    void showComposedPage();

    // The window is shown with a half the user changed and did not save.
    bool hasUnsavedEdits() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class FocusAfter { Unchanged, HeadingHalf };

    // ---- building (EditorWindowControls.cpp)
    void buildControls();
    void buildCommandBar();
    void buildFormatBar();
    void buildStatusBar();
    void buildMenus();
    void buildFileMenu();
    void buildEditMenu();
    void buildFormatMenu();
    void buildHelpMenu();
    QAction *addCommand(QMenu *menu, const QString &name, const QString &caption, std::function<void()> run,
                        const QKeySequence &shortcut = {});
    QLineEdit *makeLabelBox(const QString &name, const QString &text);
    void connectControls();

    // ---- the window (EditorWindow.cpp)
    void loadStep();
    void fillPrinterBox();
    void activation();
    void watchActivation(QWindow *focusWindow);
    void layoutWindow();
    void applyScrollRange(QScrollBar *bar, int max, std::optional<int> step);
    void horizontalScroll(int value);
    void verticalScroll(int value);
    void showEditorState();
    void showClock();
    void printerChosen();
    void copiesBoxChanged(const QString &text);
    void copiesSpinnerChanged(int value);
    void printCommand();
    void printPage(core::PrintRoute route);
    void printStripSheet(const QString &kindName);
    page::PagePrintInput printInput(core::PrintRoute route) const;
    void closeCommand();
    bool closePrompts();
    bool askToSave(const QString &question, page::SaveOutcome (page::EditorFileCommands::*save)(),
                   const QString &half);
    void toolBarButton(QAction *button);
    void refreshCommand();
    void printerSetup();
    void helpContents();
    void editingHints();
    void aboutBox();
    void statusBarToggled(bool shown);

    // ---- formatting (EditorWindowFormat.cpp)
    void boldCommand();
    void italicCommand();
    void underlineCommand();
    void strikeThruCommand();
    void standardCommand();
    void fontDialogCommand();
    void colorDialogCommand();
    void grayInkCommand();
    void sizeCommand();
    void undoCommand();
    void cutCommand();
    void copyCommand();
    void pasteCommand();
    void undoFocusedControl();
    void runOnLastClickedHalf(void (platform::VerticalRichTextBox::*command)());
    bool selectionChecked();
    void focusHalf(page::PageHalf half);
    void halfClicked(page::PageHalf half);
    void fontChosen();
    void fillFontList();
    void sizeBoxChanged(const QString &text);
    void offsetBoxChanged(const QString &text);
    void syncSizeSpinner(const QString &text);
    void setSizeBoxColors(QPalette::ColorRole text, QPalette::ColorRole background);
    void hideTinySize();
    void beep();
    QStringList printerFonts() const;

    page::EditorServices m_services;
    core::ProgramState &m_state;
    page::PageModel m_page;
    page::EditorFileCommands m_files;
    page::FontDialogValues m_fontDialog;
    bool m_showingSize = false;
    // What the program's focus window was before this one got the focus:
    // activation counts only when it comes from another window of the
    // program, not from a dialog of this one or from another program.
    enum class FocusOrigin { Elsewhere, ThisWindow, ModalDialog, OtherWindow };
    FocusOrigin m_lastFocus = FocusOrigin::OtherWindow;
    QTimer m_clock;

    QWidget *m_client = nullptr;
    page::PageSurface *m_surface = nullptr;
    QToolBar *m_commandBar = nullptr;
    QToolBar *m_formatBar = nullptr;
    QLineEdit *m_offsetCaption = nullptr;
    QLineEdit *m_offsetBox = nullptr;
    platform::UpDown *m_offsetSpinner = nullptr;
    QLineEdit *m_copiesCaption = nullptr;
    QLineEdit *m_copiesBox = nullptr;
    platform::UpDown *m_copiesSpinner = nullptr;
    QComboBox *m_printerBox = nullptr;
    QComboBox *m_fontBox = nullptr;
    QLineEdit *m_sizeBox = nullptr;
    platform::UpDown *m_sizeSpinner = nullptr;
    QPushButton *m_refreshButton = nullptr;
    QScrollBar *m_verticalScroll = nullptr;
    QScrollBar *m_horizontalScroll = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QLabel *m_panels[3] = {};
    QAction *m_statusBarCommand = nullptr;
};

// Defines how the registry makes the editor window: with these services,
// under its window name "frmNoshiPreView".
void defineEditorWindow(platform::WindowRegistry &windows, const page::EditorServices &services);

} // namespace page
