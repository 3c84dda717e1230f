/*
 * Builds the print-position tab and connects its controls to PrintPositionRules and to the size
 * table in the shared program state. Each of the three rows pairs a label for the stored value
 * with an input box, a spinner tied to that box and a millimetre read-out. A size pick resets the
 * rows and the style and sets the downward spinners' lower ends; a later style pick loads that
 * size's stored values. Registering, directly or through back-to-standard, passes the box texts to
 * registerShifts, which writes straight into the table.
 */
#include "settings/dialog/PrintPositionTab.h"

#include "core/CommonTexts.h"
#include "core/ProgramState.h"
#include "platform/ui/UpDown.h"
#include "settings/controls/DialogControls.h"
#include "settings/dialog/PrintPositionRules.h"
#include "settings/controls/SpinnerBox.h"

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

using platform::MessageBoxes;
using platform::UpDown;
using core::CommonTexts;
using core::findRegisteredSize;
using core::ProgramState;
using core::SizeNameMatch;
using core::SizeStyleSetting;

namespace settings {

namespace {

// Spinner ends are ±100 sideways and ±30 downward; sizeChosen later replaces the lower end of the
// two downward rows.
constexpr int SidewaysEnd = 100;
constexpr int DownwardEnd = 30;

const QString DownwardTip = QStringLiteral("＋１ポイントで下へ、－１ポイントで上へ１．７５㎜移動されます。");
const QString PrinterNote
    = QStringLiteral("すべての短冊サイズの印字位置を調整する場合は、プリンタの設定で調整します。");

// The spinner takes a value set by the tab's own steps without writing it
// into its box; only the arrows write the box.
void setQuietly(UpDown &spinner, int value)
{
    // The blocker silences the spinner only while this function runs.
    const QSignalBlocker quiet(spinner);
    spinner.setValue(value);
}

void setRangeQuietly(UpDown &spinner, int minimum, int maximum)
{
    // A range change is silenced the same way, so the box keeps its text.
    const QSignalBlocker quiet(spinner);
    spinner.setRange(minimum, maximum);
}

} // namespace

// One row's captions, object names, spinner ends and tooltip, read once by buildRow.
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
    // The controls must exist before the connections below name them.
    buildControls();
    // activated fires only on a user pick, so refilling or clearing the lists in code runs neither
    // handler.
    connect(m_sizeBox, &QComboBox::activated, this, &PrintPositionTab::sizeChosen);
    connect(m_styleBox, &QComboBox::activated, this, &PrintPositionTab::styleChosen);
    connect(m_registerButton, &QPushButton::clicked, this, &PrintPositionTab::registerShifts);
    connect(m_standardButton, &QPushButton::clicked, this, &PrintPositionTab::backToStandard);
    connect(m_cancelButton, &QPushButton::clicked, this, &PrintPositionTab::clearEntries);
    connect(m_printerSetupButton, &QPushButton::clicked, this, &PrintPositionTab::printerSetup);
    for (int i = 0; i < RowCount; ++i)
        connectRow(i);
}

// ---- controls

void PrintPositionTab::buildControls()
{
    auto *choices = new QGridLayout;
    m_sizeBox = new QComboBox(this);
    m_sizeBox->setObjectName(QStringLiteral("Combo9"));
    m_styleBox = new QComboBox(this);
    m_styleBox->setObjectName(QStringLiteral("Combo7"));
    int line = 0;
    for (auto [combo, caption] : {std::pair{m_sizeBox, QStringLiteral("短冊サイズ(&S)")},
                                  std::pair{m_styleBox, QStringLiteral("名書きスタイル(&F)")}}) {
        // Editable but inserting nothing: typed text is never added to the list, and the handlers
        // look up the text as shown.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        DialogControls::keepDesignedWidth(combo);
        auto *label = new QLabel(caption, this);
        label->setBuddy(combo);
        choices->addWidget(label, line, 0);
        choices->addWidget(combo, line, 1);
        ++line;
    }
    // The empty third column takes the spare width, so the boxes keep their designed width.
    choices->setColumnStretch(2, 1);

    // The entries follow the Row enum; buildRow fills m_rows in the same order, and boxChanged's
    // table must match it.
    const RowSpec specs[RowCount] = {
        {QStringLiteral("横方向の移動"), QStringLiteral("調整値入力(&Y)"), QStringLiteral("Label13"),
         QStringLiteral("Text14"), QStringLiteral("UpDown4"), QStringLiteral("Label20"), -SidewaysEnd,
         SidewaysEnd, QString()},
        {QStringLiteral("表書き　縦方向の移動　"), QStringLiteral("調整値入力(&V)"),
         QStringLiteral("Label14"), QStringLiteral("Text2"), QStringLiteral("UpDown5"),
         QStringLiteral("Label5"), -DownwardEnd, DownwardEnd, DownwardTip},
        {QStringLiteral("名書き　縦方向の移動　"), QStringLiteral("調整値入力(&Z)"),
         QStringLiteral("Label15"), QStringLiteral("Text8"), QStringLiteral("UpDown6"),
         QStringLiteral("Label9"), -DownwardEnd, DownwardEnd, DownwardTip},
    };
    auto *rows = new QVBoxLayout;
    for (int i = 0; i < RowCount; ++i)
        rows->addWidget(buildRow(specs[i], m_rows[i]));

    auto makeButton = [this](const QString &name, const QString &caption) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setAutoDefault(false);
        return button;
    };
    m_registerButton = makeButton(QStringLiteral("Command5"), QStringLiteral("登　　録(&I)"));
    m_standardButton = makeButton(QStringLiteral("Command22"), QStringLiteral("標準に戻す(&C)"));
    m_cancelButton = makeButton(QStringLiteral("Command18"), QStringLiteral("ｷｬﾝｾﾙ"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_registerButton);
    buttons->addWidget(m_standardButton);
    buttons->addWidget(m_cancelButton);

    auto *printerFrame = new QGroupBox(this);
    auto *note = new QLabel(PrinterNote, printerFrame);
    note->setWordWrap(true);
    m_printerSetupButton = makeButton(QStringLiteral("Command15"), QStringLiteral("プリンタの設定(&U)"));
    m_printerSetupButton->setParent(printerFrame);
    auto *printerLine = new QHBoxLayout(printerFrame);
    printerLine->addWidget(note, 1);
    printerLine->addWidget(m_printerSetupButton);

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
    // Wide enough for "-32768", the longest stored value.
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

// The box's read-out follows every change of its text, typed or stepped.
void PrintPositionTab::connectRow(int rowIndex)
{
    const RowControls &controls = row(rowIndex);
    // The spinner writes the box through tieSpinnerToBox; its callback is empty here, so the
    // textChanged connection below is what refreshes the read-out.
    tieSpinnerToBox(controls.spinner, controls.input, this, [] {});
    connect(controls.input, &QLineEdit::textChanged, this, [this, rowIndex] { boxChanged(rowIndex); });
}

void PrintPositionTab::boxChanged(int rowIndex)
{
    static constexpr settings::PrintPositionRules::ShiftRow Rows[RowCount]
        = {settings::PrintPositionRules::ShiftRow::Sideways, settings::PrintPositionRules::ShiftRow::Heading,
           settings::PrintPositionRules::ShiftRow::Name};
    const RowControls &controls = row(rowIndex);
    // Text that is empty or not a number leaves the read-out unchanged, e.g. after a box is
    // cleared.
    if (const std::optional<QString> readOut
        = settings::PrintPositionRules::shiftReadOut(Rows[rowIndex], controls.input->text()))
        controls.readOut->setText(*readOut);
}

// ---- lists

void PrintPositionTab::fillNameStyleList()
{
    m_styleBox->clear();
    m_styleBox->addItems(settings::PrintPositionRules::styleListEntries());
    // No entry is picked after filling, so the user must choose a style.
    m_styleBox->setCurrentIndex(-1);
}

void PrintPositionTab::refillSizeList(const QStringList &names, bool allSizesFirst)
{
    m_sizeBox->clear();
    if (allSizesFirst)
        m_sizeBox->addItem(settings::PrintPositionRules::AllSizesEntry);
    m_sizeBox->addItems(names);
    m_sizeBox->setCurrentIndex(-1);
    // The edit text is cleared too, so no stale typed name stays shown.
    m_sizeBox->setEditText(QString());
}

void PrintPositionTab::appendSizeName(const QString &name)
{
    // Adding an item can change the shown text, as when the list was empty; the saved text is put
    // back afterwards.
    const QString shown = m_sizeBox->currentText();
    m_sizeBox->addItem(name);
    m_sizeBox->setEditText(shown);
}

// ---- handlers

void PrintPositionTab::emptyCurrentValues()
{
    for (int i = 0; i < RowCount; ++i)
        row(i).current->clear();
}

void PrintPositionTab::sizeChosen()
{
    emptyCurrentValues();
    for (int i = 0; i < RowCount; ++i) {
        // Each "0" fires textChanged, so the read-outs show the standard text; the spinners are
        // set to 0 without writing the boxes.
        row(i).input->setText(QStringLiteral("0"));
        setQuietly(*row(i).spinner, 0);
    }
    // The style is reset so that a style pick must follow, and that pick is what loads the stored
    // values.
    m_styleBox->setCurrentIndex(-1);
    m_styleBox->setEditText(QString());
    const settings::PrintPositionRules::DownShiftEnds ends = settings::PrintPositionRules::downShiftEnds(
        m_state.sizes, m_state.catalogue, m_sizeBox->currentText());
    // The lower end is minus the paper kind's limit, e.g. a limit of 5 gives -5 to 30; a size that
    // is not found or not catalogued gives 0 to 30, so the spinner cannot go below 0.
    setRangeQuietly(*row(HeadingRow).spinner, ends.heading, DownwardEnd);
    setRangeQuietly(*row(NameRow).spinner, ends.name, DownwardEnd);
}

void PrintPositionTab::styleChosen()
{
    const QString styleText = m_styleBox->currentText();
    // An empty style text changes nothing, not even the stored-value labels.
    if (styleText.isEmpty())
        return;
    // Cleared before the checks, so picking every style or every size leaves the labels empty.
    emptyCurrentValues();
    const std::optional<int> style = settings::PrintPositionRules::styleOfText(styleText);
    const QString sizeText = m_sizeBox->currentText();
    if (!style || *style == settings::PrintPositionRules::AllStyles
        || sizeText == settings::PrintPositionRules::AllSizesEntry)
        return;
    // The size must be registered under the chosen style; otherwise the not-found refusal is shown
    // and the boxes keep their texts.
    const int index = findRegisteredSize(m_state.sizes, sizeText, *style, SizeNameMatch::Exact);
    if (index >= m_state.sizes.count()) {
        DialogControls::refuse(m_messages, settings::PrintPositionRules::SizeNotFound, window());
        return;
    }
    const SizeStyleSetting &setting = m_state.sizes.at(index).style(*style);
    // Read in Row order, matching the loop's row indices.
    const int16_t values[3] = {setting.sidewaysShift, setting.headingDownShift, setting.nameDownShift};
    for (int i = 0; i < RowCount; ++i) {
        row(i).current->setText(QString::number(values[i]));
        // Writing the box also refreshes the read-out through textChanged.
        row(i).input->setText(QString::number(values[i]));
    }
}

void PrintPositionTab::registerShifts()
{
    settings::PrintPositionRules::ShiftBoxes boxes{row(SidewaysRow).input->text(),
                                                   row(HeadingRow).input->text(), row(NameRow).input->text()};
    const QString styleText = m_styleBox->currentText();
    const settings::PrintPositionRules::RegisterResult result = settings::PrintPositionRules::registerShifts(
        m_state.sizes, m_sizeBox->currentText(), styleText, boxes, m_messages, window());
    // Empty boxes among filled ones now show the 0 they counted as.
    const QString texts[3] = {boxes.sideways, boxes.heading, boxes.name};
    for (int i = 0; i < RowCount; ++i) {
        if (row(i).input->text() != texts[i])
            row(i).input->setText(texts[i]);
    }
    if (result != settings::PrintPositionRules::RegisterResult::Stored)
        return;
    // After a store the rows are emptied; a cleared box gives no read-out, so each read-out keeps
    // its last text.
    for (int i = 0; i < RowCount; ++i) {
        setQuietly(*row(i).spinner, 0);
        row(i).input->clear();
        row(i).current->clear();
    }
    // Focus goes to OK only after a store into every size and every style, and only when
    // setOkButton supplied a button.
    if (m_sizeBox->currentText() == settings::PrintPositionRules::AllSizesEntry
        && settings::PrintPositionRules::styleOfText(styleText) == settings::PrintPositionRules::AllStyles
        && m_okButton)
        m_okButton->setFocus();
}

void PrintPositionTab::backToStandard()
{
    // Writes zeros into all three boxes and registers them, so the same checks and questions
    // apply; after a refusal or a No the boxes stay at "0".
    for (int i = 0; i < RowCount; ++i)
        row(i).input->setText(QStringLiteral("0"));
    registerShifts();
}

void PrintPositionTab::clearEntries()
{
    // Spinners keep their values and read-outs their texts; only the boxes, the choices and the
    // stored-value labels are emptied.
    for (int i = 0; i < RowCount; ++i)
        row(i).input->clear();
    m_styleBox->setCurrentIndex(-1);
    m_styleBox->setEditText(QString());
    m_sizeBox->setCurrentIndex(-1);
    m_sizeBox->setEditText(QString());
    emptyCurrentValues();
    m_sizeBox->setFocus();
}

void PrintPositionTab::printerSetup()
{
    // The hourglass is pushed around the printer dialog and popped once it returns; with no
    // callback it is popped at once.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_showPrinterSetup)
        m_showPrinterSetup(window());
    QApplication::restoreOverrideCursor();
}

} // namespace settings
