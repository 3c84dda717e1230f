// The texts of the printer dialog's paper frame, the paper source codes and
// the program's own paper per printer.
#include "page/printer/PaperInfo.h"
#include "platform/base/SettingsStore.h"
#include "platform/printing/PaperSource.h"
#include "platform/printing/PrinterPaperChoices.h"
#include "platform/printing/RecordingPrinter.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::SettingsStore;
namespace printing = platform::printing;

using namespace page;

TEST(PaperInfo, CodeNames)
{
    // Gaps such as 56 and 119, 0 and negatives give UNKNOWN(n); 256 and 257 give USER(n). 65535
    // gives UNKNOWN(-1), so the code is read as signed 16 bits: 65535 − 65536 = −1.
    const std::pair<int, const char *> cases[] = {
        {1, "LETTER"}, {9, "A4"}, {13, "B5"}, {43, "JAPANESE_POSTCARD"}, {56, "UNKNOWN(56)"}, {70, "A6"},
        {118, "PENV_10_ROTATED"}, {0, "UNKNOWN(0)"}, {119, "UNKNOWN(119)"}, {256, "USER(256)"}, {257, "USER(257)"},
        {-5, "UNKNOWN(-5)"}, {65535, "UNKNOWN(-1)"},
    };
    for (const auto &[code, name] : cases)
        EXPECT_EQ(PaperInfo::paperCodeName(code).toStdString(), name) << code;
}

TEST(PaperInfo, SourceAndOrientationTexts)
{
    EXPECT_EQ(PaperInfo::paperSourceText(1), QStringLiteral("上段のトレーの用紙を使います。"));
    EXPECT_EQ(PaperInfo::paperSourceText(7), QStringLiteral("現在の既定値のトレーの用紙を使います。"));
    EXPECT_EQ(PaperInfo::paperSourceText(14), QStringLiteral("カセットカートリッジの用紙を使います。"));
    // Codes with no text, 0 and the gaps 12, 13 and 15 around 14, give an empty string.
    for (int none : {0, 12, 13, 15})
        EXPECT_EQ(PaperInfo::paperSourceText(none), QString()) << none;

    EXPECT_EQ(PaperInfo::orientationText(1), QStringLiteral("用紙幅の狭い側を上にして印刷されます。"));
    // The comparison is exact: this text ends in U+FF61, the halfwidth full stop, where the
    // narrow-side text ends in the full-width one.
    EXPECT_EQ(PaperInfo::orientationText(2), QStringLiteral("用紙幅の広い側を上にして印刷されます\uFF61"));
    EXPECT_EQ(PaperInfo::orientationText(0), QString());
    EXPECT_EQ(PaperInfo::maxCopiesText(999), QStringLiteral("このプリンターの最大印刷部数は　999枚です。"));
}

TEST(PaperInfo, ThePaperInUse)
{
    EXPECT_EQ(PaperInfo::currentPaperText(9, 210, 297), QStringLiteral("A4、210 x 297 mm"));
    // A USER code puts height before width with the ㎜ sign; code 70 takes the same order under an
    // English caption, unlike code 9.
    EXPECT_EQ(PaperInfo::currentPaperText(256, 60, 300),
              QStringLiteral("ユーザー定義サイズ  H 300 × W 60㎜"));
    EXPECT_EQ(PaperInfo::currentPaperText(70, 105, 148), QStringLiteral("User Size  H 148 × W 105㎜"));

    // The recording printer's user size of 60 × 300 mm, read back whole.
    printing::RecordingPrinter printer;
    ASSERT_TRUE(printer.setPaperSize(256));
    // Both values are 56.7 units to the millimetre: 3402 / 56.7 = 60 and 17010 / 56.7 = 300.
    ASSERT_TRUE(printer.setUserPaperSize(3402, 17010));
    const QSize mm = PaperInfo::physicalPageMm(printer);
    EXPECT_EQ(PaperInfo::currentPaperText(printer.paperSize(), mm.width(), mm.height()),
              QStringLiteral("ユーザー定義サイズ  H 300 × W 60㎜"));
}

TEST(PaperSource, ThePrintSystemsNamesAsCodes)
{
    // Lower-case and mixed-case names map to the same codes; tray-1 or an empty name gives 0.
    const std::pair<const char *, int> cases[] = {
        {"top", 1},      {"Upper", 1},        {"bottom", 2},   {"Lower", 2},           {"middle", 3},
        {"manual", 4},   {"by-pass-tray", 4}, {"envelope", 5}, {"auto", 7},            {"AutoSelect", 7},
        {"tractor", 8},  {"large-capacity", 11}, {"LargeCapacity", 11}, {"cassette", 14}, {"tray-1", 0},
        {"", 0},
    };
    for (const auto &[name, code] : cases)
        EXPECT_EQ(printing::paperSourceCode(QString::fromLatin1(name)), code) << name;
}

TEST(PrinterPaperChoices, KeptPerPrinterAcrossRuns)
{
    QTemporaryDir folder;
    SettingsStore store(folder.path());
    printing::PrinterPaperChoices choices(store, QStringLiteral("Test"));
    const QString queue = QStringLiteral("office/strips=1");
    // A queue never chosen has no paper, not a default.
    EXPECT_EQ(choices.paperFor(queue), std::nullopt);
    choices.choose(queue, 13);
    choices.choose(QStringLiteral("other"), 9);

    // A second store on the same folder stands for the next run, so the value can only come from
    // what the first store wrote there.
    SettingsStore again(folder.path());
    printing::PrinterPaperChoices nextRun(again, QStringLiteral("Test"));
    EXPECT_EQ(nextRun.paperFor(queue), 13);
    // The key is the whole queue name: office, the part before the slash, has no choice.
    EXPECT_EQ(nextRun.paperFor(QStringLiteral("office")), std::nullopt);

    // A stored value that is not a number reads as no choice.
    again.saveSetting(QStringLiteral("Test"), printing::PrinterPaperChoices::Section, QStringLiteral("broken"),
                      QStringLiteral("abc"));
    EXPECT_EQ(nextRun.paperFor(QStringLiteral("broken")), std::nullopt);
}
