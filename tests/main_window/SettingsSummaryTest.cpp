#include "main_window/SettingsSummary.h"
#include "core/ProgramState.h"

#include <gtest/gtest.h>

using core::ProgramState;

using namespace mainwindow;

namespace {

const QString OffsetsLine = QStringLiteral("　プリンタの印字位置調整値：　横方向 右へ5㎜ 　縦方向 下へ2㎜");
const QString PaperOnlyLine
    = QStringLiteral("　位置の調整は用紙に印刷するプリンタだけに使われます。PDFには使われません。");

} // namespace

// The printer offsets stay listed whatever the printer; under a printer
// that writes a file the next line says they are not used there, so "右へ5㎜"
// is never read as applying to the PDF.
TEST(SettingsSummary, SaysWhenThePrinterTakesNoOffsets)
{
    ProgramState state;
    state.printerOffsetXMm = 5;
    state.printerOffsetYMm = 2;
    const SummarySelection selection = selectSummarySize(state.sizes, QStringLiteral("のし袋"), 0);
    const struct
    {
        const char *what;
        PrinterOffsets offsets;
        QStringList followingLines;
    } cases[] = {
        {"paper printer",
         PrinterOffsets::Applied,
         {OffsetsLine, QStringLiteral("　社名印刷の使用するファイル名（祝のし）：　")}},
        {"PDF", PrinterOffsets::NotApplied, {OffsetsLine, PaperOnlyLine}},
    };
    for (const auto &c : cases) {
        const QStringList lines = settingsSummaryLines(state, selection, c.offsets);
        const qsizetype at = lines.indexOf(OffsetsLine);
        ASSERT_GE(at, 0) << c.what;
        EXPECT_EQ(lines.mid(at, 2), c.followingLines) << c.what;
        EXPECT_EQ(lines.count(PaperOnlyLine), c.offsets == PrinterOffsets::NotApplied ? 1 : 0) << c.what;
        EXPECT_TRUE(lines.last().startsWith(QStringLiteral("　短冊ファイルの保存ディレクトリ："))) << c.what;
    }
}
