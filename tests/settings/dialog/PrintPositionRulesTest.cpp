// The print-position tab's read-outs, spinner ends and register cases.
#include "core/PaperKindCatalogue.h"
#include "core/RegisteredSizeTable.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "settings/dialog/PrintPositionRules.h"

#include <gtest/gtest.h>

#include <array>

using platform::MessageBoxRequest;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::ScriptedMessageBoxes;
using core::buildPaperKindCatalogue;
using core::PaperKindCatalogue;
using core::RegisteredSize;
using core::RegisteredSizeTable;
using core::SizeStyleSetting;

using namespace settings;

namespace {

const QString Small = QStringLiteral("短冊小　　　　");
const QString SheetOfThree = QStringLiteral("短冊Ｂ５／３Ｐ");
const QString Large = QStringLiteral("短冊（大）　　");
const QString AllSizesText = QStringLiteral("全ての短冊サイズ");
const QString AllStylesText = QStringLiteral("全ての名書きスタイル");
const QString OneLine = QStringLiteral("1行印刷");
const QString TwoLine = QStringLiteral("2行印刷");
const QString Joint = QStringLiteral("連名印刷");
const QString CheckTitle = QStringLiteral("入力事項の確認");
const QString ChangeTitle = QStringLiteral("変更の確認");
const QString AskAll = QStringLiteral("既存の設定が全て更新されます。よろしいですか？");
const QString AskSome = QStringLiteral("既存の設定が更新されます。よろしいですか？");
const QString SizeNotFound = QStringLiteral("選択された短冊サイズが見つかりません。確認してください。");
const QString CheckBoth = QStringLiteral("短冊サイズおよび名書スタイルを確認して下さい。");
const QString ChooseStyle = QStringLiteral("名書スタイルを選択して下さい。");
const QString ChooseSize = QStringLiteral("短冊サイズを選択して下さい。");
const QString EnterValues = QStringLiteral("調整値を入力してください。");

using Triple = std::array<int, 3>;

// Reads the three stored shifts of one size and style in the order sideways, heading, name, which
// is also the order of ShiftBoxes and of every Triple in the cases below.
Triple shiftsOf(const RegisteredSizeTable &sizes, int index, int style)
{
    const SizeStyleSetting &s = sizes.at(index).style(style);
    return {s.sidewaysShift, s.headingDownShift, s.nameDownShift};
}

// Two sizes, "御祝小" and "賞状", every shift 7 so a store shows.
RegisteredSizeTable twoSizes()
{
    RegisteredSizeTable sizes;
    sizes.append(RegisteredSize::make(Small, QStringLiteral("御祝小"), 0, 0));
    sizes.append(RegisteredSize::make(Large, QStringLiteral("賞状"), 0, 0));
    // Only the three shifts are overwritten and each style keeps its kind and size names, so a
    // cell still holding 7 after a case is one that was never written.
    for (int i = 0; i < 2; ++i)
        for (int s = 0; s < 3; ++s)
            sizes.at(i).style(s) = {sizes.at(i).style(s).kindName, sizes.at(i).style(s).sizeName, 7, 7, 7};
    return sizes;
}

} // namespace

TEST(PrintPositionReadOut, ShowsMillimetresOrKeepsTheOldText)
{
    struct Case
    {
        PrintPositionRules::ShiftRow row;
        QString text;
        std::optional<QString> shown;
    };
    // Worked numbers: a sideways unit reads as 1.41 mm (3 gives 4.23, 10 gives 14.1, 1.5 gives
    // 2.115), while a heading or name unit reads as 1.75 mm (2 gives 3.5). The sign picks the
    // direction, and zero in any spelling reads as standard. Text that is no number yields
    // nullopt, which tells the caller to keep its old read-out.
    const Case cases[] = {
        {PrintPositionRules::ShiftRow::Sideways, QStringLiteral("3"), QStringLiteral("左へ4.23㎜移動")},
        {PrintPositionRules::ShiftRow::Sideways, QStringLiteral("-1"), QStringLiteral("右へ1.41㎜移動")},
        {PrintPositionRules::ShiftRow::Sideways, QStringLiteral("1.5"), QStringLiteral("左へ2.115㎜移動")},
        {PrintPositionRules::ShiftRow::Sideways, QStringLiteral("10"), QStringLiteral("左へ14.1㎜移動")},
        {PrintPositionRules::ShiftRow::Heading, QStringLiteral("2"), QStringLiteral("下へ3.5㎜移動")},
        {PrintPositionRules::ShiftRow::Name, QStringLiteral("-1"), QStringLiteral("上へ1.75㎜移動")},
        {PrintPositionRules::ShiftRow::Sideways, QStringLiteral("0"), QStringLiteral("標準")},
        {PrintPositionRules::ShiftRow::Heading, QStringLiteral("0"), QStringLiteral("標準")},
        {PrintPositionRules::ShiftRow::Name, QStringLiteral("-0.0"), QStringLiteral("標準")},
        {PrintPositionRules::ShiftRow::Sideways, QString(), std::nullopt},
        {PrintPositionRules::ShiftRow::Heading, QStringLiteral("abc"), std::nullopt},
        {PrintPositionRules::ShiftRow::Name, QStringLiteral("-"), std::nullopt},
    };
    // Streaming the input text names the failing case, since the loop has no other label.
    for (const Case &c : cases)
        EXPECT_EQ(PrintPositionRules::shiftReadOut(c.row, c.text), c.shown) << c.text.toStdString();
}

TEST(PrintPositionStyles, EntriesAndWhatTheyName)
{
    // The first entry stands for every style, and the next three map to style indexes 0 to 2 in
    // list order.
    EXPECT_EQ(PrintPositionRules::styleListEntries(), (QStringList{AllStylesText, OneLine, TwoLine, Joint}));
    EXPECT_EQ(PrintPositionRules::styleOfText(AllStylesText), settings::PrintPositionRules::AllStyles);
    EXPECT_EQ(PrintPositionRules::styleOfText(OneLine), 0);
    EXPECT_EQ(PrintPositionRules::styleOfText(Joint), 2);
    // The main window's full-width digits and typed texts name no style.
    EXPECT_EQ(PrintPositionRules::styleOfText(QStringLiteral("１行印刷")), std::nullopt);
    // An empty text names no style at all; it is not read as the all-styles entry.
    EXPECT_EQ(PrintPositionRules::styleOfText(QString()), std::nullopt);
}

TEST(PrintPositionSpinners, UpArrowEndsFollowTheSizesKind)
{
    // The ends come from the catalogue's paper kinds, so the catalogue has to be built before any
    // lookup.
    PaperKindCatalogue catalogue;
    buildPaperKindCatalogue(catalogue);
    RegisteredSizeTable sizes;
    sizes.append(RegisteredSize::make(Small, QStringLiteral("小"), 0, 0));
    sizes.append(RegisteredSize::make(SheetOfThree, QStringLiteral("三枚"), 0, 0));
    // This kind name is absent from the catalogue. Its size is still found by name, but it gets
    // the default ends, just as the all-sizes entry does.
    sizes.append(RegisteredSize::make(QStringLiteral("無い種類　　　"), QStringLiteral("迷子"), 0, 0));

    // Only the up-arrow, negative ends differ by kind: the small kind gives -6 for the heading and
    // -16 for the name, and the sheet of three gives -3 for the name.
    EXPECT_EQ(PrintPositionRules::downShiftEnds(sizes, catalogue, QStringLiteral("小")),
              (PrintPositionRules::DownShiftEnds{-6, -16}));
    EXPECT_EQ(PrintPositionRules::downShiftEnds(sizes, catalogue, QStringLiteral("三枚")).name, -3);
    EXPECT_EQ(PrintPositionRules::downShiftEnds(sizes, catalogue, AllSizesText),
              PrintPositionRules::DownShiftEnds{});
    EXPECT_EQ(PrintPositionRules::downShiftEnds(sizes, catalogue, QStringLiteral("迷子")),
              PrintPositionRules::DownShiftEnds{});
    // Size names are compared as they stand.
    EXPECT_EQ(PrintPositionRules::downShiftEnds(sizes, catalogue, QStringLiteral(" 小")),
              PrintPositionRules::DownShiftEnds{});
}

// Each case: the two boxes, the boxes' texts, the answers; then the boxes
// asked, the result and the shifts of both sizes in all three styles.
TEST(PrintPositionRegister, FourCasesQuestionsAndMessages)
{
    // Every case starts from twoSizes(), so after[i][s] is compared with size i and style s, and a
    // Triple of 7s marks an untouched cell.
    struct Case
    {
        const char *what;
        QString size;
        QString style;
        PrintPositionRules::ShiftBoxes boxes;
        QList<MsgAnswer> answers;
        QList<MessageBoxRequest> asked;
        PrintPositionRules::RegisterResult result;
        std::array<std::array<Triple, 3>, 2> after;
    };
    const Triple seven{7, 7, 7};
    // This is what values stores: "1" and "-2" as given, and "2.5" rounded half to even to 2.
    const Triple stored{1, -2, 2};
    const std::array<Triple, 3> untouched{seven, seven, seven};
    const std::array<Triple, 3> everyStyle{stored, stored, stored};
    const PrintPositionRules::ShiftBoxes values{QStringLiteral("1"), QStringLiteral("-2"),
                                                QStringLiteral("2.5")};
    // askAll is expected only when both the size and the style are the every-entry, and askSome
    // when just one of them is. Refusals carry the Critical icon and no button argument.
    const MessageBoxRequest askAll{MsgIcon::Information, ChangeTitle, AskAll, MsgButtons::YesNo};
    const MessageBoxRequest askSome{MsgIcon::Information, ChangeTitle, AskSome, MsgButtons::YesNo};
    auto refusal = [&](const QString &text) { return MessageBoxRequest{MsgIcon::Critical, CheckTitle, text}; };
    const QString small = QStringLiteral("御祝小");

    // The cases pin the order of checks. The style is checked before the size, and a box's value
    // before any question. When every style is chosen, the size is looked up only after the
    // question. That is why an unknown size under all styles is first asked and then refused with
    // SizeNotFound, while under one style it is refused at once with CheckBoth.
    const Case cases[] = {
        {"all sizes, all styles, Yes",
         AllSizesText,
         AllStylesText,
         values,
         {MsgAnswer::Yes},
         {askAll},
         PrintPositionRules::RegisterResult::Stored,
         {everyStyle, everyStyle}},
        {"all sizes, all styles, No",
         AllSizesText,
         AllStylesText,
         values,
         {MsgAnswer::No},
         {askAll},
         PrintPositionRules::RegisterResult::Declined,
         {untouched, untouched}},
        {"all sizes, one style, Yes",
         AllSizesText,
         TwoLine,
         values,
         {MsgAnswer::Yes},
         {askSome},
         PrintPositionRules::RegisterResult::Stored,
         {{{seven, stored, seven}, {seven, stored, seven}}}},
        {"all sizes, one style, No",
         AllSizesText,
         TwoLine,
         values,
         {MsgAnswer::No},
         {askSome},
         PrintPositionRules::RegisterResult::Declined,
         {untouched, untouched}},
        {"one size, all styles, Yes",
         small,
         AllStylesText,
         values,
         {MsgAnswer::Yes},
         {askSome},
         PrintPositionRules::RegisterResult::Stored,
         {everyStyle, untouched}},
        {"one size, all styles, No",
         small,
         AllStylesText,
         values,
         {MsgAnswer::No},
         {askSome},
         PrintPositionRules::RegisterResult::Declined,
         {untouched, untouched}},
        {"one size, one style, no question",
         small,
         Joint,
         values,
         {},
         {},
         PrintPositionRules::RegisterResult::Stored,
         {{{seven, seven, stored}, untouched}}},
        {"unknown size, all styles: asked, then not found",
         QStringLiteral("無い"),
         AllStylesText,
         values,
         {MsgAnswer::Yes},
         {askSome, refusal(SizeNotFound)},
         PrintPositionRules::RegisterResult::Refused,
         {untouched, untouched}},
        {"unknown size, one style",
         QStringLiteral("無い"),
         OneLine,
         values,
         {},
         {refusal(CheckBoth)},
         PrintPositionRules::RegisterResult::Refused,
         {untouched, untouched}},
        {"no style and no size: the style is named first",
         QString(),
         QString(),
         values,
         {},
         {refusal(ChooseStyle)},
         PrintPositionRules::RegisterResult::Refused,
         {untouched, untouched}},
        {"a typed style that is no entry",
         small,
         QStringLiteral("3行印刷"),
         values,
         {},
         {refusal(ChooseStyle)},
         PrintPositionRules::RegisterResult::Refused,
         {untouched, untouched}},
        {"no size",
         QString(),
         OneLine,
         values,
         {},
         {refusal(ChooseSize)},
         PrintPositionRules::RegisterResult::Refused,
         {untouched, untouched}},
        {"three empty boxes: a second press right after a registration",
         small,
         OneLine,
         PrintPositionRules::ShiftBoxes{},
         {},
         {refusal(EnterValues)},
         PrintPositionRules::RegisterResult::Refused,
         {untouched, untouched}},
        {"a box beyond 16 bits is named",
         small,
         OneLine,
         {QStringLiteral("1"), QStringLiteral("40000"), QStringLiteral("0")},
         {},
         {refusal(QStringLiteral(
             "「表書き　縦方向の移動」の調整値は、-32768から32767までの数値で入力してください。"))},
         PrintPositionRules::RegisterResult::Refused,
         {untouched, untouched}},
        {"letters are refused before any question",
         AllSizesText,
         AllStylesText,
         {QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("0")},
         {},
         {refusal(
             QStringLiteral("「横方向の移動」の調整値は、-32768から32767までの数値で入力してください。"))},
         PrintPositionRules::RegisterResult::Refused,
         {untouched, untouched}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh sizes and message boxes for each case, so no stores or scripted answers carry over
        // from an earlier case.
        RegisteredSizeTable sizes = twoSizes();
        ScriptedMessageBoxes messages;
        messages.script(c.answers);
        // A copy is used because registerShifts may rewrite the boxes it is given, as the next
        // test shows.
        PrintPositionRules::ShiftBoxes boxes = c.boxes;
        EXPECT_EQ(PrintPositionRules::registerShifts(sizes, c.size, c.style, boxes, messages), c.result);
        // Requests must match exactly, which also proves that no question is asked in cases whose
        // answers list is empty.
        EXPECT_EQ(messages.asked(), c.asked);
        for (int i = 0; i < 2; ++i)
            for (int s = 0; s < 3; ++s)
                EXPECT_EQ(shiftsOf(sizes, i, s), c.after[i][s]) << "size " << i << " style " << s;
    }
}

TEST(PrintPositionRegister, HalvesRoundToEvenAndEmptyBoxesCountAsZero)
{
    RegisteredSizeTable sizes = twoSizes();
    ScriptedMessageBoxes messages;
    // Both halves round to even: 1.5 becomes 2 and 2.5 becomes 2. The empty heading box counts as
    // 0 and is written back as "0".
    PrintPositionRules::ShiftBoxes boxes{QStringLiteral("1.5"), QString(), QStringLiteral("2.5")};
    EXPECT_EQ(PrintPositionRules::registerShifts(sizes, QStringLiteral("賞状"), OneLine, boxes, messages),
              PrintPositionRules::RegisterResult::Stored);
    EXPECT_EQ(shiftsOf(sizes, 1, 0), (Triple{2, 0, 2}));
    EXPECT_EQ(boxes.heading, QStringLiteral("0"));

    // Declined: the empty box shows the 0 it would have stored.
    boxes = {QString(), QStringLiteral("3"), QString()};
    // No is answered, so nothing is stored, yet the empty sideways and name boxes still come back
    // holding "0".
    messages.script({MsgAnswer::No});
    EXPECT_EQ(PrintPositionRules::registerShifts(sizes, AllSizesText, AllStylesText, boxes, messages),
              PrintPositionRules::RegisterResult::Declined);
    EXPECT_EQ(
        boxes,
        (PrintPositionRules::ShiftBoxes{QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("0")}));
}
