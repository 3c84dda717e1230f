/*
 * Checks the registration rules that work straight on the size table and the inscription list,
 * with no dialog involved: appending, removing, changing and finding sizes, the checks that refuse
 * a name or millimetre text that cannot be stored or printed, and trimming, registering, deleting
 * and suggesting inscriptions. The size tests build their tables with tableOf, so every entry
 * shares Kind and a 46 by 192 size and only the names differ. Each test makes its own table or
 * list, so nothing carries over from one test to the next.
 */
#include "core/LargestPaper.h"
#include "platform/printing/PaperSizes.h"
#include "settings/registration/InscriptionRegistration.h"
#include "settings/registration/RegistrationTexts.h"
#include "settings/registration/SizeRegistration.h"

#include <gtest/gtest.h>

#include <QSet>

namespace printing = platform::printing;
using core::InscriptionList;
using core::NameStyleCount;
using core::RegisteredSizeTable;
using core::SizeStyleSetting;

using namespace settings;

using namespace registration;

namespace {

// The kind name given to every size appended here; its trailing full-width blanks are part of the
// value and are compared exactly.
const QString Kind = QStringLiteral("短冊小　　　　");

// Appends each name in order with Kind and a 46 by 192 size; a refused append fails the calling
// test through EXPECT_TRUE rather than leaving a shorter table unnoticed.
RegisteredSizeTable tableOf(const QStringList &names)
{
    RegisteredSizeTable table;
    for (const QString &name : names)
        EXPECT_TRUE(appendRegisteredSize(table, Kind, name, QStringLiteral("46"), QStringLiteral("192")));
    return table;
}

TEST(SizeRegistration, AppendReadsMillimetresHalfToEvenAndStoresZeroForNoNumber)
{
    struct Case
    {
        const char16_t *text;
        int16_t expected;
    };
    // Each text serves as both width and height. Halves round to even: 46.5 goes down to 46 and
    // 47.5 up to 48. 40000 lies beyond int16_t's 32767 and, like an empty or non-numeric text, is
    // stored as 0, while 32767 itself is kept.
    const Case cases[] = {
        {u"46.5", 46}, {u"47.5", 48}, {u"60", 60}, {u"", 0}, {u"abc", 0}, {u"40000", 0}, {u"32767", 32767},
    };
    for (const Case &c : cases) {
        RegisteredSizeTable table;
        const QString text = QString::fromUtf16(c.text);
        // The append takes any text; refusing a text is left to refuseNewSize.
        ASSERT_TRUE(appendRegisteredSize(table, Kind, QStringLiteral("名"), text, text));
        EXPECT_EQ(table.at(0).widthMm, c.expected) << text.toStdString();
        EXPECT_EQ(table.at(0).heightMm, c.expected) << text.toStdString();
    }
}

TEST(SizeRegistration, AppendWritesEveryStyleWithZeroShiftsAndRefusesAFullTable)
{
    RegisteredSizeTable table;
    ASSERT_TRUE(
        appendRegisteredSize(table, Kind, QStringLiteral("小"), QStringLiteral("46"), QStringLiteral("192")));
    // Every name style gets the same kind and size name, and each of its three shifts starts at
    // zero.
    for (int style = 0; style < NameStyleCount; ++style) {
        EXPECT_EQ(table.at(0).style(style), (SizeStyleSetting{Kind, QStringLiteral("小"), 0, 0, 0}));
    }
    while (!table.isFull())
        appendRegisteredSize(table, Kind, QString::number(table.count()), {}, {});
    EXPECT_FALSE(appendRegisteredSize(table, Kind, QStringLiteral("溢れ"), {}, {}));
    EXPECT_EQ(table.count(), RegisteredSizeTable::Capacity);
    // With empty millimetres the name alone would be accepted, so the full table is the only
    // reason left to refuse.
    EXPECT_EQ(refuseNewSize(table, QStringLiteral("溢れ"), {}, {}), SizeTableFull);
}

TEST(SizeRegistration, RemoveMovesLaterEntriesDown)
{
    RegisteredSizeTable table = tableOf({"a", "b", "c"});
    // A per-style shift on the entry that moves shows that entries move whole, settings included.
    table.at(2).style(1).sidewaysShift = 3;
    removeRegisteredSize(table, 1);
    EXPECT_EQ(registeredSizeNames(table), (QStringList{"a", "c"}));
    EXPECT_EQ(table.at(1).style(1).sidewaysShift, 3);
}

TEST(SizeRegistration, ChangeRenamesEveryStyleAndKeepsMillimetresThatAreNoNumber)
{
    RegisteredSizeTable table = tableOf({"a"});
    table.at(0).style(2).nameDownShift = -2;
    // Width abc is no number, so the stored 46 stays; 200.5 rounds half to even to 200. Only the
    // size name changes in each style, while the kind and the style 2 shift remain.
    changeRegisteredSize(table, 0, QStringLiteral("新"), QStringLiteral("abc"), QStringLiteral("200.5"));
    for (int style = 0; style < NameStyleCount; ++style) {
        EXPECT_EQ(table.at(0).style(style).sizeName, QStringLiteral("新"));
        EXPECT_EQ(table.at(0).style(style).kindName, Kind);
    }
    EXPECT_EQ(table.at(0).widthMm, 46);
    EXPECT_EQ(table.at(0).heightMm, 200);
    EXPECT_EQ(table.at(0).style(2).nameDownShift, -2);
}

TEST(SizeRegistration, FindComparesExactlyAndFindsTheFirstOfTwo)
{
    const RegisteredSizeTable table = tableOf({"小 ", "大", "大"});
    // No entry matches 小 without its trailing space, and the miss comes back as 3, the table's
    // count; the exact text with the space finds index 0. Of the two equal 大 names, the lower
    // index, 1, is returned.
    EXPECT_EQ(findSizeByName(table, QStringLiteral("小")), 3);
    EXPECT_EQ(findSizeByName(table, QStringLiteral("小 ")), 0);
    EXPECT_EQ(findSizeByName(table, QStringLiteral("大")), 1);
}

TEST(SizeRegistration, RefusesWhatCannotBeStoredOrPrinted)
{
    const RegisteredSizeTable table = tableOf({"大", "小"});
    struct Case
    {
        const char16_t *name, *width, *height;
        bool refused;
    };
    // Checked against a table holding 大 and 小. Empty texts pass because 0 means the kind's own
    // size; 297 by 420 is the largest accepted, and one millimetre more in either direction is
    // refused.
    const Case cases[] = {
        {u"新", u"46", u"192", false},
        {u"大", u"46", u"192", true},       // registered already
        {u"大 ", u"46", u"192", true},      // the reader would trim it into "大"
        {u"\"新\"", u"46", u"192", true},   // the reader would unwrap it
        {u"新,名", u"46", u"192", false},   // commas are read back whole
        {u"新\n名", u"46", u"192", true},
        {u"新♥", u"46", u"192", true},      // no CP932 form
        {u"新", u"-5", u"192", true},
        {u"新", u"46", u"-10", true},
        {u"新", u"", u"", false},           // stored as 0, the kind's default
        {u"新", u"abc", u"", true},         // no number: would be stored as 0
        {u"新", u"99999", u"192", true},    // beyond what the data file holds
        {u"新", u"297", u"420", false},     // A3, the largest paper
        {u"新", u"298", u"420", true},
        {u"新", u"297", u"421", true},
        {u"新", u"60", u"1000", true},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromUtf16(c.name);
        // refuseNewSize yields a message when it refuses and nothing when the size may be added.
        EXPECT_EQ(refuseNewSize(table, name, QString::fromUtf16(c.width), QString::fromUtf16(c.height)).has_value(),
                  c.refused)
            << name.toStdString();
    }
    // A change may keep its own name, never take another size's.
    EXPECT_FALSE(refuseSizeChange(table, 0, QStringLiteral("大"), QStringLiteral("46"), QStringLiteral("192")));
    EXPECT_EQ(refuseSizeChange(table, 1, QStringLiteral("大"), QStringLiteral("46"), QStringLiteral("192")),
              DuplicateSizeName);
    // A negative width and a height beyond 420 both give SizeNotAccepted, the one message a change
    // has for sizes.
    EXPECT_EQ(refuseSizeChange(table, 1, QStringLiteral("中"), QStringLiteral("-1"), QStringLiteral("192")),
              SizeNotAccepted);
    EXPECT_EQ(refuseSizeChange(table, 1, QStringLiteral("中"), QStringLiteral("46"), QStringLiteral("421")),
              SizeNotAccepted);
}

// The registration's limit is the largest sheet the page printer chooses.
TEST(SizeRegistration, TheLargestPaperIsThePrintersA3)
{
    // standardPaper returns null for a code it does not know, so the pointer is checked before its
    // size is compared with the registration's largest-paper constants.
    const printing::StandardPaper *a3 = printing::standardPaper(printing::PaperCode::A3);
    ASSERT_NE(a3, nullptr);
    EXPECT_EQ(a3->sizeMm(), QSizeF(core::LargestPaperWidthMm, core::LargestPaperHeightMm));
}

TEST(InscriptionRegistration, TrimsBothKindsOfBlankAtTheEndsOnly)
{
    // ASCII and full-width blanks are both stripped, in any mix, but only at the ends; a text of
    // blanks alone becomes an empty string.
    EXPECT_EQ(trimBlanks(QStringLiteral("　 御祝 　")), QStringLiteral("御祝"));
    EXPECT_EQ(trimBlanks(QStringLiteral("無　地")), QStringLiteral("無　地"));
    EXPECT_EQ(trimBlanks(QStringLiteral("　 ")), QString());
}

TEST(InscriptionRegistration, RegisterOutcomes)
{
    InscriptionList list;
    // Registration trims first, so the stored and reported text is 御祝 without its blanks, at index
    // 0, with no message.
    const InscriptionResult first = registerInscriptionIn(list, QStringLiteral("　御祝　"));
    EXPECT_EQ(first.outcome, InscriptionOutcome::Registered);
    EXPECT_EQ(first.text, QStringLiteral("御祝"));
    EXPECT_EQ(first.index, 0);
    EXPECT_TRUE(first.message.isEmpty());

    struct Case
    {
        const char16_t *typed;
        InscriptionOutcome outcome;
        const char16_t *message;
    };
    // Each case meets a list already holding 御祝: blanks alone trim to nothing, a leading space
    // trims to the registered text, and line breaks, quotes and a character with no CP932 form
    // cannot be stored; the NotStorable messages are only required to be non-empty.
    const Case cases[] = {
        {u"　 ", InscriptionOutcome::Empty, u"表書きを選択して下さい。"},
        {u" 御祝", InscriptionOutcome::Duplicate, u"この表書きは既に登録されています。確認して下さい。"},
        {u"御\r\n祝", InscriptionOutcome::NotStorable, nullptr},
        {u"\"御祝\"", InscriptionOutcome::NotStorable, nullptr},
        {u"御祝♥", InscriptionOutcome::NotStorable, nullptr},
    };
    for (const Case &c : cases) {
        const InscriptionResult result = registerInscriptionIn(list, QString::fromUtf16(c.typed));
        EXPECT_EQ(result.outcome, c.outcome) << QString::fromUtf16(c.typed).toStdString();
        EXPECT_FALSE(result.message.isEmpty());
        if (c.message) {
            EXPECT_EQ(result.message, QString::fromUtf16(c.message));
        }
    }
    EXPECT_EQ(list.count(), 1);

    while (!list.isFull())
        list.append(QString::number(list.count()));
    const InscriptionResult full = registerInscriptionIn(list, QStringLiteral("寿"));
    EXPECT_EQ(full.outcome, InscriptionOutcome::Full);
    EXPECT_EQ(full.message, QStringLiteral("表書きは201件まで登録できます。"));
    EXPECT_EQ(list.count(), InscriptionList::Capacity);
    // Deleting one entry from the full list frees the slot that the next registration then takes.
    EXPECT_EQ(deleteInscriptionFrom(list, QStringLiteral("御祝")).outcome, InscriptionOutcome::Deleted);
    EXPECT_EQ(registerInscriptionIn(list, QStringLiteral("寿")).outcome, InscriptionOutcome::Registered);
}

TEST(InscriptionRegistration, DeleteComparesUntrimmedAndRemovesTheFirstOfTwo)
{
    InscriptionList list;
    for (const char *text : {"御祝", "寿", "御祝", "志"})
        list.append(QString::fromUtf8(text));

    // Deletion does not trim, so a leading space makes the text match nothing.
    const InscriptionResult missing = deleteInscriptionFrom(list, QStringLiteral(" 御祝"));
    EXPECT_EQ(missing.outcome, InscriptionOutcome::NotFound);
    EXPECT_EQ(missing.message, QStringLiteral("データが見つかりません。確認して下さい。"));

    const InscriptionResult deleted = deleteInscriptionFrom(list, QStringLiteral("御祝"));
    EXPECT_EQ(deleted.outcome, InscriptionOutcome::Deleted);
    // The first 御祝 is the one removed; the later copy keeps its place after 寿.
    EXPECT_EQ(deleted.index, 0);
    EXPECT_EQ(registeredInscriptions(list), (QStringList{"寿", "御祝", "志"}));
}

TEST(InscriptionRegistration, SuggestionsAreNinetyFiveWithOneTwice)
{
    const QStringList &raw = inscriptionSuggestions();
    ASSERT_EQ(raw.size(), 95);
    for (const QString &entry : raw)
        EXPECT_EQ(entry.size(), 6) << entry.toStdString();
    EXPECT_EQ(raw.first(), QStringLiteral("　御年賀　　"));
    EXPECT_EQ(raw.at(4), QStringLiteral("　新春御挨拶"));

    QStringList shown{QStringLiteral("既存")};
    // fillSuggestionList appends the trimmed suggestions after what the list already holds, so 既存
    // stays first and raw entry 0 lands at 1.
    fillSuggestionList(shown);
    ASSERT_EQ(shown.size(), 96);
    EXPECT_EQ(shown.at(1), QStringLiteral("御年賀"));
    EXPECT_EQ(shown.at(67), QStringLiteral("粗供養"));
    EXPECT_EQ(shown.at(74), QStringLiteral("粗供養"));
    EXPECT_EQ(shown.last(), QStringLiteral("敢闘賞"));
    shown.removeFirst();
    // Without 既存 the 95 shown entries hold 94 distinct texts: 粗供養, at raw indexes 66 and 73, is
    // the only repeat.
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), 94);
}

} // namespace
