#include "settings/dialog/PrintPositionTab.h"

#include "core/CommonTexts.h"
#include "core/ProgramState.h"
#include "platform/ui/UpDown.h"
#include "settings/dialog/DialogControls.h"
#include "settings/dialog/PrintPositionRules.h"
#include "settings/dialog/SpinnerBox.h"
#include "settings/SettingsNamespace.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace settings {

namespace pp = settings::printposition;

namespace {

constexpr int SidewaysEnd = 100;
constexpr int DownwardEnd = 30;

const QString DownwardTip = QStringLiteral("＋１ポイントで下へ、－１ポイントで上へ１．７５㎜移動されます。");
const QString PrinterNote =
    QStringLiteral("すべての短冊サイズの印字位置を調整する場合は、プリンタの設定で調整します。");

// The spinner takes a value set by the tab's own steps without writing it
// into its box; only the arrows write the box.
void setQuietly(UpDown &spinner, int value)
{
    const QSignalBlocker quiet(spinner);
    spinner.setValue(value);
}

void setRangeQuietly(UpDown &spinner, int minimum, int maximum)
{
    const QSignalBlocker quiet(spinner);
    spinner.setRange(minimum, maximum);
}

} // namespace

struct PrintPositionTab::RowSpec
{
    QString frameCaption;
    QString inputCaption;
    QString currentName;
    QString inputName;
    QString spinnerName;
    QString readOutName;
    int upEnd;
    int downEnd;
    QString toolTip;
};

PrintPositionTab::PrintPositionTab(ProgramState &state, MessageBoxes &messages,
                                   std::function<void(QWidget *owner)> showPrinterSetup, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_messages(messages)
    , m_showPrinterSetup(std::move(showPrinterSetup))
{
    buildControls();
    connect(Combo9, &QComboBox::activated, this, &PrintPositionTab::sizeChosen);
    connect(Combo7, &QComboBox::activated, this, &PrintPositionTab::styleChosen);
    connect(Command5, &QPushButton::clicked, this, &PrintPositionTab::registerShifts);
    connect(Command22, &QPushButton::clicked, this, &PrintPositionTab::backToStandard);
    connect(Command18, &QPushButton::clicked, this, &PrintPositionTab::clearEntries);
    connect(Command15, &QPushButton::clicked, this, &PrintPositionTab::printerSetup);
    for (int i = 0; i < 3; ++i)
        connectRow(i);
}

// ---- controls

void PrintPositionTab::buildControls()
{
    auto *choices = new QGridLayout;
    Combo9 = new QComboBox(this);
    Combo9->setObjectName(QStringLiteral("Combo9"));
    Combo7 = new QComboBox(this);
    Combo7->setObjectName(QStringLiteral("Combo7"));
    int line = 0;
    for (auto [combo, caption] : {std::pair{Combo9, QStringLiteral("短冊サイズ(&S)")},
                                  std::pair{Combo7, QStringLiteral("名書きスタイル(&F)")}}) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        dialogcontrols::keepDesignedWidth(combo);
        auto *label = new QLabel(caption, this);
        label->setBuddy(combo);
        choices->addWidget(label, line, 0);
        choices->addWidget(combo, line, 1);
        ++line;
    }
    choices->setColumnStretch(2, 1);

    const RowSpec specs[3] = {
        {QStringLiteral("横方向の移動"), QStringLiteral("調整値入力(&Y)"), QStringLiteral("Label13"),
         QStringLiteral("Text14"), QStringLiteral("UpDown4"), QStringLiteral("Label20"), -SidewaysEnd, SidewaysEnd,
         QString()},
        {QStringLiteral("表書き　縦方向の移動　"), QStringLiteral("調整値入力(&V)"), QStringLiteral("Label14"),
         QStringLiteral("Text2"), QStringLiteral("UpDown5"), QStringLiteral("Label5"), -DownwardEnd, DownwardEnd,
         DownwardTip},
        {QStringLiteral("名書き　縦方向の移動　"), QStringLiteral("調整値入力(&Z)"), QStringLiteral("Label15"),
         QStringLiteral("Text8"), QStringLiteral("UpDown6"), QStringLiteral("Label9"), -DownwardEnd, DownwardEnd,
         DownwardTip},
    };
    RowControls made[3];
    auto *rows = new QVBoxLayout;
    for (int i = 0; i < 3; ++i)
        rows->addWidget(buildRow(specs[i], made[i]));
    const auto take = [](const RowControls &row, QLabel *&current, QLineEdit *&input, UpDown *&spinner,
                         QLabel *&readOut) {
        current = row.current;
        input = row.input;
        spinner = row.spinner;
        readOut = row.readOut;
    };
    take(made[0], Label13, Text14, UpDown4, Label20);
    take(made[1], Label14, Text2, UpDown5, Label5);
    take(made[2], Label15, Text8, UpDown6, Label9);

    auto makeButton = [this](const QString &name, const QString &caption) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setAutoDefault(false);
        return button;
    };
    Command5 = makeButton(QStringLiteral("Command5"), QStringLiteral("登　　録(&I)"));
    Command22 = makeButton(QStringLiteral("Command22"), QStringLiteral("標準に戻す(&C)"));
    Command18 = makeButton(QStringLiteral("Command18"), QStringLiteral("ｷｬﾝｾﾙ"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command5);
    buttons->addWidget(Command22);
    buttons->addWidget(Command18);

    auto *printerFrame = new QGroupBox(this);
    auto *note = new QLabel(PrinterNote, printerFrame);
    note->setWordWrap(true);
    Command15 = makeButton(QStringLiteral("Command15"), QStringLiteral("プリンタの設定(&U)"));
    Command15->setParent(printerFrame);
    auto *printerLine = new QHBoxLayout(printerFrame);
    printerLine->addWidget(note, 1);
    printerLine->addWidget(Command15);

    auto *page = new QVBoxLayout(this);
    page->addLayout(choices);
    page->addLayout(rows);
    page->addLayout(buttons);
    page->addWidget(printerFrame);
    page->addStretch(1);
}

QWidget *PrintPositionTab::buildRow(const RowSpec &spec, RowControls &made)
{
    auto *frame = new QGroupBox(spec.frameCaption, this);
    frame->setToolTip(spec.toolTip);

    made.current = new QLabel(frame);
    made.current->setObjectName(spec.currentName);
    QFont bold = made.current->font();
    bold.setBold(true);
    made.current->setFont(bold);
    made.current->setMinimumWidth(made.current->fontMetrics().horizontalAdvance(QStringLiteral("-32768")));

    made.input = new QLineEdit(frame);
    made.input->setObjectName(spec.inputName);
    made.input->setToolTip(spec.toolTip);
    made.input->setMaximumWidth(made.input->fontMetrics().horizontalAdvance(QStringLiteral("-0000000")));

    made.spinner = new UpDown(spec.upEnd, spec.downEnd, 1, 0, frame);
    made.spinner->setObjectName(spec.spinnerName);
    made.spinner->setUpArrowDecreases(true);

    made.readOut = new QLabel(frame);
    made.readOut->setObjectName(spec.readOutName);

    auto *inputLabel = new QLabel(spec.inputCaption, frame);
    inputLabel->setBuddy(made.input);

    auto *line = new QHBoxLayout(frame);
    line->addWidget(new QLabel(QStringLiteral("現在の調整値"), frame));
    line->addWidget(made.current);
    line->addSpacing(made.current->fontMetrics().height());
    line->addWidget(inputLabel);
    line->addWidget(made.input);
    line->addWidget(made.spinner);
    line->addWidget(made.readOut, 1);
    return frame;
}

PrintPositionTab::RowControls PrintPositionTab::row(int rowIndex) const
{
    switch (rowIndex) {
    case 0:
        return {Label13, Text14, UpDown4, Label20};
    case 1:
        return {Label14, Text2, UpDown5, Label5};
    default:
        return {Label15, Text8, UpDown6, Label9};
    }
}

// The box's read-out follows every change of its text, typed or stepped.
void PrintPositionTab::connectRow(int rowIndex)
{
    const RowControls controls = row(rowIndex);
    tieSpinnerToBox(controls.spinner, controls.input, this, [] {});
    connect(controls.input, &QLineEdit::textChanged, this, [this, rowIndex] { boxChanged(rowIndex); });
}

void PrintPositionTab::boxChanged(int rowIndex)
{
    static constexpr pp::ShiftRow Rows[3] = {pp::ShiftRow::Sideways, pp::ShiftRow::Heading, pp::ShiftRow::Name};
    const RowControls controls = row(rowIndex);
    if (const std::optional<QString> readOut = pp::shiftReadOut(Rows[rowIndex], controls.input->text()))
        controls.readOut->setText(*readOut);
}

// ---- lists

void PrintPositionTab::fillNameStyleList()
{
    Combo7->clear();
    Combo7->addItems(pp::styleListEntries());
    Combo7->setCurrentIndex(-1);
}

void PrintPositionTab::refillSizeList(const QStringList &names, bool allSizesFirst)
{
    Combo9->clear();
    if (allSizesFirst)
        Combo9->addItem(pp::AllSizesEntry);
    Combo9->addItems(names);
    Combo9->setCurrentIndex(-1);
    Combo9->setEditText(QString());
}

void PrintPositionTab::appendSizeName(const QString &name)
{
    const QString shown = Combo9->currentText();
    Combo9->addItem(name);
    Combo9->setEditText(shown);
}

// ---- handlers

void PrintPositionTab::emptyCurrentValues()
{
    for (int i = 0; i < 3; ++i)
        row(i).current->clear();
}

void PrintPositionTab::sizeChosen()
{
    emptyCurrentValues();
    for (int i = 0; i < 3; ++i) {
        row(i).input->setText(QStringLiteral("0"));
        setQuietly(*row(i).spinner, 0);
    }
    Combo7->setCurrentIndex(-1);
    Combo7->setEditText(QString());
    const pp::DownShiftEnds ends = pp::downShiftEnds(m_state.sizes, m_state.catalogue, Combo9->currentText());
    setRangeQuietly(*UpDown5, ends.heading, DownwardEnd);
    setRangeQuietly(*UpDown6, ends.name, DownwardEnd);
}

void PrintPositionTab::styleChosen()
{
    const QString styleText = Combo7->currentText();
    if (styleText.isEmpty())
        return;
    emptyCurrentValues();
    const std::optional<int> style = pp::styleOfText(styleText);
    const QString sizeText = Combo9->currentText();
    if (!style || *style == pp::AllStyles || sizeText == pp::AllSizesEntry)
        return;
    const int index = FindRegisteredSize(m_state.sizes, sizeText, *style, SizeNameMatch::Exact);
    if (index >= m_state.sizes.count()) {
        dialogcontrols::refuse(m_messages, commontexts::SizeNotFound + QStringLiteral("確認してください。"),
                               window());
        return;
    }
    const SizeStyleSetting &setting = m_state.sizes.at(index).style(*style);
    const int16_t values[3] = {setting.SidewaysShift, setting.HeadingDownShift, setting.NameDownShift};
    for (int i = 0; i < 3; ++i) {
        row(i).current->setText(QString::number(values[i]));
        row(i).input->setText(QString::number(values[i]));
    }
}

void PrintPositionTab::registerShifts()
{
    pp::ShiftBoxes boxes{Text14->text(), Text2->text(), Text8->text()};
    const QString styleText = Combo7->currentText();
    const pp::RegisterResult result =
        pp::registerShifts(m_state.sizes, Combo9->currentText(), styleText, boxes, m_messages, window());
    // Empty boxes among filled ones now show the 0 they counted as.
    const QString texts[3] = {boxes.sideways, boxes.heading, boxes.name};
    for (int i = 0; i < 3; ++i) {
        if (row(i).input->text() != texts[i])
            row(i).input->setText(texts[i]);
    }
    if (result != pp::RegisterResult::Stored)
        return;
    for (int i = 0; i < 3; ++i) {
        setQuietly(*row(i).spinner, 0);
        row(i).input->clear();
        row(i).current->clear();
    }
    if (Combo9->currentText() == pp::AllSizesEntry && pp::styleOfText(styleText) == pp::AllStyles && m_okButton)
        m_okButton->setFocus();
}

void PrintPositionTab::backToStandard()
{
    for (int i = 0; i < 3; ++i)
        row(i).input->setText(QStringLiteral("0"));
    registerShifts();
}

void PrintPositionTab::clearEntries()
{
    for (int i = 0; i < 3; ++i)
        row(i).input->clear();
    Combo7->setCurrentIndex(-1);
    Combo7->setEditText(QString());
    Combo9->setCurrentIndex(-1);
    Combo9->setEditText(QString());
    emptyCurrentValues();
    Combo9->setFocus();
}

void PrintPositionTab::printerSetup()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_showPrinterSetup)
        m_showPrinterSetup(window());
    QApplication::restoreOverrideCursor();
}

} // namespace settings
