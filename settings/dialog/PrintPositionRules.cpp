/*
 * Holds the print-position tab's checks and arithmetic without widgets: callers pass in the size
 * table, the catalogue, the box texts and the message service. The read-out, the style mapping and
 * the spinner-end lookup only read their inputs. registerShifts checks the choices and the boxes
 * in a fixed order, converts the boxes through readBoxes and asks for confirmation when the change
 * is wide. It writes into the table only after all of that passes, so a refusal or a No leaves the
 * table unchanged.
 */
#include "settings/dialog/PrintPositionRules.h"

#include "core/CommonTexts.h"
#include "core/PaperKindCatalogue.h"
#include "core/RegisteredSizeTable.h"
#include "platform/base/VbNumbers.h"
#include "platform/ui/MessageBoxes.h"
#include "settings/controls/DialogControls.h"

#include <array>
#include <cmath>
#include <vector>

using platform::MessageBoxes;
using platform::MsgAnswer;
using platform::MsgIcon;
using platform::VbNumbers;
using core::CommonTexts;
using core::findRegisteredSize;
using core::NameStyleCount;
using core::PaperKind;
using core::PaperKindCatalogue;
using core::RegisteredSize;
using core::RegisteredSizeTable;
using core::SizeNameMatch;
using core::SizeStyleSetting;

namespace settings {

namespace {

// Millimetres per unit of a stored shift, used only by the read-out; the sideways row and the two
// downward rows have different steps.
constexpr double SidewaysStepMm = 1.41;
constexpr double DownwardStepMm = 1.75;
// The size's kind is looked for in these catalogue rows.
constexpr int FirstKindRow = 1;
constexpr int LastKindRow = 56;

const QString ChangeTitle = QStringLiteral("変更の確認");
const QString ChooseStyle = QStringLiteral("名書スタイルを選択して下さい。");
const QString ChooseSize = QStringLiteral("短冊サイズを選択して下さい。");
const QString EnterValues = QStringLiteral("調整値を入力してください。");
const QString AskAll = QStringLiteral("既存の設定が全て更新されます。よろしいですか？");
const QString AskSome = QStringLiteral("既存の設定が更新されます。よろしいですか？");
const QString CheckSizeAndStyle = QStringLiteral("短冊サイズおよび名書スタイルを確認して下さい。");

// The row names the refusal of a bad value uses: the rows' frame captions.
QString rowName(PrintPositionRules::ShiftRow row)
{
    switch (row) {
    case PrintPositionRules::ShiftRow::Sideways:
        return QStringLiteral("横方向の移動");
    case PrintPositionRules::ShiftRow::Heading:
        return QStringLiteral("表書き　縦方向の移動");
    case PrintPositionRules::ShiftRow::Name:
        return QStringLiteral("名書き　縦方向の移動");
    }
    return {};
}

// Kind names are padded with full-width blanks; both kinds of blank go.
QString trimmedRightBlanks(QString text)
{
    // Only trailing ASCII and ideographic spaces go; leading blanks stay, and an all-blank name
    // becomes empty.
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\u3000'))
        text.chop(1);
    return text;
}

struct Shifts
{
    int16_t sideways = 0;
    int16_t heading = 0;
    int16_t name = 0;
};

std::optional<Shifts> readBoxes(const PrintPositionRules::ShiftBoxes &boxes, MessageBoxes &messages,
                                QWidget *owner)
{
    // The rows are read in this fixed order, so when several boxes are bad only the first is
    // reported.
    const std::array<std::pair<PrintPositionRules::ShiftRow, const QString *>, 3> rows{
        {{PrintPositionRules::ShiftRow::Sideways, &boxes.sideways},
         {PrintPositionRules::ShiftRow::Heading, &boxes.heading},
         {PrintPositionRules::ShiftRow::Name, &boxes.name}}};
    std::array<int16_t, 3> values{};
    for (size_t i = 0; i < rows.size(); ++i) {
        // Stored as a number within 16 bits, rounded half to even.
        const std::optional<int16_t> value = VbNumbers::cintOrNothing(*rows[i].second);
        // Out of range or not a number gives nothing; e.g. "40000" in the heading box stops here
        // with a refusal naming that row, and the name box is never read.
        if (!value) {
            DialogControls::refuse(
                messages,
                QStringLiteral("「") + rowName(rows[i].first)
                    + QStringLiteral("」の調整値は、-32768から32767までの数値で入力してください。"),
                owner);
            return std::nullopt;
        }
        values[i] = *value;
    }
    return Shifts{values[0], values[1], values[2]};
}

void store(RegisteredSize &size, int style, const Shifts &shifts)
{
    SizeStyleSetting &setting = size.style(style);
    setting.sidewaysShift = shifts.sideways;
    setting.headingDownShift = shifts.heading;
    setting.nameDownShift = shifts.name;
}

bool confirmed(const QString &question, MessageBoxes &messages, QWidget *owner)
{
    return messages.askYesNo(MsgIcon::Information, ChangeTitle, question, owner) == MsgAnswer::Yes;
}

} // namespace

const QString PrintPositionRules::SizeNotFound
    = CommonTexts::SizeNotFound + QStringLiteral("確認してください。");

std::optional<QString> PrintPositionRules::shiftReadOut(ShiftRow row, const QString &text)
{
    if (!VbNumbers::isNumeric(text))
        return std::nullopt;
    const double v = VbNumbers::val(text);
    // Text reading as zero, such as "0", shows the standard text instead of a distance.
    if (v == 0.0)
        return QStringLiteral("標準");
    const bool sideways = row == ShiftRow::Sideways;
    // The distance is the value times the row's step with the sign dropped, and the sign picks the
    // direction; e.g. sideways 3 gives 4.23 to the left, heading -2 gives 3.5 upward.
    const double n = std::fabs(v * (sideways ? SidewaysStepMm : DownwardStepMm));
    QString direction;
    if (sideways)
        direction = v > 0 ? QStringLiteral("左へ") : QStringLiteral("右へ");
    else
        direction = v > 0 ? QStringLiteral("下へ") : QStringLiteral("上へ");
    return direction + QString::number(n, 'g', 15) + QStringLiteral("㎜移動");
}

QStringList PrintPositionRules::styleListEntries()
{
    return {AllStylesEntry, QStringLiteral("1行印刷"), QStringLiteral("2行印刷"), QStringLiteral("連名印刷")};
}

std::optional<int> PrintPositionRules::styleOfText(const QString &text)
{
    const qsizetype entry = styleListEntries().indexOf(text);
    if (entry < 0)
        return std::nullopt;
    // List position minus one: entry 0 gives -1 (AllStyles), entries 1 to 3 give styles 0 to 2, so
    // the all-styles entry must stay first.
    return int(entry) - 1;
}

PrintPositionRules::DownShiftEnds PrintPositionRules::downShiftEnds(const RegisteredSizeTable &sizes,
                                                                    const PaperKindCatalogue &catalogue,
                                                                    const QString &sizeText)
{
    // The size is looked up under style 0; an index not below the count means no such size.
    const int index = findRegisteredSize(sizes, sizeText, 0, SizeNameMatch::Exact);
    if (index >= sizes.count())
        return {};
    // The paper kind is read from the size's style-0 setting only.
    const QString wanted = trimmedRightBlanks(sizes.at(index).style(0).kindName);
    for (int row = FirstKindRow; row <= LastKindRow; ++row) {
        const PaperKind &kind = catalogue.row(row);
        // Empty catalogue rows are skipped, and the first row whose trimmed name matches wins.
        if (!kind.isEmpty() && trimmedRightBlanks(kind.kindName()) == wanted)
            return {-kind.headingShiftLimit, -kind.nameShiftLimit};
    }
    return {};
}

PrintPositionRules::RegisterResult PrintPositionRules::registerShifts(RegisteredSizeTable &sizes,
                                                                      const QString &sizeText,
                                                                      const QString &styleText,
                                                                      ShiftBoxes &boxes,
                                                                      MessageBoxes &messages, QWidget *owner)
{
    // The checks run style, size, then boxes; the first failure shows its message and ends the
    // call.
    const std::optional<int> style = styleOfText(styleText);
    if (!style) {
        DialogControls::refuse(messages, ChooseStyle, owner);
        return RegisterResult::Refused;
    }
    if (sizeText.isEmpty()) {
        DialogControls::refuse(messages, ChooseSize, owner);
        return RegisterResult::Refused;
    }
    if (boxes.sideways.isEmpty() && boxes.heading.isEmpty() && boxes.name.isEmpty()) {
        DialogControls::refuse(messages, EnterValues, owner);
        return RegisterResult::Refused;
    }
    // The zeros go into the caller's boxes before conversion, so they stay even if a later step
    // refuses or the user declines.
    for (QString *box : {&boxes.sideways, &boxes.heading, &boxes.name}) {
        if (box->isEmpty())
            *box = QStringLiteral("0");
    }
    const std::optional<Shifts> shifts = readBoxes(boxes, messages, owner);
    if (!shifts)
        return RegisterResult::Refused;

    const bool allSizes = sizeText == AllSizesEntry;
    const bool allStyles = *style == AllStyles;
    if (allSizes || allStyles) {
        // Both wide choices together ask the all-settings question and either one alone asks the
        // narrower one; a single size and style is stored without asking.
        if (!confirmed(allSizes && allStyles ? AskAll : AskSome, messages, owner))
            return RegisterResult::Declined;
    }
    std::vector<int> targets;
    // Every size is a target, and no lookup is made, so no registration under a particular style
    // is required.
    if (allSizes) {
        for (int i = 0; i < sizes.count(); ++i)
            targets.push_back(i);
    } else {
        // A single style requires the size to be registered under that style; for all styles the
        // check is under style 0, and each failure has its own message.
        const int index = findRegisteredSize(sizes, sizeText, allStyles ? 0 : *style, SizeNameMatch::Exact);
        if (index >= sizes.count()) {
            DialogControls::refuse(messages, allStyles ? PrintPositionRules::SizeNotFound : CheckSizeAndStyle,
                                   owner);
            return RegisterResult::Refused;
        }
        targets.push_back(index);
    }
    // E.g. one size with style 1 writes only slot 1 of that size; all sizes with all styles writes
    // every slot of every size.
    for (const int index : targets) {
        for (int s = 0; s < NameStyleCount; ++s) {
            if (allStyles || s == *style)
                store(sizes.at(index), s, *shifts);
        }
    }
    return RegisterResult::Stored;
}

} // namespace settings
