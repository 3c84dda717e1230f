/*
 * Builds and runs the inscription reference dialog: a fixed-size window of three tabs, one listing
 * the whole reference and two searching it by keyword or by description word. The constructor
 * builds the pages, widens controls to fit their text, wires the signals, fills the grids from a
 * fresh table kept in m_table, and centres the window. A cell chosen in any grid is written into
 * the main window's Combo2 and into the tab's own box. Close and Cancel hand the focus back to the
 * main window, Cancel after emptying Combo2, and Escape acts as the current tab's Cancel. The two
 * free functions register the window with a WindowRegistry and show it.
 */
#include "main_window/reference/NoshiLike.h"

#include "main_window/DropDownComboBox.h"
#include "main_window/NoshiMain.h"
#include "main_window/forms/FormControls.h"
#include "main_window/reference/InscriptionGrid.h"
#include "main_window/reference/InscriptionSearch.h"
#include "platform/ui/BringToFront.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/WindowRegistry.h"
#include "main_window/MainWindowNamespace.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <algorithm>
#include <initializer_list>

namespace mainwindow {

using formcontrols::make;
using formcontrols::twips;
namespace ref = inscriptionreference;

namespace {

// Positions on a tab page, in twips.
constexpr double Left = 120;
// The list grid and both result grids share this left edge, top and width; the result grids are
// 480 twips shorter than the list grid.
constexpr double GridLeft = 60;
constexpr double GridTop = 1260;
constexpr double GridWidth = 6735;
constexpr double ListGridHeight = 4095;
constexpr double ResultGridHeight = 3615;
// ButtonLeft plus ButtonWidth is 6795, the same as the grids' right edge (60 + 6735), so Close and
// Cancel line up with the grid.
constexpr double ButtonLeft = 5580;
constexpr double ButtonWidth = 1215;
constexpr double ButtonHeight = 375;

QFont boxFont()
{
    return formcontrols::japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 11.25);
}

// Enter moves the focus on; no button is pressed by it.
QPushButton *button(QWidget *page, const QString &name, const QRect &geometry, const QString &text)
{
    auto *result = make<QPushButton>(page, name, geometry, text);
    result->setAutoDefault(false);
    result->setDefault(false);
    return result;
}

// Widens a control its text would overflow under a larger scale: to the
// right, or to the left for the buttons at the window's right edge.
void growToFit(QWidget *control, bool keepRightEdge = false)
{
    // The height only ever grows, up to the size hint. Example with keepRightEdge: a button at
    // left 372 and width 81 (right 452) whose hint is 100 wide gets left 453 - 100 = 353 and keeps
    // right 452; without keepRightEdge its left stays 372 and its width becomes 100.
    const QSize hint = control->sizeHint();
    QRect geometry = control->geometry();
    geometry.setHeight(std::max(geometry.height(), hint.height()));
    if (hint.width() > geometry.width()) {
        if (keepRightEdge)
            geometry.setLeft(geometry.right() + 1 - hint.width());
        else
            geometry.setWidth(hint.width());
    }
    control->setGeometry(geometry);
}

// The focus goes into the main window only where it can take it: the main
// window shown and not minimised, the control enabled.
void focusInMainWindow(NoshiMain *main, QWidget *control)
{
    if (!main || !main->isVisible() || main->isMinimized() || !control->isEnabled())
        return;
    main->activateWindow();
    control->setFocus();
}

// The two search tabs: the keyword search over the inscriptions and the
// word search over the descriptions.
struct SearchTabDesign
{
    // caption is the tab's text, prompt labels the search box, buttonText the search button and
    // gridLabel the grid; button, label and grid are the object names given to those three
    // controls.
    QString caption;
    QString prompt;
    QString buttonText;
    QString gridLabel;
    const char *button;
    const char *label;
    const char *grid;
};

// Index 0 is the keyword search and index 1 the word search; createSearchTabs builds the pages in
// this order, so the same index selects Text1, Label1 and the Command1/Command2 and
// MSFlexGrid2/MSFlexGrid3 pairs.
const SearchTabDesign SearchTabs[2] = {
    {QStringLiteral("表書きの検索　"), QStringLiteral("探したい表書きのｷｰﾜｰﾄﾞを入力してください。(&K)"),
     QStringLiteral("検索開始(&L)"), QStringLiteral("表書きを選択して下さい。(&C)"), "Command1", "Label2", "MSFlexGrid2"},
    {QStringLiteral("語句の検索　"), QStringLiteral("探したい説明の語句を入力してください。(&W)"),
     QStringLiteral("検索開始(&M)"), QStringLiteral("表書きを選択して下さい。(&E)"), "Command2", "Label11", "MSFlexGrid3"},
};

} // namespace

// A null parent makes the dialog its own top-level window rather than a child of the main window;
// m_main is kept as a pointer and checked before each use.
NoshiLike::NoshiLike(NoshiMain &main)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_main(&main)
{
    setObjectName(QStringLiteral("NoshiLike"));
    setWindowTitle(Caption);
    // The design's own font, so that the design's geometry holds whatever
    // font the desktop uses.
    setFont(formcontrols::japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    setFixedSize(twips(0, 0, 6975, 6120).size());
    EnterAsTab::installOn(this);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The tab widget fills the dialog, so its geometry has to be taken after setFixedSize has set
    // the size.
    SSTab1->setGeometry(rect());
    createListTab();
    createSearchTabs();
    SSTab1->setCurrentIndex(0);
    // Escape reaches this button through reject(). It starts as the first tab's Cancel and
    // tabClick moves it along with the current tab; it can only be set here, after
    // createTabButtons has filled Command8.
    m_cancelButton = Command8[0];

    // Each of these steps uses controls that createListTab and createSearchTabs made, so they must
    // come after them.
    fitControlsToText();
    connectHandlers();
    LoadInscriptionTable();
    centreOnScreen();
}

void NoshiLike::createListTab()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("SSTab1(0)"));
    SSTab1->addTab(page, QStringLiteral("表書き一覧　"));
    Label4 = make<QLabel>(page, QStringLiteral("Label4"), twips(Left, 120, 4200, 300));
    Text2 = make<QLineEdit>(page, QStringLiteral("Text2"), twips(Left, 420, 4200, ButtonHeight));
    Text2->setReadOnly(true);
    Text2->setFont(boxFont());
    // White with black text whatever the desktop's colours.
    QPalette palette = Text2->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    Text2->setPalette(palette);
    MSFlexGrid1 = make<InscriptionGrid>(page, QStringLiteral("MSFlexGrid1"), twips(GridLeft, GridTop, GridWidth, ListGridHeight));
    Label3 = formcontrols::label(page, QStringLiteral("Label3"), QStringLiteral("表書きを選択して下さい。(&Z)"),
                                 MSFlexGrid1, twips(Left, 900, 4200, 300));
    createTabButtons(page, 0);
}

void NoshiLike::createSearchTabs()
{
    QPushButton *search[2] = {};
    QLabel *gridLabel[2] = {};
    InscriptionGrid *grid[2] = {};
    for (int index = 0; index < 2; ++index) {
        const SearchTabDesign &design = SearchTabs[index];
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("SSTab1(%1)").arg(index + 1));
        SSTab1->addTab(page, design.caption);
        Text1[index] = make<QLineEdit>(page, QStringLiteral("Text1(%1)").arg(index), twips(Left, 420, 3600, ButtonHeight));
        Text1[index]->setFont(boxFont());
        Label1[index] = formcontrols::label(page, QStringLiteral("Label1(%1)").arg(index), design.prompt, Text1[index],
                                            twips(Left, 120, 5340, 300));
        Label1[index]->setFont(formcontrols::japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75));
        search[index] = button(page, QLatin1String(design.button), twips(3780, 420, ButtonWidth, ButtonHeight),
                               design.buttonText);
        grid[index] = make<InscriptionGrid>(page, QLatin1String(design.grid),
                                            twips(GridLeft, GridTop, GridWidth, ResultGridHeight));
        gridLabel[index] = formcontrols::label(page, QLatin1String(design.label), design.gridLabel, grid[index],
                                               twips(Left, 900, 4200, 300));
        createTabButtons(page, index + 1);
    }
    Command1 = search[0];
    Command2 = search[1];
    Label2 = gridLabel[0];
    Label11 = gridLabel[1];
    MSFlexGrid2 = grid[0];
    MSFlexGrid3 = grid[1];
}

void NoshiLike::createTabButtons(QWidget *page, int index)
{
    Command4[index] = button(page, QStringLiteral("Command4(%1)").arg(index),
                             twips(ButtonLeft, 120, ButtonWidth, ButtonHeight), QStringLiteral("閉じる(&X)"));
    Command8[index] = button(page, QStringLiteral("Command8(%1)").arg(index),
                             twips(ButtonLeft, 540, ButtonWidth, ButtonHeight), QStringLiteral("ｷｬﾝｾﾙ"));
}

void NoshiLike::fitControlsToText()
{
    // Labels and search buttons grow to the right; Close and Cancel on every tab keep their right
    // edge at the window's side.
    for (QWidget *control : std::initializer_list<QWidget *>{Label3, Label1[0], Label1[1], Label2, Label11, Command1, Command2})
        growToFit(control);
    for (int i = 0; i < TabCount; ++i) {
        growToFit(Command4[i], true);
        growToFit(Command8[i], true);
    }
}

void NoshiLike::centreOnScreen()
{
    // With no primary screen the window stays where Qt placed it. Moving by the difference of the
    // two centres puts the dialog's centre on the centre of the available area, which excludes
    // space the desktop reserves, such as a task bar.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void NoshiLike::connectHandlers()
{
    connect(Command1, &QPushButton::clicked, this, &NoshiLike::SearchInscriptions);
    connect(Command2, &QPushButton::clicked, this, &NoshiLike::SearchDescriptions);
    // Each lambda captures its own grid, so ChooseInscription can tell which tab the choice came
    // from.
    for (InscriptionGrid *grid : {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3})
        connect(grid, &InscriptionGrid::cellEntered, this, [this, grid](const QString &cell) { ChooseInscription(grid, cell); });
    for (int i = 0; i < TabCount; ++i) {
        connect(Command4[i], &QPushButton::clicked, this, &NoshiLike::closeClick);
        connect(Command8[i], &QPushButton::clicked, this, &NoshiLike::cancelClick);
    }
    connect(SSTab1, &QTabWidget::currentChanged, this, &NoshiLike::tabClick);
    // Both search boxes share text1Change, which resets both prompts no matter which box changed.
    for (QLineEdit *box : Text1)
        connect(box, &QLineEdit::textChanged, this, &NoshiLike::text1Change);
}

void NoshiLike::LoadInscriptionTable()
{
    // Each load takes a fresh table, and the search grids stay empty until a search runs.
    m_table = ref::inscriptionTable();
    MSFlexGrid1->setRows(ref::referenceList(m_table));
    MSFlexGrid2->setRows({});
    MSFlexGrid3->setRows({});
}

void NoshiLike::SearchInscriptions()
{
    // Searches the kept table with the box's current text, then moves the focus to the results so
    // a row can be chosen from the keyboard.
    MSFlexGrid2->setRows(ref::searchInscriptions(m_table, Text1[0]->text()));
    MSFlexGrid2->setFocus();
}

void NoshiLike::SearchDescriptions()
{
    MSFlexGrid3->setRows(ref::searchDescriptions(m_table, Text1[1]->text()));
    MSFlexGrid3->setFocus();
}

// A choice writes the inscription into the main window's box, enabled or
// not (its preview follows), and into the tab's own box.
void NoshiLike::ChooseInscription(InscriptionGrid *grid, const QString &cell)
{
    const std::optional<QString> inscription = ref::chosenInscription(cell);
    if (!inscription)
        return;
    if (m_main)
        m_main->Combo2->setEditText(*inscription);
    if (grid == MSFlexGrid1) {
        Text2->setText(*inscription);
        Label4->setText(ChosenCaption);
        return;
    }
    // Any grid other than the first two is taken as the word search's grid; only the three grids
    // are connected to this method.
    const int index = grid == MSFlexGrid2 ? 0 : 1;
    // The box is written before the label: its textChanged runs text1Change, which would overwrite
    // ChosenCaption with the prompt if the label were set first.
    Text1[index]->setText(*inscription);
    Label1[index]->setText(ChosenCaption);
}

void NoshiLike::closeClick()
{
    // Close leaves the chosen inscription in place and hands the focus to the main window's Text2.
    if (m_main)
        focusInMainWindow(m_main, m_main->Text2);
    close();
}

void NoshiLike::cancelClick()
{
    if (m_main) {
        // Cancel throws away any choice by emptying the main window's Combo2 before giving it the
        // focus.
        m_main->Combo2->setEditText(QString());
        focusInMainWindow(m_main, m_main->Combo2);
    }
    close();
}

void NoshiLike::reject()
{
    // Escape and any other reject go through the current tab's Cancel button, so they empty Combo2
    // and close the window just as a Cancel click does, instead of only hiding the dialog.
    m_cancelButton->click();
}

void NoshiLike::closeEvent(QCloseEvent *event)
{
    event->accept();
}

void NoshiLike::tabClick(int index)
{
    // The index from currentChanged matches Command8's index, because the tabs were added in the
    // same order as their buttons were made.
    m_cancelButton = Command8[index];
}

// The prompts lose their access keys once a box was written, typed or by a
// choice.
void NoshiLike::text1Change()
{
    Label1[0]->setText(KeywordPrompt);
    Label1[1]->setText(WordPrompt);
    // Both boxes take the application palette's Base and use its ButtonText colour for their text,
    // whatever palette they had before. This also runs on writes from ChooseInscription, because
    // setText emits textChanged.
    const QPalette system = QApplication::palette();
    for (QLineEdit *box : Text1) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, system.color(QPalette::Base));
        palette.setColor(QPalette::Text, system.color(QPalette::ButtonText));
        box->setPalette(palette);
    }
}

void defineInscriptionReference(WindowRegistry &windows)
{
    // The factory makes the window only while the main window is loaded; otherwise it returns null
    // and showInscriptionReference does nothing.
    windows.define<NoshiLike>([&windows]() -> NoshiLike * {
        NoshiMain *main = windows.loaded<NoshiMain>();
        return main ? new NoshiLike(*main) : nullptr;
    });
}

void showInscriptionReference(WindowRegistry &windows)
{
    // A window that is already visible is only brought to the front; a hidden one is shown, raised
    // and activated so that it takes the focus.
    NoshiLike *window = windows.touch<NoshiLike>();
    if (!window)
        return;
    if (window->isVisible()) {
        bringWindowToFront(window);
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace mainwindow
