// The editor window's controls, tool bars and menus.
#include "page/frmNoshiPreView.h"

#include "core/Copies.h"
#include "page/PageNamespace.h"
#include "page/PageSurface.h"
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

namespace page {

using page::PageHalf;

namespace {

// The font box lists the printer's fonts the first time it drops down.
class FontBox : public QComboBox
{
public:
    using QComboBox::QComboBox;
    // buildToolBar2 sets this to fillFontList; if it is empty, the popup opens unchanged.
    std::function<void()> dropDown;

    // Runs dropDown before the base class opens the popup, so the list is filled by the time the
    // popup shows it.
    void showPopup() override
    {
        if (dropDown)
            dropDown();
        QComboBox::showPopup();
    }
};

// One entry of the first tool bar. caption is shown under the icon, key becomes the action's data
// and the suffix of its object name, toolTip becomes its tip, and themeIcon is looked up in the
// icon theme, with the fallback style icon used when the theme does not have it.
struct ToolButton
{
    const char16_t *caption;
    const char16_t *key;
    const char16_t *toolTip;
    const char *themeIcon;
    QStyle::StandardPixmap fallback;
};

// The entries are in tool bar order. Every key is different, so each action gets its own object
// name, and the key travels to toolBarButton as the triggered action's data.
constexpr ToolButton ToolBar1Buttons[] = {
    {u"開く　", u"開く", u"ファイルを開く", "document-open", QStyle::SP_DialogOpenButton},
    {u"保存　", u"上書き保存", u"名前を付けて保存", "document-save", QStyle::SP_DialogSaveButton},
    {u"印刷　", u"印刷", u"印刷", "document-print", QStyle::SP_FileIcon},
    {u"ｶｯﾄ　", u"切り取り", u"切り取り", "edit-cut", QStyle::SP_TrashIcon},
    {u"ｺﾋﾟｰ　", u"ｺﾋﾟｰ", u"ｺﾋﾟｰ", "edit-copy", QStyle::SP_FileDialogNewFolder},
    {u"貼付", u"貼り付け", u"貼り付け", "edit-paste", QStyle::SP_DialogApplyButton},
    {u"戻す　", u"元に戻す", u"元に戻す", "edit-undo", QStyle::SP_ArrowBack},
};

const QString SizeToolTip =
    QStringLiteral("選択した文字のフォントサイズを変更します。フォントサイズを入力してください。");
const QString OffsetToolTip = QStringLiteral("文字の位置をベースラインの移動より右へ移動させます");

} // namespace

void frmNoshiPreView::buildControls()
{
    // All the controls below are children of this client widget, which is the window's central
    // widget; its events pass through the window's own event filter.
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(m_client);
    m_client->installEventFilter(this);

    buildToolBar1();
    buildToolBar2();

    // The page surface is built on the same m_page and fonts that the window holds.
    Picture1 = new page::PageSurface(m_page, m_services.fonts, m_client);
    VScroll1 = new QScrollBar(Qt::Vertical, m_client);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    HScroll1 = new QScrollBar(Qt::Horizontal, m_client);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    for (QScrollBar *bar : {VScroll1, HScroll1}) {
        // With a range of 0 to 0 the bars have no travel; single and page steps of 1 make each
        // arrow or page click move the value by one.
        bar->setRange(0, 0);
        bar->setSingleStep(1);
        bar->setPageStep(1);
    }
    // connectControls wires up the controls made here, so it has to run after buildControls.
    buildStatusBar();
    buildMenus();
}

QLineEdit *frmNoshiPreView::makeLabelBox(const QString &name, const QString &text)
{
    // A read-only, frameless line edit without focus that looks like a label: its Base is set to
    // the Button colour so it blends into the tool bar. Its width is the text's advance plus 8
    // pixels, so a longer caption makes a wider box.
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

void frmNoshiPreView::buildToolBar1()
{
    Toolbar1 = new QToolBar(m_client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // All the buttons share one actionTriggered connection, which hands the triggered QAction, key
    // in its data, to toolBarButton.
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const ToolButton &button : ToolBar1Buttons) {
        const QIcon icon = QIcon::fromTheme(QLatin1String(button.themeIcon), style()->standardIcon(button.fallback));
        QAction *action = Toolbar1->addAction(icon, QString::fromUtf16(button.caption));
        action->setData(QString::fromUtf16(button.key));
        action->setToolTip(QString::fromUtf16(button.toolTip));
        action->setObjectName(QStringLiteral("Toolbar1_") + QString::fromUtf16(button.key));
    }
    connect(Toolbar1, &QToolBar::actionTriggered, this, &frmNoshiPreView::toolBarButton);

    // The expanding spacer pushes the baseline-offset caption, box and spinner to the tool bar's
    // right end.
    auto *spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    Toolbar1->addWidget(spacer);
    Text9 = makeLabelBox(QStringLiteral("Text9"), QStringLiteral("ベースラインの移動"));
    Text9->setToolTip(OffsetToolTip);
    Toolbar1->addWidget(Text9);
    Text5 = new QLineEdit(QStringLiteral("0"));
    Text5->setObjectName(QStringLiteral("Text5"));
    Text5->setToolTip(OffsetToolTip);
    // Wide enough for "-00000", a minus sign and five digits, plus 8 pixels.
    Text5->setFixedWidth(Text5->fontMetrics().horizontalAdvance(QStringLiteral("-00000")) + 8);
    Toolbar1->addWidget(Text5);
    // connectControls links the spinner to Text5 in one direction: each spinner change writes its
    // value into the box as text.
    UpDown2 = new UpDown(-1000, 1000, 10, 0);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    Toolbar1->addWidget(UpDown2);
}

void frmNoshiPreView::buildToolBar2()
{
    Toolbar2 = new QToolBar(m_client);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Text8 = makeLabelBox(QStringLiteral("Text8"), QStringLiteral("印刷部数"));
    Toolbar2->addWidget(Text8);
    // The copies box starts from the page model's Text1 and is sized for five digits; UpDown1
    // spans copies::Minimum to copies::Maximum.
    Text1 = new QLineEdit(m_page.Text1());
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setToolTip(QStringLiteral("印刷部数を入力してください。"));
    Text1->setFixedWidth(Text1->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 8);
    Toolbar2->addWidget(Text1);
    UpDown1 = new UpDown(copies::Minimum, copies::Maximum, 1, copies::Minimum);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    Toolbar2->addWidget(UpDown1);

    // Combo1 is the printer list: connectControls sends its activations to printerChosen.
    Combo1 = new QComboBox;
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumContentsLength(20);
    Toolbar2->addWidget(Combo1);

    auto *fontBox = new FontBox;
    fontBox->dropDown = [this] { fillFontList(); };
    Combo2 = fontBox;
    Combo2->setObjectName(QStringLiteral("Combo2"));
    // Editable so that a font name can be typed; NoInsert keeps a typed name from being added to
    // the list when Enter is pressed.
    Combo2->setEditable(true);
    Combo2->setInsertPolicy(QComboBox::NoInsert);
    Combo2->setMinimumContentsLength(16);
    Toolbar2->addWidget(Combo2);

    // The size box starts at 4 and is sized for "0000.0", four digits, a point and one decimal.
    Text7 = new QLineEdit(QStringLiteral("4"));
    Text7->setObjectName(QStringLiteral("Text7"));
    Text7->setToolTip(SizeToolTip);
    Text7->setFixedWidth(Text7->fontMetrics().horizontalAdvance(QStringLiteral("0000.0")) + 8);
    Toolbar2->addWidget(Text7);
    UpDown3 = new UpDown(4, 500, 1, 4);
    UpDown3->setObjectName(QStringLiteral("UpDown3"));
    Toolbar2->addWidget(UpDown3);

    // This button and the Edit menu's mnuUpdate both run refreshCommand.
    Command1 = new QPushButton(QStringLiteral("編集画面の更新(&U)"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Toolbar2->addWidget(Command1);
}

void frmNoshiPreView::buildStatusBar()
{
    StatusBar1 = new QStatusBar(m_client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // Three sunken panels: the first gets stretch 1 and takes the spare width, and the other two
    // keep their natural size. As permanent widgets they are not covered by temporary status
    // messages.
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel;
        m_panels[i]->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i + 1));
        m_panels[i]->setFrameShape(QFrame::Panel);
        m_panels[i]->setFrameShadow(QFrame::Sunken);
        StatusBar1->addPermanentWidget(m_panels[i], i == 0 ? 1 : 0);
    }
}

QAction *frmNoshiPreView::addCommand(QMenu *menu, const QString &name, const QString &caption,
                                     std::function<void()> run, const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    // An empty key sequence means the command gets no shortcut.
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    // run is moved into the lambda, which ignores the checked flag that triggered carries.
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    return action;
}

void frmNoshiPreView::buildMenus()
{
    buildFileMenu();
    buildEditMenu();
    // The menus appear in the order they are added: File, Edit, View, Format, Help.
    QMenu *view = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    view->setObjectName(QStringLiteral("mnuView"));
    mnuViewStatusBar = view->addAction(QStringLiteral("ｽﾃｰﾀｽ ﾊﾞｰ(&B)"));
    mnuViewStatusBar->setObjectName(QStringLiteral("mnuViewStatusBar"));
    mnuViewStatusBar->setCheckable(true);
    // The action is checked before toggled is connected, so setting the initial state does not run
    // statusBarToggled.
    mnuViewStatusBar->setChecked(true);
    connect(mnuViewStatusBar, &QAction::toggled, this, &frmNoshiPreView::statusBarToggled);
    buildFormatMenu();
    buildHelpMenu();
}

void frmNoshiPreView::buildFileMenu()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    file->setObjectName(QStringLiteral("mnuFile"));
    // Each command is a lambda on this window; the file commands call m_files or the window's own
    // handlers.
    addCommand(file, QStringLiteral("mnuFileOpen"), QStringLiteral("名書きﾌｧｲﾙを開く(&O)..."),
               [this] { m_files.openNameFile(); }, QKeySequence(Qt::CTRL | Qt::Key_O));
    addCommand(file, QStringLiteral("mnuFileSaveAs"), QStringLiteral("名前を付けて保存(&A)..."),
               [this] { m_files.saveNameFile(); }, QKeySequence(Qt::CTRL | Qt::Key_A));
    file->addSeparator();
    addCommand(file, QStringLiteral("mnuFilePrint"), QStringLiteral("印刷(&P)..."), [this] { printCommand(); },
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

void frmNoshiPreView::buildEditMenu()
{
    QMenu *edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    addCommand(edit, QStringLiteral("mnuEditUndo"), QStringLiteral("元に戻す(&U)"), [this] { undoCommand(); });
    edit->addSeparator();
    addCommand(edit, QStringLiteral("mnuEditCut"), QStringLiteral("切り取り(&T)"), [this] { cutCommand(); },
               QKeySequence(Qt::CTRL | Qt::Key_X));
    addCommand(edit, QStringLiteral("mnuEditCopy"), QStringLiteral("ｺﾋﾟｰ(&C)"), [this] { copyCommand(); },
               QKeySequence(Qt::CTRL | Qt::Key_C));
    addCommand(edit, QStringLiteral("mnuEditPaste"), QStringLiteral("貼り付け(&P)"), [this] { pasteCommand(); },
               QKeySequence(Qt::CTRL | Qt::Key_V));
    edit->addSeparator();
    addCommand(edit, QStringLiteral("mnuUpdate"), QStringLiteral("編集画面の更新(&N)"), [this] { refreshCommand(); });
}

void frmNoshiPreView::buildFormatMenu()
{
    QMenu *format = menuBar()->addMenu(QStringLiteral("書式(&O)"));
    format->setObjectName(QStringLiteral("mnuFormat"));
    QMenu *face = format->addMenu(QStringLiteral("書体の変更(&C)"));
    face->setObjectName(QStringLiteral("mnuFace"));
    addCommand(face, QStringLiteral("mnuFont"), QStringLiteral("ﾌｫﾝﾄの変更(&C)"), [this] { fontDialogCommand(); });
    face->addSeparator();
    addCommand(face, QStringLiteral("mnuBold"), QStringLiteral("太字(&B)"), [this] { boldCommand(); });
    addCommand(face, QStringLiteral("mnuItalic"), QStringLiteral("斜体(&I)"), [this] { italicCommand(); });
    addCommand(face, QStringLiteral("mnuUnderline"), QStringLiteral("下線(&U)"), [this] { underlineCommand(); });
    addCommand(face, QStringLiteral("mnuStrikeThru"), QStringLiteral("取消(&S)"), [this] { strikeThruCommand(); });
    face->addSeparator();
    addCommand(face, QStringLiteral("mnuStandard"), QStringLiteral("標準(&R)"), [this] { standardCommand(); });
    format->addSeparator();
    addCommand(format, QStringLiteral("mnuColor"), QStringLiteral("文字色の変更(&F)"), [this] { colorDialogCommand(); });
    addCommand(format, QStringLiteral("mnuGrayInk"), QStringLiteral("薄墨に変更(&U)"), [this] { grayInkCommand(); });
    format->addSeparator();
    addCommand(format, QStringLiteral("mnuFontSize"), QStringLiteral("ﾌｫﾝﾄｻｲｽﾞの変更(&B)"), [this] { sizeCommand(); });
}

void frmNoshiPreView::buildHelpMenu()
{
    QMenu *help = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addCommand(help, QStringLiteral("mnuHelpContents"), QStringLiteral("目次＆ｷｰﾜｰﾄﾞ(&C)"), [this] { helpContents(); });
    help->addSeparator();
    addCommand(help, QStringLiteral("mnuHelpHints"), QStringLiteral("編集のﾋﾝﾄ(&H)"), [this] { editingHints(); });
    help->addSeparator();
    addCommand(help, QStringLiteral("mnuHelpAbout"), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)"), [this] { aboutBox(); });
}

void frmNoshiPreView::connectControls()
{
    // activated is emitted only when the user picks an entry, so a programmatic index change never
    // reaches printerChosen or fontChosen.
    connect(Combo1, &QComboBox::activated, this, &frmNoshiPreView::printerChosen);
    connect(Combo2, &QComboBox::activated, this, &frmNoshiPreView::fontChosen);
    connect(Command1, &QPushButton::clicked, this, &frmNoshiPreView::refreshCommand);
    connect(Text1, &QLineEdit::textChanged, this, &frmNoshiPreView::copiesBoxChanged);
    connect(UpDown1, &UpDown::changed, this, &frmNoshiPreView::copiesSpinnerChanged);
    connect(Text7, &QLineEdit::textChanged, this, &frmNoshiPreView::sizeBoxChanged);
    // Spinners feed their boxes as text, so a spinner change and typing both end in the box's
    // textChanged handler. Example: UpDown3 reaching 12 writes "12" into Text7, which runs
    // sizeBoxChanged.
    connect(UpDown3, &UpDown::changed, this, [this](int value) { Text7->setText(QString::number(value)); });
    connect(Text5, &QLineEdit::textChanged, this, &frmNoshiPreView::offsetBoxChanged);
    connect(UpDown2, &UpDown::changed, this, [this](int value) { Text5->setText(QString::number(value)); });
    connect(HScroll1, &QScrollBar::valueChanged, this, &frmNoshiPreView::horizontalScroll);
    connect(VScroll1, &QScrollBar::valueChanged, this, &frmNoshiPreView::verticalScroll);
    for (PageHalf half : {PageHalf::Heading, PageHalf::Name})
        connect(Picture1->view(half), &VerticalRichTextBox::clicked, this, [this, half] { halfClicked(half); });
    // Every editorStateChanged signal the page model emits is passed on to showEditorState.
    connect(&m_page, &page::PageModel::editorStateChanged, this, &frmNoshiPreView::showEditorState);
    connect(&m_clock, &QTimer::timeout, this, &frmNoshiPreView::showClock);
}

} // namespace page
