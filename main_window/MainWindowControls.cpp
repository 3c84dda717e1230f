// The main window's controls, placed as designed (positions in twips).

#include "core/Copies.h"
#include "main_window/DropDownComboBox.h"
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

using platform::FontSubstitutes;
using platform::RichEdit;
using platform::UpDown;
using platform::VerticalRichTextBox;
using core::Copies;

namespace mainwindow {

namespace {

// Every design position in this file goes through here, so ScreenTwips alone decides how twips
// become pixels.
QRect twipsRect(double left, double top, double width, double height)
{
    return ScreenTwips::rect(left, top, width, height);
}

// Constructor arguments come first and the parent last, as in QLabel(text, parent). Each W must
// therefore take its parent as its final constructor argument. The parent owns the widget through
// Qt's object tree.
template <class W, class... Args>
W *make(QWidget *parent, const char *name, const QRect &geometry, Args &&...args)
{
    auto *widget = new W(std::forward<Args>(args)..., parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// The buddy makes the label's "&" mnemonic move focus to its box, so Alt+N focuses the size box.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QWidget *buddy,
                  const QRect &geometry)
{
    auto *label = make<QLabel>(parent, name, geometry, text);
    label->setBuddy(buddy);
    return label;
}

// Entry rows, one below the other.
constexpr double RowTop = 120;
// Rows are 330 twips tall with a 90-twip gap. For example, rowTop(3) = 120 + 3 × 420 = 1380.
constexpr double RowStep = 420;
constexpr double RowHeight = 330;
// The labels are wide enough for "名書きスタイル(&S)" at an 11-point desktop
// font; the boxes keep their right edge.
constexpr double LabelLeft = 3000;
// Labels span 3000 to 4980, leaving a 60-twip gap before the boxes at 5040.
constexpr double LabelWidth = 1980;
constexpr double BoxLeft = 5040;
// A wide box ends at 5040 + 4590 = 9630. The grey-ink check, the heading-extras note and the
// progress bar are sized to end at the same edge.
constexpr double WideBoxWidth = 4590;

double rowTop(int row)
{
    return RowTop + row * RowStep;
}

QRect labelRect(int row)
{
    return twipsRect(LabelLeft, rowTop(row), LabelWidth, RowHeight);
}

// A narrower box keeps its left edge at BoxLeft, so only its right edge moves in.
QRect boxRect(int row, double width = WideBoxWidth)
{
    return twipsRect(BoxLeft, rowTop(row), width, RowHeight);
}

} // namespace

// Builds every control of the window. The entry area sits inside a scroll area whose widget is
// resizable, so the area grows with the window. Controls are created in tab order, because Qt's
// default focus chain follows creation order. The menu and status bar come last, outside the area.
void MainWindow::createControls()
{
    // The scroll area takes no focus, so Tab passes straight to the entries inside it.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("mainScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    auto *area = new QWidget;
    area->setObjectName(QStringLiteral("mainArea"));
    m_scroll->setWidget(area);
    m_area = area;
    // With this filter, MainWindow::eventFilter runs frameRule on every resize of the area. The
    // area must exist before any child is laid out against it.
    area->installEventFilter(this);
    setCentralWidget(m_scroll);
    // Created in tab order: entries first, then the buttons.
    createEntryControls(area);
    createButtons(area);
    createPictureAndList(area);
    createSidePanel(area);
    createMenuAndStatusBar();
}

void MainWindow::createEntryControls(QWidget *area)
{
    m_sizeBox = make<DropDownComboBox>(area, "Combo1", boxRect(0));
    m_sizeBox->setToolTip(QStringLiteral("該当するのし紙サイズがない場合は、「詳細設定」「のし紙サイズ登録」"
                                         "で新規登録してください。　　"));
    m_sizeLabel = makeLabel(area, "Label1", QStringLiteral("短冊サイズ(&N)"), m_sizeBox, labelRect(0));

    m_inscriptionBox = make<DropDownComboBox>(area, "Combo2", boxRect(1));
    m_inscriptionBox->setToolTip(
        QStringLiteral("該当する表書きが未登録の場合は、表書きをこのﾃｷｽﾄに直接入力することができます。"));
    m_inscriptionLabel
        = makeLabel(area, "Label2", QStringLiteral("表書き(&A)"), m_inscriptionBox, labelRect(1));

    // The name-style box ends at 7440, short of the common right edge.
    m_nameStyleBox = make<DropDownComboBox>(area, "Combo3", boxRect(2, 2400));
    m_nameStyleLabel
        = makeLabel(area, "Label3", QStringLiteral("名書きスタイル(&S)"), m_nameStyleBox, labelRect(2));

    // The name box is 420 twips narrower (4170), ending at 9210. The button placed after it spans
    // 9270 to 9630, so the two keep a 60-twip gap and share the common right edge.
    m_nameBox = make<QLineEdit>(area, "Text2", boxRect(3, WideBoxWidth - 420));
    m_nameBox->setMaxLength(18);
    m_enlargedNameButton = make<QToolButton>(
        area, "Picture3", twipsRect(BoxLeft + WideBoxWidth - 360, rowTop(3), 360, RowHeight));
    m_enlargedNameButton->setIcon(
        m_enlargedNameButton->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // The button stays out of the Tab chain; it is reached by mouse only.
    m_enlargedNameButton->setFocusPolicy(Qt::NoFocus);
    m_nameLabel = makeLabel(area, "Label4", QStringLiteral("名書き(&N)"), m_nameBox, labelRect(3));

    m_fontBox = make<DropDownComboBox>(area, "Combo4", boxRect(4, 2640));
    m_fontLabel = makeLabel(area, "Label5", QStringLiteral("フォント名(&M)"), m_fontBox, labelRect(4));
    // The font box ends at 5040 + 2640 = 7680. This check starts 120 twips later and ends at 9630.
    m_greyInkBox = make<QCheckBox>(area, "Check1", twipsRect(7800, rowTop(4), 1830, RowHeight),
                                   QStringLiteral("薄墨印刷(&G)"));
    m_greyInkBox->setToolTip(QStringLiteral("薄墨で印刷する場合はチェックします。"));

    m_printerBox = make<DropDownComboBox>(area, "Combo5", boxRect(5));
    m_printerLabel = makeLabel(area, "Label8", QStringLiteral("プリンタ名(&U)"), m_printerBox, labelRect(5));

    // The copies box starts with the text "1" and is 900 twips wide. The up-down beside it starts
    // exactly at its right edge (BoxLeft + 900).
    m_copiesBox = make<QLineEdit>(area, "Text1", boxRect(6, 900), QStringLiteral("1"));
    m_copiesBox->setToolTip(Copies::BoxToolTip);
    m_copiesLabel = makeLabel(area, "Label9", QStringLiteral("印刷部数(&C)"), m_copiesBox, labelRect(6));
    m_copiesSpinner = make<UpDown>(area, "UpDown2", twipsRect(BoxLeft + 900, rowTop(6), 240, RowHeight),
                                   Copies::Minimum, Copies::Maximum, 1, Copies::Minimum);

    // The note shares row 6, to the right of the copies spinner. It stays hidden until
    // setHeadingOptions shows it.
    m_headingExtrasNote = make<QLabel>(area, "Label7", twipsRect(6300, rowTop(6), 3330, RowHeight),
                                       QStringLiteral("表書き拡張機能を印刷"));
    m_headingExtrasNote->hide();
}

void MainWindow::createButtons(QWidget *area)
{
    // The buttons sit just under the last entry row: top = 120 + 7 × 420 + 60 = 3120. Each is 1560
    // wide with 120-twip gaps: 3060, 4740 and 6420, ending at 7980.
    const double top = rowTop(7) + 60;
    m_printButton = make<QPushButton>(area, "Command7", twipsRect(3060, top, 1560, 450),
                                      QStringLiteral("印　　刷(&P)"));
    m_printButton->setToolTip(QStringLiteral("印刷を開始します。"));
    m_editButton = make<QPushButton>(area, "Command1", twipsRect(4740, top, 1560, 450),
                                     QStringLiteral("編　　集(&W)"));
    m_editButton->setToolTip(QStringLiteral("ｲﾒｰｼﾞ編集してから印刷できます。"));
    m_cancelButton
        = make<QPushButton>(area, "Command3", twipsRect(6420, top, 1560, 450), QStringLiteral("ｷｬﾝｾﾙ"));
    // Escape triggers Cancel even though the button has no mnemonic.
    m_cancelButton->setShortcut(QKeySequence(Qt::Key_Escape));

    // The second row starts at 3690, 120 twips below the first. Its two buttons are 2400 wide and
    // span 3060 to 7980, like the first row.
    const double secondTop = top + 570;
    m_headingOptionsButton = make<QPushButton>(area, "Command5", twipsRect(3060, secondTop, 2400, 450),
                                               QStringLiteral("表書き拡張(&K)"));
    m_headingOptionsButton->setToolTip(QStringLiteral("「表書きの肩書き」「表書き２行印刷」が行えます。"));
    m_nameOptionsButton = make<QPushButton>(area, "Command6", twipsRect(5580, secondTop, 2400, 450),
                                            QStringLiteral("名書き拡張(&Y)"));
    m_nameOptionsButton->setToolTip(QStringLiteral("名書きに「ふりがな」「住所」などが追加できます。"));

    // The hidden preview button starts 120 twips after the second row and ends at 9600.
    m_namePreviewButton = make<QPushButton>(area, "Command9", twipsRect(8100, secondTop, 1500, 450),
                                            QStringLiteral("編集画面の更新(&F)"));
    m_namePreviewButton->hide();

    // The progress bar starts 600 twips below the second row and spans 3060 to 9630, the full
    // width of the entries. It stays hidden until shown.
    m_progressBar = make<QProgressBar>(area, "ProgressBar1", twipsRect(3060, secondTop + 600, 6570, 255));
    m_progressBar->hide();
}

void MainWindow::createPictureAndList(QWidget *area)
{
    constexpr double width = 2865;
    constexpr double height = 5265;
    // The banner spans 60 to 2925 across and 60 to 5325 down, left of the entries.
    m_banner = make<PictureBox>(area, "Picture1", twipsRect(60, 60, width, height));
    // The heading half above, the name half below, each a view over a
    // rich-text box of this window, as wide as a strip and centred on the
    // picture. The user corrects a job in the editor, so the previews take
    // no typing.
    constexpr double boxWidthMm = 22;
    // The heading half starts at the picture's top and the name half at its middle, both in
    // millimetres.
    const double topMm[] = {0, height / 2 / ScreenTwips::TwipsPerMm};
    const char *names[] = {"RichTextBox1", "RichTextBox2"};
    VerticalRichTextBox *boxes[2] = {};
    for (int i = 0; i < 2; ++i) {
        // The rich-text box is parented to the window, not the banner. The vertical view holds it
        // by reference and is parented to the banner, so it moves with the banner.
        auto *text = new RichEdit(this);
        text->setObjectName(QString::fromLatin1(names[i]) + QStringLiteral("Text"));
        boxes[i] = new VerticalRichTextBox(*text, m_services.fonts, m_banner);
        boxes[i]->setObjectName(QLatin1String(names[i]));
        // Pixels per millimetre is derived from the same twips constants used for layout, so the
        // previews scale like the rest of the window.
        boxes[i]->setPixelsPerMm(ScreenTwips::TwipsPerMm / ScreenTwips::TwipsPerPixel);
        // The name half reaches to the picture's left edge: its first column
        // stands where the heading's does, and joint names, one column each,
        // have room to the left.
        const double rightMm = (width / ScreenTwips::TwipsPerMm + boxWidthMm) / 2;
        const double leftMm = i == 0 ? rightMm - boxWidthMm : 0;
        boxes[i]->setWidthMm(rightMm - leftMm);
        // Each half is exactly half the picture's height, so the two halves meet without overlap.
        boxes[i]->setHeightMm(height / 2 / ScreenTwips::TwipsPerMm);
        boxes[i]->setLeftMm(leftMm);
        boxes[i]->setTopMm(topMm[i]);
        boxes[i]->setFocusPolicy(Qt::NoFocus);
        boxes[i]->setToolTip(QStringLiteral("編集へ進み修正してください"));
        boxes[i]->hide();
    }
    m_headingPreviewBox = boxes[0];
    m_namePreviewBox = boxes[1];
    // The calendar is made when it is first shown (calendar()).

    m_summaryList = make<QListWidget>(area, "List1", twipsRect(120, 6240, 15015, 3735));
    QFont listFont(FontSubstitutes::resolveFamily(QStringLiteral("ＭＳ Ｐゴシック")));
    listFont.setPointSizeF(9.75);
    m_summaryList->setFont(listFont);
}

// Few users ever open the calendar, and it is the costliest control to make:
// it is made on the first showing.
QCalendarWidget *MainWindow::calendar()
{
    if (m_calendar)
        return m_calendar;
    // The calendar is parented to the area and placed at the banner's top-left corner (60, 60).
    // m_area must already be set, so this call is valid only after createControls.
    m_calendar = make<QCalendarWidget>(m_area, "MonthView1", twipsRect(60, 60, 2325, 2160));
    // A Japanese calendar without week numbers, as large as its dates need
    // under the desktop's font.
    m_calendar->setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The design size is kept unless the calendar's size hint under the current font is larger in
    // either direction.
    m_calendar->resize(m_calendar->size().expandedTo(m_calendar->sizeHint()));
    // The calendar starts hidden; showCalendar decides when it becomes visible.
    m_calendar->hide();
    return m_calendar;
}

void MainWindow::createSidePanel(QWidget *area)
{
    // The panel lies beyond the right edge of the window at its design size
    // and comes into view as the window is widened.
    m_sidePanel = make<QWidget>(area, "Picture2", twipsRect(9840, 240, 5295, 5055));
    m_sidePanelScrollBar
        = make<QScrollBar>(m_sidePanel, "FlatScrollBar1", twipsRect(0, 4800, 5295, 255), Qt::Horizontal);
    // The frames' holder starts 360 twips in. scrollSidePanel moves only this holder horizontally;
    // the scroll bar stays put.
    m_sidePanelFrames = make<QWidget>(m_sidePanel, "Frame8", twipsRect(360, 0, 4695, 4815));

    // Each frame tall enough for its rows at any font size.
    createHeadingSizeFrame()->setGeometry(twipsRect(0, 0, 2280, 2100));
    // The two size frames sit side by side with a 120-twip gap, 0–2280 and 2400–4680. The
    // placement and printer frames stack below them at full width (4680), each with a 60-twip gap.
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
    // Rows start 300 twips below the frame's top, every 330, each 300 tall, inset 120 on both
    // sides. For example, row 4 covers 1620 to 1920, inside the 2100-tall size frames.
    return make<Button>(frame, name, twipsRect(120, 300 + row * 330, widthTwips - 240, 300), text);
}

} // namespace

QGroupBox *MainWindow::createHeadingSizeFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("文字サイズ〈表書き〉"), m_sidePanelFrames);
    frame->setObjectName(QStringLiteral("frameHeadingSize"));
    m_headingStandardOption = frameRow<QRadioButton>(frame, "Option11", QStringLiteral("標準"), 0);
    m_headingLargerOption = frameRow<QRadioButton>(frame, "Option22", QStringLiteral("大きめ"), 1);
    m_headingSmallerOption = frameRow<QRadioButton>(frame, "Option33", QStringLiteral("小さめ"), 2);
    m_headingLargestOption = frameRow<QRadioButton>(frame, "OptionOB", QStringLiteral("特大"), 3);
    m_headingBoldBox = frameRow<QCheckBox>(frame, "CheckOBold", QStringLiteral("太字"), 4);
    // Radio buttons sharing this group box are auto-exclusive in Qt. Checking Standard therefore
    // leaves exactly one heading class chosen from the start.
    m_headingStandardOption->setChecked(true);
    return frame;
}

QGroupBox *MainWindow::createNameSizeFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("文字サイズ〈名書き〉"), m_sidePanelFrames);
    frame->setObjectName(QStringLiteral("frameNameSize"));
    // No class is chosen at design: the settings choose one.
    m_nameStandardOption = frameRow<QRadioButton>(frame, "Option1", QStringLiteral("標準"), 0);
    m_nameLargerOption = frameRow<QRadioButton>(frame, "Option2", QStringLiteral("大きめ"), 1);
    m_nameSmallerOption = frameRow<QRadioButton>(frame, "Option3", QStringLiteral("小さめ"), 2);
    m_nameLargestOption = frameRow<QRadioButton>(frame, "OptionNB", QStringLiteral("特大"), 3);
    m_nameBoldBox = frameRow<QCheckBox>(frame, "CheckNBold", QStringLiteral("太字"), 4);
    return frame;
}

QGroupBox *MainWindow::createPlacementFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("短冊の置く位置"), m_sidePanelFrames);
    frame->setObjectName(QStringLiteral("framePlacement"));
    m_guideRightOption
        = frameRow<QRadioButton>(frame, "Option5", QStringLiteral("用紙ガイドの右側"), 0, 4680);
    m_trayCentreOption
        = frameRow<QRadioButton>(frame, "Option4", QStringLiteral("用紙トレイの中央"), 1, 4680);
    m_guideLeftOption = frameRow<QRadioButton>(frame, "Option6", QStringLiteral("用紙ガイドの左側"), 2, 4680);
    // Placement starts on the guide-right option; its three rows end at 1260, inside the 1320-tall
    // frame.
    m_guideRightOption->setChecked(true);
    return frame;
}

QGroupBox *MainWindow::createPrinterFrame()
{
    auto *frame = new QGroupBox(QStringLiteral("プリンタの設定"), m_sidePanelFrames);
    frame->setObjectName(QStringLiteral("framePrinter"));
    // These two options are check boxes, so they are independent of each other. Rows at 300 and
    // 660 fit the 1200-tall frame.
    m_tellPaperSizeBox = make<QCheckBox>(frame, "Check3", twipsRect(120, 300, 4440, 300),
                                         QStringLiteral("プリンタへ用紙（のし紙）サイズを通知"));
    m_leaveDriverPaperBox = make<QCheckBox>(frame, "Check4", twipsRect(120, 660, 4440, 300),
                                            QStringLiteral("プリンタドライバに依存する"));
    return frame;
}

void MainWindow::createMenuAndStatusBar()
{
    m_menu = MainMenuBar::build(menuBar());

    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("sbStatusBar"));
    auto *statusPanel = new QLabel(m_statusBar);
    statusPanel->setObjectName(QStringLiteral("sbStatusBarPanel1"));
    // The stretch factor of 1 lets the single panel take the status bar's whole width.
    m_statusBar->addWidget(statusPanel, 1);
    setStatusBar(m_statusBar);
}

} // namespace mainwindow
