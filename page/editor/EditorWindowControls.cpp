// The editor window's controls, tool bars and menus.
#include "page/editor/EditorWindow.h"

#include "core/CommonTexts.h"
#include "core/Copies.h"
#include "page/editor/PageSurface.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/UpDown.h"
#include "platform/vertical/VerticalRichTextBox.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

using core::CommonTexts;
using core::Copies;
using platform::MsgIcon;
using platform::UpDown;
using platform::VerticalRichTextBox;

namespace page {

using page::PageHalf;

namespace {

// The font box lists the printer's fonts the first time it drops down.
class FontBox : public QComboBox
{
public:
    using QComboBox::QComboBox;
    // Called before every drop-down, ahead of the list opening; left empty, the list stays as it
    // is. buildFormatBar points it at fillFontList.
    std::function<void()> dropDown;

    // The hook runs before QComboBox::showPopup so the items it puts in are already there when the
    // popup is sized and shown; run afterwards, the old list would open.
    void showPopup() override
    {
        if (dropDown)
            dropDown();
        QComboBox::showPopup();
    }
};

// One command-bar button as static data. The UTF-16 literals become QStrings in buildCommandBar.
// The key is stored as the action's data and is what toolBarButton compares against.
struct ToolButton
{
    const char16_t *caption;
    const char16_t *key;
    const char16_t *toolTip;
    const char *themeIcon;
    QStyle::StandardPixmap fallback;
};

// The order here is the buttons' left-to-right order on the bar. Each key must equal one of the
// strings toolBarButton tests, character for character; a key with no match gives a button that
// does nothing. The fallback pixmap is used when the icon theme has no icon of that name.
constexpr ToolButton CommandBarButtons[] = {
    {u"開く　", u"開く", u"ファイルを開く", "document-open", QStyle::SP_DialogOpenButton},
    {u"保存　", u"上書き保存", u"名前を付けて保存", "document-save", QStyle::SP_DialogSaveButton},
    {u"印刷　", u"印刷", u"印刷", "document-print", QStyle::SP_FileIcon},
    {u"ｶｯﾄ　", u"切り取り", u"切り取り", "edit-cut", QStyle::SP_TrashIcon},
    {u"ｺﾋﾟｰ　", u"ｺﾋﾟｰ", u"ｺﾋﾟｰ", "edit-copy", QStyle::SP_FileDialogNewFolder},
    {u"貼付", u"貼り付け", u"貼り付け", "edit-paste", QStyle::SP_DialogApplyButton},
    {u"戻す　", u"元に戻す", u"元に戻す", "edit-undo", QStyle::SP_ArrowBack},
};

const QString SizeToolTip
    = QStringLiteral("選択した文字のフォントサイズを変更します。フォントサイズを入力してください。");
// Shared by the offset caption and the offset box, so hovering either shows the same hint.
const QString OffsetToolTip = QStringLiteral("文字の位置をベースラインの移動より右へ移動させます");

} // namespace

// Builds the client area, then puts every control inside it. None of them is in a Qt layout:
// layoutWindow places each one by hand in millimetres converted to pixels. So m_client must exist
// first and be a parent to the rest.
void EditorWindow::buildControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(m_client);
    // eventFilter passes each resize of the client area on to layoutWindow; without this the bars,
    // the surface and the scroll bars would keep their old places when the window changes size.
    m_client->installEventFilter(this);

    buildCommandBar();
    buildFormatBar();

    m_surface = new page::PageSurface(m_page, m_services.fonts, m_client);
    m_verticalScroll = new QScrollBar(Qt::Vertical, m_client);
    m_verticalScroll->setObjectName(QStringLiteral("VScroll1"));
    m_horizontalScroll = new QScrollBar(Qt::Horizontal, m_client);
    m_horizontalScroll->setObjectName(QStringLiteral("HScroll1"));
    // Both bars start empty with steps of 1. layoutWindow replaces the range each time, but the
    // steps only when range() gives one of at least 1. For a range of 8 mm, 8 / 10 is 0, so the
    // steps stay 1; for 25 mm they become 2.
    for (QScrollBar *bar : {m_verticalScroll, m_horizontalScroll}) {
        bar->setRange(0, 0);
        bar->setSingleStep(1);
        bar->setPageStep(1);
    }
    buildStatusBar();
    buildMenus();
}

// A read-only line edit made to look like a label. Its base is painted in the button colour and it
// takes no focus, so Tab skips it. Its width fits its text plus 8 px. It has no parent until a
// tool bar's addWidget takes it.
QLineEdit *EditorWindow::makeLabelBox(const QString &name, const QString &text)
{
    auto *box = new QLineEdit(text);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFrame(false);
    box->setFocusPolicy(Qt::NoFocus);
    box->setBackgroundRole(QPalette::Button);
    QPalette face = box->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    box->setPalette(face);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(text) + 8);
    return box;
}

// Each action carries its key as data and gets the object name "Toolbar1_" plus the key. The
// expanding spacer, added after the seven actions, pushes the offset caption, box and spinner to
// the bar's right end.
void EditorWindow::buildCommandBar()
{
    m_commandBar = new QToolBar(m_client);
    m_commandBar->setObjectName(QStringLiteral("Toolbar1"));
    m_commandBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const ToolButton &button : CommandBarButtons) {
        const QIcon icon
            = QIcon::fromTheme(QLatin1String(button.themeIcon), style()->standardIcon(button.fallback));
        QAction *action = m_commandBar->addAction(icon, QString::fromUtf16(button.caption));
        action->setData(QString::fromUtf16(button.key));
        action->setToolTip(QString::fromUtf16(button.toolTip));
        action->setObjectName(QStringLiteral("Toolbar1_") + QString::fromUtf16(button.key));
    }
    // One slot serves all seven buttons and picks the command by the action's data, not by its
    // caption.
    connect(m_commandBar, &QToolBar::actionTriggered, this, &EditorWindow::toolBarButton);

    auto *spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_commandBar->addWidget(spacer);
    m_offsetCaption = makeLabelBox(QStringLiteral("Text9"), QStringLiteral("ベースラインの移動"));
    m_offsetCaption->setToolTip(OffsetToolTip);
    m_commandBar->addWidget(m_offsetCaption);
    m_offsetBox = new QLineEdit(QStringLiteral("0"));
    m_offsetBox->setObjectName(QStringLiteral("Text5"));
    m_offsetBox->setToolTip(OffsetToolTip);
    // The width leaves room for a minus sign and five digits, plus 8 px.
    m_offsetBox->setFixedWidth(m_offsetBox->fontMetrics().horizontalAdvance(QStringLiteral("-00000")) + 8);
    m_commandBar->addWidget(m_offsetBox);
    m_offsetSpinner = new UpDown(-1000, 1000, 10, 0);
    m_offsetSpinner->setObjectName(QStringLiteral("UpDown2"));
    m_commandBar->addWidget(m_offsetSpinner);
}

// The copies box starts with the page model's copies text. This is set before connectControls, so
// copiesBoxChanged does not run for it. The printer box stays empty until loadStep calls
// fillPrinterBox.
void EditorWindow::buildFormatBar()
{
    m_formatBar = new QToolBar(m_client);
    m_formatBar->setObjectName(QStringLiteral("Toolbar2"));
    m_copiesCaption = makeLabelBox(QStringLiteral("Text8"), QStringLiteral("印刷部数"));
    m_formatBar->addWidget(m_copiesCaption);
    m_copiesBox = new QLineEdit(m_page.copiesText());
    m_copiesBox->setObjectName(QStringLiteral("Text1"));
    m_copiesBox->setToolTip(Copies::BoxToolTip);
    m_copiesBox->setFixedWidth(m_copiesBox->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 8);
    m_formatBar->addWidget(m_copiesBox);
    m_copiesSpinner = new UpDown(Copies::Minimum, Copies::Maximum, 1, Copies::Minimum);
    m_copiesSpinner->setObjectName(QStringLiteral("UpDown1"));
    m_formatBar->addWidget(m_copiesSpinner);

    m_printerBox = new QComboBox;
    m_printerBox->setObjectName(QStringLiteral("Combo1"));
    m_printerBox->setMinimumContentsLength(20);
    m_formatBar->addWidget(m_printerBox);

    auto *fontBox = new FontBox;
    // The list is filled when it is asked for, not while the window is built. The lambda captures
    // this; the box lives inside the window's tool bar and so cannot outlive it.
    fontBox->dropDown = [this] { fillFontList(); };
    m_fontBox = fontBox;
    m_fontBox->setObjectName(QStringLiteral("Combo2"));
    m_fontBox->setEditable(true);
    // A font name the user types is not added to the list; fontChosen runs on the box's activated
    // signal.
    m_fontBox->setInsertPolicy(QComboBox::NoInsert);
    m_fontBox->setMinimumContentsLength(16);
    m_formatBar->addWidget(m_fontBox);

    m_sizeBox = new QLineEdit(QStringLiteral("4"));
    m_sizeBox->setObjectName(QStringLiteral("Text7"));
    m_sizeBox->setToolTip(SizeToolTip);
    m_sizeBox->setFixedWidth(m_sizeBox->fontMetrics().horizontalAdvance(QStringLiteral("0000.0")) + 8);
    m_formatBar->addWidget(m_sizeBox);
    m_sizeSpinner = new UpDown(4, 500, 1, 4);
    m_sizeSpinner->setObjectName(QStringLiteral("UpDown3"));
    m_formatBar->addWidget(m_sizeSpinner);

    m_refreshButton = new QPushButton(QStringLiteral("編集画面の更新(&U)"));
    m_refreshButton->setObjectName(QStringLiteral("Command1"));
    m_formatBar->addWidget(m_refreshButton);
}

// There are three permanent panels. The first has stretch 1 and takes the spare width for the
// status text that showEditorState writes. The other two hold the date and time that showClock
// writes each second. The size grip is off because layoutWindow places this bar inside the client
// area, not in the window's corner.
void EditorWindow::buildStatusBar()
{
    m_statusBar = new QStatusBar(m_client);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel;
        m_panels[i]->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i + 1));
        m_panels[i]->setFrameShape(QFrame::Panel);
        m_panels[i]->setFrameShadow(QFrame::Sunken);
        m_statusBar->addPermanentWidget(m_panels[i], i == 0 ? 1 : 0);
    }
}

// Gives the menu action an object name so it can be found and driven like the design's control. It
// sets a shortcut only when one is given. The callable is moved into the connected lambda, which
// owns it from then on.
QAction *EditorWindow::addCommand(QMenu *menu, const QString &name, const QString &caption,
                                  std::function<void()> run, const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return action;
}

// The order of the calls is the order of the menus on the menu bar: file, edit, view, format,
// help.
void EditorWindow::buildMenus()
{
    buildFileMenu();
    buildEditMenu();
    QMenu *view = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    view->setObjectName(QStringLiteral("mnuView"));
    m_statusBarCommand = view->addAction(QStringLiteral("ｽﾃｰﾀｽ ﾊﾞｰ(&B)"));
    m_statusBarCommand->setObjectName(QStringLiteral("mnuViewStatusBar"));
    m_statusBarCommand->setCheckable(true);
    // Checked before the connect below, so statusBarToggled does not run during the build; the
    // check matches the status bar, which is shown from the start.
    m_statusBarCommand->setChecked(true);
    connect(m_statusBarCommand, &QAction::toggled, this, &EditorWindow::statusBarToggled);
    buildFormatMenu();
    buildHelpMenu();
}

void EditorWindow::buildFileMenu()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    addCommand(
        file, QStringLiteral("mnuFileOpen"), QStringLiteral("名書きﾌｧｲﾙを開く(&O)..."),
        [this] { m_files.openNameFile(); }, QKeySequence(Qt::CTRL | Qt::Key_O));
    addCommand(
        file, QStringLiteral("mnuFileSaveAs"), QStringLiteral("名前を付けて保存(&A)..."),
        [this] { m_files.saveNameFile(); }, QKeySequence(Qt::CTRL | Qt::Key_A));
    file->addSeparator();
    addCommand(
        file, QStringLiteral("mnuFilePrint"), QStringLiteral("印刷(&P)..."), [this] { printCommand(); },
        QKeySequence(Qt::CTRL | Qt::Key_P));
    addCommand(file, QStringLiteral("mnuPrinterSetup"), QStringLiteral("プリンタの設定(&U)"),
               [this] { printerSetup(); });
    file->addSeparator();
    addCommand(file, QStringLiteral("mnuOfileOpen"), QStringLiteral("表書きﾌｧｲﾙを開く(&O)"),
               [this] { m_files.openHeadingFile(); });
    addCommand(file, QStringLiteral("mnuOfileSave"), QStringLiteral("表書きの保存(&S)"),
               [this] { m_files.saveHeadingFile(); });
    file->addSeparator();
    addCommand(file, QStringLiteral("mnuFileExit"), QStringLiteral("閉じる(&X)"), [this] { closeCommand(); });
}

void EditorWindow::buildEditMenu()
{
    QMenu *edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    addCommand(edit, QStringLiteral("mnuEditUndo"), QStringLiteral("元に戻す(&U)"),
               [this] { undoCommand(); });
    edit->addSeparator();
    addCommand(
        edit, QStringLiteral("mnuEditCut"), QStringLiteral("切り取り(&T)"), [this] { cutCommand(); },
        QKeySequence(Qt::CTRL | Qt::Key_X));
    addCommand(
        edit, QStringLiteral("mnuEditCopy"), QStringLiteral("ｺﾋﾟｰ(&C)"), [this] { copyCommand(); },
        QKeySequence(Qt::CTRL | Qt::Key_C));
    addCommand(
        edit, QStringLiteral("mnuEditPaste"), QStringLiteral("貼り付け(&P)"), [this] { pasteCommand(); },
        QKeySequence(Qt::CTRL | Qt::Key_V));
    edit->addSeparator();
    addCommand(edit, QStringLiteral("mnuUpdate"), QStringLiteral("編集画面の更新(&N)"),
               [this] { refreshCommand(); });
}

void EditorWindow::buildFormatMenu()
{
    QMenu *format = menuBar()->addMenu(QStringLiteral("書式(&O)"));
    format->setObjectName(QStringLiteral("mnuFormat"));
    QMenu *face = format->addMenu(QStringLiteral("書体の変更(&C)"));
    face->setObjectName(QStringLiteral("mnuFace"));
    addCommand(face, QStringLiteral("mnuFont"), QStringLiteral("ﾌｫﾝﾄの変更(&C)"),
               [this] { fontDialogCommand(); });
    face->addSeparator();
    addCommand(face, QStringLiteral("mnuBold"), QStringLiteral("太字(&B)"), [this] { boldCommand(); });
    addCommand(face, QStringLiteral("mnuItalic"), QStringLiteral("斜体(&I)"), [this] { italicCommand(); });
    addCommand(face, QStringLiteral("mnuUnderline"), QStringLiteral("下線(&U)"),
               [this] { underlineCommand(); });
    addCommand(face, QStringLiteral("mnuStrikeThru"), QStringLiteral("取消(&S)"),
               [this] { strikeThruCommand(); });
    face->addSeparator();
    addCommand(face, QStringLiteral("mnuStandard"), QStringLiteral("標準(&R)"),
               [this] { standardCommand(); });
    format->addSeparator();
    addCommand(format, QStringLiteral("mnuColor"), QStringLiteral("文字色の変更(&F)"),
               [this] { colorDialogCommand(); });
    addCommand(format, QStringLiteral("mnuGrayInk"), QStringLiteral("薄墨に変更(&U)"),
               [this] { grayInkCommand(); });
    format->addSeparator();
    addCommand(format, QStringLiteral("mnuFontSize"), QStringLiteral("ﾌｫﾝﾄｻｲｽﾞの変更(&B)"),
               [this] { sizeCommand(); });
}

void EditorWindow::buildHelpMenu()
{
    QMenu *help = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addCommand(help, QStringLiteral("mnuHelpContents"), QStringLiteral("目次＆ｷｰﾜｰﾄﾞ(&C)"),
               [this] { helpContents(); });
    help->addSeparator();
    addCommand(help, QStringLiteral("mnuHelpHints"), QStringLiteral("編集のﾋﾝﾄ(&H)"),
               [this] { editingHints(); });
    help->addSeparator();
    addCommand(help, QStringLiteral("mnuHelpAbout"), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)"),
               [this] { aboutBox(); });
}

// The printer and font boxes react to activated, which only a user's choice emits. The index
// changes made in fillPrinterBox and activation therefore never select a printer or a font.
void EditorWindow::connectControls()
{
    connect(m_printerBox, &QComboBox::activated, this, &EditorWindow::printerChosen);
    connect(m_fontBox, &QComboBox::activated, this, &EditorWindow::fontChosen);
    connect(m_refreshButton, &QPushButton::clicked, this, &EditorWindow::refreshCommand);
    connect(m_copiesBox, &QLineEdit::textChanged, this, &EditorWindow::copiesBoxChanged);
    // The spinner writes its value into the box, and that runs copiesBoxChanged. That method
    // blocks the spinner's signals while it sets the value back, so the two controls do not feed
    // each other in a loop.
    connect(m_copiesSpinner, &UpDown::changed, this, &EditorWindow::copiesSpinnerChanged);
    connect(m_sizeBox, &QLineEdit::textChanged, this, &EditorWindow::sizeBoxChanged);
    // Like the copies pair: the spinner's number goes into the size box as text, and
    // sizeBoxChanged then runs as if the user had typed it.
    connect(m_sizeSpinner, &UpDown::changed, this,
            [this](int value) { m_sizeBox->setText(QString::number(value)); });
    connect(m_offsetBox, &QLineEdit::textChanged, this, &EditorWindow::offsetBoxChanged);
    connect(m_offsetSpinner, &UpDown::changed, this,
            [this](int value) { m_offsetBox->setText(QString::number(value)); });
    // A horizontal value v puts the halves and centre marks at 4 − v mm from the surface's left
    // edge (halvesLeftForScroll): 0 gives 4 mm and 3 gives 1 mm. The vertical value goes to the
    // page model unchanged.
    connect(m_horizontalScroll, &QScrollBar::valueChanged, this, &EditorWindow::horizontalScroll);
    connect(m_verticalScroll, &QScrollBar::valueChanged, this, &EditorWindow::verticalScroll);
    // Both halves are wired alike. half is captured by value, so each view's click reports its own
    // half to halfClicked.
    for (PageHalf half : {PageHalf::Heading, PageHalf::Name}) {
        connect(m_surface->view(half), &VerticalRichTextBox::clicked, this,
                [this, half] { halfClicked(half); });
        // Each half is saved as a file of its own, which must open again.
        m_page.half(half).edit().setHeldToFileLimits(true);
        // An edit the view refuses is reported in a warning box with the refusal's own wording.
        connect(m_surface->view(half), &VerticalRichTextBox::editRefused, this, [this](const QString &why) {
            m_services.messages.tell(MsgIcon::Exclamation, CommonTexts::InputCheckTitle, why, this);
        });
        connect(m_surface->view(half), &VerticalRichTextBox::picturesStandIn, this,
                [this](const QString &notice) {
                    m_services.messages.tell(MsgIcon::Information, CommonTexts::InputCheckTitle, notice,
                                             this);
                });
    }
    // Any change of the model's state refreshes the window title, the first status panel and the
    // copies box. The clock signal keeps the other two panels current, at the interval set in the
    // constructor.
    connect(&m_page, &page::PageModel::editorStateChanged, this, &EditorWindow::showEditorState);
    connect(&m_clock, &QTimer::timeout, this, &EditorWindow::showClock);
}

} // namespace page
