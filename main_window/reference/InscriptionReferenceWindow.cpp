/*
 * Builds and runs the inscription reference dialog: a fixed-size window with three tabs laid out
 * from twip positions, each tab with its own close and cancel buttons. The constructor creates the
 * tabs, widens controls whose text overflows, wires the handlers, fills the list grid from the
 * inscription table and centres the window. A cell entered in any grid goes through
 * chosenInscription, and an inscription cell is emitted to the main window and written into that
 * tab's own box. m_cancelButton follows the current tab, so Esc presses that tab's cancel button.
 * defineInscriptionReference registers a factory that ties the window's signals to the main
 * window.
 */
#include "main_window/reference/InscriptionReferenceWindow.h"

#include "main_window/DropDownComboBox.h"
#include "main_window/MainWindow.h"
#include "main_window/forms/FormControls.h"
#include "main_window/reference/InscriptionGrid.h"
#include "main_window/reference/InscriptionSearch.h"
#include "platform/ui/BringToFront.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/WindowRegistry.h"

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

using platform::EnterAsTab;
using platform::WindowRegistry;
using platform::bringWindowToFront;

namespace mainwindow {

namespace {

// Positions on a tab page, in twips.
constexpr double Left = 120;
// All three grids share the left edge, top and width. The result grids are 480 twips shorter than
// the list grid (4095 against 3615).
constexpr double GridLeft = 60;
constexpr double GridTop = 1260;
constexpr double GridWidth = 6735;
constexpr double ListGridHeight = 4095;
constexpr double ResultGridHeight = 3615;
// ButtonLeft plus ButtonWidth is 6795, the same right edge as GridLeft plus GridWidth (60 + 6735),
// so the close and cancel buttons line up with the grids' right edge.
constexpr double ButtonLeft = 5580;
constexpr double ButtonWidth = 1215;
constexpr double ButtonHeight = 375;

// This font serves the chosen-inscription box and both search boxes, and is larger than the
// dialog's 9 point font.
QFont boxFont()
{
    return FormControls::japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 11.25);
}

// Enter moves the focus on; no button is pressed by it.
QPushButton *button(QWidget *page, const QString &name, const QRect &geometry, const QString &text)
{
    auto *result = FormControls::make<QPushButton>(page, name, geometry, text);
    // A QDialog presses its default button, or a focused autoDefault button, on Enter. Clearing
    // both flags leaves Enter to move the focus on.
    result->setAutoDefault(false);
    result->setDefault(false);
    return result;
}

// Widens a control its text would overflow under a larger scale: to the
// right, or to the left for the buttons at the window's right edge.
void growToFit(QWidget *control, bool keepRightEdge = false)
{
    const QSize hint = control->sizeHint();
    QRect geometry = control->geometry();
    // The height can only grow, so a control never gets shorter than its design.
    geometry.setHeight(std::max(geometry.height(), hint.height()));
    // A control whose hint fits keeps its design width, so controls only ever widen.
    if (hint.width() > geometry.width()) {
        if (keepRightEdge)
            geometry.setLeft(geometry.right() + 1 - hint.width());
        else
            geometry.setWidth(hint.width());
    }
    control->setGeometry(geometry);
}

// The two search tabs: the keyword search over the inscriptions and the
// word search over the descriptions.
struct SearchTabDesign
{
    QString caption;
    QString prompt;
    QString buttonText;
    QString gridLabel;
    // These are object names for the search button, the grid label and the grid. The prompts,
    // boxes and pages are named from the tab index instead.
    const char *button;
    const char *label;
    const char *grid;
};

// Entry 0 is tab 1 (the keyword search) and entry 1 is tab 2 (the word search), and
// createSearchTabs walks them in that order.
const SearchTabDesign SearchTabs[2] = {
    {QStringLiteral("表書きの検索　"), QStringLiteral("探したい表書きのｷｰﾜｰﾄﾞを入力してください。(&K)"),
     QStringLiteral("検索開始(&L)"), QStringLiteral("表書きを選択して下さい。(&C)"), "Command1", "Label2",
     "MSFlexGrid2"},
    {QStringLiteral("語句の検索　"), QStringLiteral("探したい説明の語句を入力してください。(&W)"),
     QStringLiteral("検索開始(&M)"), QStringLiteral("表書きを選択して下さい。(&E)"), "Command2", "Label11",
     "MSFlexGrid3"},
};

} // namespace

InscriptionReferenceWindow::InscriptionReferenceWindow()
    : QDialog(nullptr,
              Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("NoshiLike"));
    setWindowTitle(Caption);
    // The design's own font, so that the design's geometry holds whatever
    // font the desktop uses.
    setFont(FormControls::japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    // The size comes from the design's twips and is fixed. Together with
    // MSWindowsFixedSizeDialogHint, the frame offers no resizing.
    setFixedSize(FormControls::twips(0, 0, 6975, 6120).size());
    EnterAsTab::installOn(this);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    // The tab widget covers the whole dialog.
    m_tabs->setGeometry(rect());
    createListTab();
    createSearchTabs();
    m_tabs->setCurrentIndex(0);
    // tabClick is not connected yet, so the cancel button of the starting tab is set here
    // directly.
    m_cancelButton = m_cancelButtons[0];

    // This runs once every tab exists, because it walks controls on all of them.
    fitControlsToText();
    // The connections are made after building, so the currentChanged signals sent while tabs were
    // added reach no handler.
    connectHandlers();
    // setRows blocks the grids' signals, so filling the grids here chooses nothing even though the
    // handlers are already connected.
    loadInscriptionTable();
    // Centring comes last, after setFixedSize, because it centres on rect().
    centreOnScreen();
}

void InscriptionReferenceWindow::createListTab()
{
    // addTab reparents the page to the tab widget, which then owns it.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("SSTab1(0)"));
    m_tabs->addTab(page, QStringLiteral("表書き一覧　"));
    m_chosenCaption = FormControls::make<QLabel>(page, QStringLiteral("Label4"),
                                                 FormControls::twips(Left, 120, 4200, 300));
    m_chosenBox = FormControls::make<QLineEdit>(page, QStringLiteral("Text2"),
                                                FormControls::twips(Left, 420, 4200, ButtonHeight));
    m_chosenBox->setReadOnly(true);
    m_chosenBox->setFont(boxFont());
    // White with black text whatever the desktop's colours.
    QPalette palette = m_chosenBox->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    m_chosenBox->setPalette(palette);
    m_listGrid = FormControls::make<InscriptionGrid>(
        page, QStringLiteral("MSFlexGrid1"),
        FormControls::twips(GridLeft, GridTop, GridWidth, ListGridHeight));
    // The grid is made before this label because the label is given the grid.
    m_listLabel
        = FormControls::label(page, QStringLiteral("Label3"), QStringLiteral("表書きを選択して下さい。(&Z)"),
                              m_listGrid, FormControls::twips(Left, 900, 4200, 300));
    createTabButtons(page, 0);
}

void InscriptionReferenceWindow::createSearchTabs()
{
    // These locals collect each search tab's controls so they can be stored in the named members
    // after the loop.
    QPushButton *search[2] = {};
    QLabel *gridLabel[2] = {};
    InscriptionGrid *grid[2] = {};
    for (int index = 0; index < 2; ++index) {
        const SearchTabDesign &design = SearchTabs[index];
        auto *page = new QWidget;
        // The pages are named SSTab1(1) and SSTab1(2), following the list page's SSTab1(0). The
        // boxes and prompts use the 0-based search index, so Text1(0) sits on tab 1.
        page->setObjectName(QStringLiteral("SSTab1(%1)").arg(index + 1));
        m_tabs->addTab(page, design.caption);
        m_searchBoxes[index] = FormControls::make<QLineEdit>(
            page, QStringLiteral("Text1(%1)").arg(index), FormControls::twips(Left, 420, 3600, ButtonHeight));
        m_searchBoxes[index]->setFont(boxFont());
        m_searchPrompts[index]
            = FormControls::label(page, QStringLiteral("Label1(%1)").arg(index), design.prompt,
                                  m_searchBoxes[index], FormControls::twips(Left, 120, 5340, 300));
        m_searchPrompts[index]->setFont(FormControls::japaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75));
        search[index] = button(page, QLatin1String(design.button),
                               FormControls::twips(3780, 420, ButtonWidth, ButtonHeight), design.buttonText);
        grid[index] = FormControls::make<InscriptionGrid>(
            page, QLatin1String(design.grid),
            FormControls::twips(GridLeft, GridTop, GridWidth, ResultGridHeight));
        gridLabel[index] = FormControls::label(page, QLatin1String(design.label), design.gridLabel,
                                               grid[index], FormControls::twips(Left, 900, 4200, 300));
        // Tab 0 holds the list, so the search tabs' buttons take index + 1.
        createTabButtons(page, index + 1);
    }
    m_keywordSearchButton = search[0];
    m_wordSearchButton = search[1];
    m_keywordResultsLabel = gridLabel[0];
    m_wordResultsLabel = gridLabel[1];
    m_keywordResults = grid[0];
    m_wordResults = grid[1];
}

void InscriptionReferenceWindow::createTabButtons(QWidget *page, int index)
{
    // Every tab has both buttons at ButtonLeft, with close above cancel. fitControlsToText later
    // widens them leftward so their right edge stays put.
    m_closeButtons[index] = button(page, QStringLiteral("Command4(%1)").arg(index),
                                   FormControls::twips(ButtonLeft, 120, ButtonWidth, ButtonHeight),
                                   QStringLiteral("閉じる(&X)"));
    m_cancelButtons[index]
        = button(page, QStringLiteral("Command8(%1)").arg(index),
                 FormControls::twips(ButtonLeft, 540, ButtonWidth, ButtonHeight), QStringLiteral("ｷｬﾝｾﾙ"));
}

void InscriptionReferenceWindow::fitControlsToText()
{
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_listLabel, m_searchPrompts[0], m_searchPrompts[1], m_keywordResultsLabel, m_wordResultsLabel,
             m_keywordSearchButton, m_wordSearchButton})
        growToFit(control);
    for (int i = 0; i < TabCount; ++i) {
        growToFit(m_closeButtons[i], true);
        growToFit(m_cancelButtons[i], true);
    }
}

void InscriptionReferenceWindow::centreOnScreen()
{
    // primaryScreen can be null when there is no screen. The window is then left where it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void InscriptionReferenceWindow::connectHandlers()
{
    connect(m_keywordSearchButton, &QPushButton::clicked, this,
            &InscriptionReferenceWindow::searchInscriptions);
    connect(m_wordSearchButton, &QPushButton::clicked, this, &InscriptionReferenceWindow::searchDescriptions);
    // Each lambda captures its own grid so that chooseInscription knows which tab's box to write.
    for (InscriptionGrid *grid : {m_listGrid, m_keywordResults, m_wordResults})
        connect(grid, &InscriptionGrid::cellEntered, this,
                [this, grid](const QString &cell) { chooseInscription(grid, cell); });
    for (int i = 0; i < TabCount; ++i) {
        // Every tab's close and cancel buttons lead to the same two handlers.
        connect(m_closeButtons[i], &QPushButton::clicked, this, &InscriptionReferenceWindow::closeClick);
        connect(m_cancelButtons[i], &QPushButton::clicked, this, &InscriptionReferenceWindow::cancelClick);
    }
    connect(m_tabs, &QTabWidget::currentChanged, this, &InscriptionReferenceWindow::tabClick);
    // A change in either search box resets both prompts and both boxes' colours.
    for (QLineEdit *box : m_searchBoxes)
        connect(box, &QLineEdit::textChanged, this, &InscriptionReferenceWindow::searchTextChange);
}

void InscriptionReferenceWindow::loadInscriptionTable()
{
    // The searches run over this kept table, not over the grids' contents.
    m_table = inscriptionTable();
    m_listGrid->setRows(referenceList(m_table));
    // The result grids stay empty until a search runs.
    m_keywordResults->setRows({});
    m_wordResults->setRows({});
}

void InscriptionReferenceWindow::searchInscriptions()
{
    // An empty keyword lists every inscription row, because an empty text is found in every
    // non-empty cell.
    m_keywordResults->setRows(mainwindow::searchInscriptions(m_table, m_searchBoxes[0]->text()));
    // Focus moves to the results so the arrow keys can pick an inscription at once.
    m_keywordResults->setFocus();
}

void InscriptionReferenceWindow::searchDescriptions()
{
    // When no description holds the word, the grid shows only the two not-found lines, whose first
    // cells are empty, so choosing them does nothing.
    m_wordResults->setRows(mainwindow::searchDescriptions(m_table, m_searchBoxes[1]->text()));
    m_wordResults->setFocus();
}

// A choice writes the inscription into the main window's box, enabled or
// not (its preview follows), and into the tab's own box.
void InscriptionReferenceWindow::chooseInscription(InscriptionGrid *grid, const QString &cell)
{
    const std::optional<QString> inscription = chosenInscription(cell);
    // Only a cell that starts with an ideographic blank yields an inscription. Description cells,
    // the count line, notes, group headers and empty rows return nothing.
    if (!inscription)
        return;
    // The main window receives the inscription first, whichever grid it came from.
    emit inscriptionChosen(*inscription);
    if (grid == m_listGrid) {
        m_chosenBox->setText(*inscription);
        m_chosenCaption->setText(ChosenCaption);
        return;
    }
    // Any grid that is neither the list nor the keyword results is the word-search grid.
    const int index = grid == m_keywordResults ? 0 : 1;
    // This setText can emit textChanged and run searchTextChange, which resets both prompts.
    // Setting the caption afterwards keeps it.
    m_searchBoxes[index]->setText(*inscription);
    m_searchPrompts[index]->setText(ChosenCaption);
}

void InscriptionReferenceWindow::closeClick()
{
    // The signal goes out before close, while the window is still open.
    emit closedKeepingTheInscription();
    close();
}

void InscriptionReferenceWindow::cancelClick()
{
    emit cancelled();
    close();
}

void InscriptionReferenceWindow::reject()
{
    // Esc goes through the current tab's cancel button, so it emits cancelled and closes the
    // window exactly as a click would.
    m_cancelButton->click();
}

void InscriptionReferenceWindow::closeEvent(QCloseEvent *event)
{
    // Every close is accepted. The close box emits none of the window's signals, so the main
    // window is left alone.
    event->accept();
}

void InscriptionReferenceWindow::tabClick(int index)
{
    // The tab index is also the index into m_cancelButtons.
    m_cancelButton = m_cancelButtons[index];
}

// The prompts lose their access keys once a box was written, typed or by a
// choice.
void InscriptionReferenceWindow::searchTextChange()
{
    // The plain prompts lack the "(&K)" and "(&W)" of the design texts, so both access keys are
    // gone from now on.
    m_searchPrompts[0]->setText(KeywordPrompt);
    m_searchPrompts[1]->setText(WordPrompt);
    const QPalette system = QApplication::palette();
    for (QLineEdit *box : m_searchBoxes) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, system.color(QPalette::Base));
        // The box's text takes the application palette's ButtonText colour, while the base takes
        // its Base colour.
        palette.setColor(QPalette::Text, system.color(QPalette::ButtonText));
        box->setPalette(palette);
    }
}

namespace {

// The main window's side of the window's notices: a choice goes into the
// inscription box; closing moves on to the name box, cancelling empties
// the inscription box and goes back to it.
void connectToMainWindow(InscriptionReferenceWindow &window, MainWindow &main)
{
    QObject::connect(&window, &InscriptionReferenceWindow::inscriptionChosen, &main,
                     &MainWindow::setInscriptionText);
    QObject::connect(&window, &InscriptionReferenceWindow::closedKeepingTheInscription, &main,
                     &MainWindow::focusNameBox);
    // Cancelling clears the main window's inscription box with an empty string before the focus
    // goes back to it.
    QObject::connect(&window, &InscriptionReferenceWindow::cancelled, &main, [&main] {
        main.setInscriptionText(QString());
        main.focusInscriptionBox();
    });
}

} // namespace

void defineInscriptionReference(WindowRegistry &windows)
{
    // The factory returns null while the main window is not loaded, and showInscriptionReference
    // then does nothing.
    windows.define<InscriptionReferenceWindow>([&windows]() -> InscriptionReferenceWindow * {
        MainWindow *main = windows.loaded<MainWindow>();
        if (!main)
            return nullptr;
        // The window is made without a parent, so it has no owner window.
        auto *window = new InscriptionReferenceWindow;
        connectToMainWindow(*window, *main);
        return window;
    });
}

void showInscriptionReference(WindowRegistry &windows)
{
    // Null means no window could be had, as when the factory finds no main window.
    InscriptionReferenceWindow *window = windows.touch<InscriptionReferenceWindow>();
    if (!window)
        return;
    if (window->isVisible()) {
        // A visible window is only brought forward, keeping its tab, boxes and results.
        bringWindowToFront(window);
        return;
    }
    // raise and activateWindow put the newly shown window on top with the focus.
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace mainwindow
