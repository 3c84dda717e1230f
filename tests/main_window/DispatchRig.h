#pragma once

#include "MainWindowRig.h"
#include "tests/support/InkedText.h"

#include "layout/LayoutInputs.h"
#include "job/JobDispatcher.h"
#include "page/model/PageModel.h"
#include "platform/printing/RecordingPrinter.h"

#include <QList>
#include <QPicture>

#include <memory>
#include <utility>

namespace platform { class FontLibrary; }

// The main window with the job dispatcher behind its print and edit
// commands. The input forms and the editor window are plain values here:
// the test sets the forms' boxes and reads what was written back, and the
// editor is a page model that an edit job touches and shows. A direct print
// composes into a page of the dispatcher's own, which stays readable until
// the next direct print.
class DispatchRig
{
public:
    static inline const QString Inscription = QStringLiteral("御祝");
    static inline const QString Name = QStringLiteral("山田太郎");

    DispatchRig();
    ~DispatchRig();

    // Makes the main window (its load step runs), unseen, and the
    // dispatcher behind it. Set what the dispatcher is handed first.
    mainwindow::MainWindow *load();
    mainwindow::MainWindow *main() const { return rig.main(); }

    // Registers a size and lists it in the size box.
    void registerSize(const core::RegisteredSize &size);
    void registerSize(const QString &kindName, const QString &sizeName, int widthMm = 0, int heightMm = 0);

    // The entries of a job, as a user makes them: size, inscription, name
    // style (picked from its list) and one-line name; the two-line and joint
    // names go into their forms.
    void enter(const QString &sizeName, const QString &style = QStringLiteral("１行印刷"),
               const QString &inscription = Inscription, const QString &name = Name);

    void print(); // "印　　刷(&P)"
    void edit();  // "編　　集(&W)"

    // The current printer, which records what it prints.
    platform::printing::RecordingPrinter &recorder() const;
    // Pages printed, over every document sent.
    int pagesPrinted() const;
    // The messages shown, by their texts.
    QStringList messageTexts() const;

    MainWindowRig rig;
    platform::FontLibrary &fonts;

    // The input forms' boxes, read by a job and written back by it.
    layout::HeadingOptionsForm headingOptions;
    layout::NameOptionsForm nameOptions;
    layout::TwoLineNameForm twoLineName;
    layout::JointNamesForm jointNames;
    QList<std::pair<layout::LayoutControl, QString>> formWrites;

    // The editor: its page, whether it is loaded and shown, how often it was
    // made, and whether it holds unsaved changes. Its halves are held to the
    // file limits, as the editor window holds them, unless told otherwise
    // before the page is made.
    bool holdEditorHalves = true;
    std::unique_ptr<page::PageModel> page;
    bool editorLoaded = false;
    bool editorShown = false;
    int editorsMade = 0;
    bool unsavedChanges = false;

    // The page the last job composed: a direct print's own page, or else
    // the editor's.
    const page::PageModel &composedPage() const;

    // The strip-sheet dialogs shown, "kind copies".
    QStringList stripDialogs;

    std::unique_ptr<job::JobDispatcher> dispatcher;

private:
    job::JobDispatcherHooks editorHooks();
    void wireForms();

    bool m_printedOwnPage = false;
};

// A whole name-style job's names in the forms and the main window.
void fillNames(DispatchRig &rig, const QString &style);

// The fill colours of the glyph outlines drawn into a recorded band, one a glyph.
QList<QRgb> glyphColours(const QPicture &band);
