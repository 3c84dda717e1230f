// The main window's controls, placed as designed (positions in twips).

#include "core/Copies.h"
#include "main_window/DropDownComboBox.h"
#include "main_window/MainWindowNamespace.h"
#include "main_window/MainWindow.h"
#include "main_window/PictureBox.h"
#include "main_window/ScreenTwips.h"
#include "platform/base/FontSubstitutes.h"
#include "platform/richtext/RichEdit.h"
#include "platform/ui/UpDown.h"
#include "platform/vertical/VerticalRichTextBox.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>

namespace mainwindow {

namespace {

QRect twipsRect(double left, double top, double width, double height)
{
    return screentwips::rect(left, top, width, height);
}

template <class W, class... Args>
W *make(QWidget *parent, const char *name, const QRect &geometry, Args &&...args)
{
    auto *widget = new W(std::forward<Args>(args)..., parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QWidget *buddy,
                  const QRect &geometry)
{
    auto *label = make<QLabel>(parent, name, geometry, text);
    label->setBuddy(buddy);
    return label;
}

// Entry rows, one below the other.
constexpr double RowTop = 120;
constexpr double RowStep = 420;
constexpr double RowHeight = 330;
// The labels are wide enough for "名書きスタイル(&S)" at an 11-point desktop
// font; the boxes keep their right edge.
constexpr double LabelLeft = 3000;
constexpr double LabelWidth = 1980;
constexpr double BoxLeft = 5040;
constexpr double WideBoxWidth = 4590;

double rowTop(int row)
{
    return RowTop + row * RowStep;
}

QRect labelRect(int row)
{
    return twipsRect(LabelLeft, rowTop(row), LabelWidth, RowHeight);
}

QRect boxRect(int row, double width = WideBoxWidth)
{
    return twipsRect(BoxLeft, rowTop(row), width, RowHeight);
}

} // namespace

void MainWindow::createControls()
{
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("mainScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    auto *area = new QWidget;
    area->setObjectName(QStringLiteral("mainArea"));
    m_scroll->setWidget(area);
    m_area = area;
    area->installEventFilter(this);
    setCentralWidget(m_scroll);
    // Created in tab order: entries first, then the buttons.
    createEntryControls(area);
    createButtons(area);
    createHiddenValues(area);
    createPictureAndList(area);
    createSidePanel(area);
    createMenuAndStatusBar();
}

void MainWindow::createEntryControls(QWidget *area)
{
    Combo1 = make<DropDownComboBox>(area, "Combo1", boxRect(0));
    Combo1->setToolTip(QStringLiteral("該当するのし紙サイズがない場合は、「詳細設定」「のし紙サイズ登録」"
                                      "で新規登録してください。　　"));
    Label1 = makeLabel(area, "Label1", QStringLiteral("短冊サイズ(&N)"), Combo1, labelRect(0));

    Combo2 = make<DropDownComboBox>(area, "Combo2", boxRect(1));
    Combo2->setToolTip(QStringLiteral(
        "該当する表書きが未登録の場合は、表書きをこのﾃｷｽﾄに直接入力することができます。"));
    Label2 = makeLabel(area, "Label2", QStringLiteral("表書き(&A)"), Combo2, labelRect(1));

    Combo3 = make<DropDownComboBox>(area, "Combo3", boxRect(2, 2400));
    Label3 = makeLabel(area, "Label3", QStringLiteral("名書きスタイル(&S)"), Combo3, labelRect(2));

    Text2 = make<QLineEdit>(area, "Text2", boxRect(3, WideBoxWidth - 420));
    Text2->setMaxLength(18);
    Picture3 = make<QToolButton>(area, "Picture3", twipsRect(BoxLeft + WideBoxWidth - 360, rowTop(3), 360, RowHeight));
    Picture3->setIcon(Picture3->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Picture3->setFocusPolicy(Qt::NoFocus);
    Label4 = makeLabel(area, "Label4", QStringLiteral("名書き(&N)"), Text2, labelRect(3));

    Combo4 = make<DropDownComboBox>(area, "Combo4", boxRect(4, 2640));
    Label5 = makeLabel(area, "Label5", QStringLiteral("フォント名(&M)"), Combo4, labelRect(4));
    Check1 = make<QCheckBox>(area, "Check1", twipsRect(7800, rowTop(4), 1830, RowHeight),
                             QStringLiteral("薄墨印刷(&G)"));
    Check1->setToolTip(QStringLiteral("薄墨で印刷する場合はチェックします。"));

    Combo5 = make<DropDownComboBox>(area, "Combo5", boxRect(5));
    Label8 = makeLabel(area, "Label8", QStringLiteral("プリンタ名(&U)"), Combo5, labelRect(5));

    Text1 = make<QLineEdit>(area, "Text1", boxRect(6, 900), QStringLiteral("1"));
    Text1->setToolTip(QStringLiteral("印刷部数を入力してください。"));
    Label9 = makeLabel(area, "Label9", QStringLiteral("印刷部数(&C)"), Text1, labelRect(6));
    UpDown2 = make<UpDown>(area, "UpDown2", twipsRect(BoxLeft + 900, rowTop(6), 240, RowHeight), copies::Minimum,
                           copies::Maximum, 1, copies::Minimum);

    Label7 = make<QLabel>(area, "Label7", twipsRect(6300, rowTop(6), 3330, RowHeight),
                          QStringLiteral("表書き拡張機能を印刷"));
    Label7->hide();
}

void MainWindow::createButtons(QWidget *area)
{
    const double top = rowTop(7) + 60;
    Command7 = make<QPushButton>(area, "Command7", twipsRect(3060, top, 1560, 450),
                                 QStringLiteral("印　　刷(&P)"));
    Command7->setToolTip(QStringLiteral("印刷を開始します。"));
    Command1 = make<QPushButton>(area, "Command1", twipsRect(4740, top, 1560, 450),
                                 QStringLiteral("編　　集(&W)"));
    Command1->setToolTip(QStringLiteral("ｲﾒｰｼﾞ編集してから印刷できます。"));
    Command3 = make<QPushButton>(area, "Command3", twipsRect(6420, top, 1560, 450),
                                 QStringLiteral("ｷｬﾝｾﾙ"));
    Command3->setShortcut(QKeySequence(Qt::Key_Escape));

    const double secondTop = top + 570;
    Command5 = make<QPushButton>(area, "Command5", twipsRect(3060, secondTop, 2400, 450),
                                 QStringLiteral("表書き拡張(&K)"));
    Command5->setToolTip(QStringLiteral("「表書きの肩書き」「表書き２行印刷」が行えます。"));
    Command6 = make<QPushButton>(area, "Command6", twipsRect(5580, secondTop, 2400, 450),
                                 QStringLiteral("名書き拡張(&Y)"));
    Command6->setToolTip(QStringLiteral("名書きに「ふりがな」「住所」などが追加できます。"));

    Command9 = make<QPushButton>(area, "Command9", twipsRect(8100, secondTop, 1500, 450),
                                 QStringLiteral("編集画面の更新(&F)"));
    Command9->hide();

    ProgressBar1 = make<QProgressBar>(area, "ProgressBar1", twipsRect(3060, secondTop + 600, 6570, 255));
    ProgressBar1->hide();
}

void MainWindow::createHiddenValues(QWidget *area)
{
    Text3 = make<QLineEdit>(area, "Text3", twipsRect(8100, rowTop(7), 500, RowHeight), QStringLiteral("1"));
    Text4 = make<QLineEdit>(area, "Text4", twipsRect(8600, rowTop(7), 500, RowHeight));
    Text5 = make<QLineEdit>(area, "Text5", twipsRect(9100, rowTop(7), 500, RowHeight));
    for (QLineEdit *hidden : {Text3, Text4, Text5})
        hidden->hide();
}

void MainWindow::createPictureAndList(QWidget *area)
{
    constexpr double width = 2865;
    constexpr double height = 5265;
    Picture1 = make<PictureBox>(area, "Picture1", twipsRect(60, 60, width, height));
    // The heading half above, the name half below, each a view over a
    // rich-text box of this window, as wide as a strip and centred on the
    // picture. The user corrects a job in the editor, so the previews take
    // no typing.
    using screentwips::TwipsPerMm;
    constexpr double boxWidthMm = 22;
    const double topMm[] = {0, height / 2 / TwipsPerMm};
    const char *names[] = {"RichTextBox1", "RichTextBox2"};
    VerticalRichTextBox *boxes[2] = {};
    for (int i = 0; i < 2; ++i) {
        auto *text = new RichEdit(this);
        text->setObjectName(QString::fromLatin1(names[i]) + QStringLiteral("Text"));
        boxes[i] = new VerticalRichTextBox(*text, m_services.fonts, Picture1);
        boxes[i]->setObjectName(QLatin1String(names[i]));
        boxes[i]->setPixelsPerMm(TwipsPerMm / screentwips::TwipsPerPixel);
        // The name half reaches to the picture's left edge: its first column
        // stands where the heading's does, and joint names, one column each,
        // have room to the left.
        const double rightMm = (width / TwipsPerMm + boxWidthMm) / 2;
        const double leftMm = i == 0 ? rightMm - boxWidthMm : 0;
        boxes[i]->setWidthMm(rightMm - leftMm);
        boxes[i]->setHeightMm(height / 2 / TwipsPerMm);
        boxes[i]->setLeftMm(leftMm);
        boxes[i]->setTopMm(topMm[i]);
        boxes[i]->setFocusPolicy(Qt::NoFocus);
        boxes[i]->setToolTip(QStringLiteral("編集へ進み修正してください"));
        boxes[i]->hide();
    }
    RichTextBox1 = boxes[0];
    RichTextBox2 = boxes[1];
    MonthView1 = make<QCalendarWidget>(area, "MonthView1", twipsRect(60, 60, 2325, 2160));
    // A Japanese calendar without week numbers, as large as its dates need
    // under the desktop's font.
    MonthView1->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthView1->resize(MonthView1->size().expandedTo(MonthView1->sizeHint()));
    MonthView1->hide();

    List1 = make<QListWidget>(area, "List1", twipsRect(120, 6240, 15015, 3735));
    QFont listFont(fonts::resolveFamily(QStringLiteral("ＭＳ Ｐゴシック")));
    listFont.setPointSizeF(9.75);
    List1->setFont(listFont);
}

void MainWindow::createSidePanel(QWidget *area)
{
    // The panel lies beyond the right edge of the window at its design size
    // and comes into view as the window is widened.
    Picture2 = make<QWidget>(area, "Picture2", twipsRect(9840, 240, 5295, 5055));
    FlatScrollBar1 = make<QScrollBar>(Picture2, "FlatScrollBar1", twipsRect(0, 4800, 5295, 255),
                                      Qt::Horizontal);
    Frame8 = make<QWidget>(Picture2, "Frame8", twipsRect(360, 0, 4695, 4815));

    // Each frame tall enough for its rows at any font size.
    createHeadingSizeFrame()->setGeometry(twipsRect(0, 0, 2280, 2100));
    createNameSizeFrame()->setGeometry(twipsRect(2400, 0, 2280, 2100));
    createPlacementFrame()->setGeometry(twipsRect(0, 2160, 4680, 1320));
    createPrinterFrame()->setGeometry(twipsRect(0, 3540, 4680, 1200));
}

namespace {

// Options of one frame, one below the other from the frame's top, as wide
// as the frame lets them be (a frame widthTwips wide), so that no caption is
// cut at any font size.
template <class Button>
Button *frameRow(QGroupBox *frame, const char *name, const QString &text, int row, double widthTwips = 2280)
{
    return make<Button>(frame, name, twipsRect(120, 300 + row * 330, widthTwips - 240, 300), text);
}

} // namespace

QGroupBox *MainWindow::createHeadingSizeFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("文字サイズ〈表書き〉"), Frame8);
    frame->setObjectName(QStringLiteral("frameHeadingSize"));
    Option11 = frameRow<QRadioButton>(frame, "Option11", QStringLiteral("標準"), 0);
    Option22 = frameRow<QRadioButton>(frame, "Option22", QStringLiteral("大きめ"), 1);
    Option33 = frameRow<QRadioButton>(frame, "Option33", QStringLiteral("小さめ"), 2);
    OptionOB = frameRow<QRadioButton>(frame, "OptionOB", QStringLiteral("特大"), 3);
    CheckOBold = frameRow<QCheckBox>(frame, "CheckOBold", QStringLiteral("太字"), 4);
    Option11->setChecked(true);
    return frame;
}

QGroupBox *MainWindow::createNameSizeFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("文字サイズ〈名書き〉"), Frame8);
    frame->setObjectName(QStringLiteral("frameNameSize"));
    // No class is chosen at design: the settings choose one.
    Option1 = frameRow<QRadioButton>(frame, "Option1", QStringLiteral("標準"), 0);
    Option2 = frameRow<QRadioButton>(frame, "Option2", QStringLiteral("大きめ"), 1);
    Option3 = frameRow<QRadioButton>(frame, "Option3", QStringLiteral("小さめ"), 2);
    OptionNB = frameRow<QRadioButton>(frame, "OptionNB", QStringLiteral("特大"), 3);
    CheckNBold = frameRow<QCheckBox>(frame, "CheckNBold", QStringLiteral("太字"), 4);
    return frame;
}

QGroupBox *MainWindow::createPlacementFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("短冊の置く位置"), Frame8);
    frame->setObjectName(QStringLiteral("framePlacement"));
    Option5 = frameRow<QRadioButton>(frame, "Option5", QStringLiteral("用紙ガイドの右側"), 0, 4680);
    Option4 = frameRow<QRadioButton>(frame, "Option4", QStringLiteral("用紙トレイの中央"), 1, 4680);
    Option6 = frameRow<QRadioButton>(frame, "Option6", QStringLiteral("用紙ガイドの左側"), 2, 4680);
    Option5->setChecked(true);
    return frame;
}

QGroupBox *MainWindow::createPrinterFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("プリンタの設定"), Frame8);
    frame->setObjectName(QStringLiteral("framePrinter"));
    Check3 = make<QCheckBox>(frame, "Check3", twipsRect(120, 300, 4440, 300),
                             QStringLiteral("プリンタへ用紙（のし紙）サイズを通知"));
    Check4 = make<QCheckBox>(frame, "Check4", twipsRect(120, 660, 4440, 300),
                             QStringLiteral("プリンタドライバに依存する"));
    return frame;
}

void MainWindow::createMenuAndStatusBar()
{
    menu = MainMenuBar::build(menuBar());
    mnuFile = menu.mnuFile;
    mnuFilePrint = menu.mnuFilePrint;
    mnuEditNew = menu.mnuEditNew;
    mnuFilePrintColor = menu.mnuFilePrintColor;
    mnuFileExit = menu.mnuFileExit;

    sbStatusBar = new QStatusBar(this);
    sbStatusBar->setObjectName(QStringLiteral("sbStatusBar"));
    auto *panel1 = new QLabel(sbStatusBar);
    panel1->setObjectName(QStringLiteral("sbStatusBarPanel1"));
    sbStatusBar->addWidget(panel1, 1);
    setStatusBar(sbStatusBar);
}

} // namespace mainwindow
