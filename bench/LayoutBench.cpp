#include "core/PaperKindCatalogue.h"
#include "layout/testsupport/LayoutRig.h"

#include <benchmark/benchmark.h>

using core::buildPaperKindCatalogue;
using core::PaperKindCatalogue;
using layout::LayoutInputs;
using layout::LayoutRig;

// Composing one job (an inscription with a title) on one paper kind, layout
// only, into recording page halves. The argument is the catalogue row.
static void BM_ComposeJob(benchmark::State &state)
{
    PaperKindCatalogue catalogue;
    buildPaperKindCatalogue(catalogue);
    const QString kindName = catalogue.row(int(state.range(0))).kindName();
    LayoutRig rig(kindName);
    rig.inputs.headingOptions.titleRight = QStringLiteral("株式会社");
    const LayoutInputs inputs = rig.inputs;
    for (auto _ : state) {
        rig.inputs = inputs;
        rig.headingHalf.clear();
        rig.nameHalf.clear();
        benchmark::DoNotOptimize(rig.compose());
    }
    state.SetLabel(kindName.trimmed().toStdString());
}
BENCHMARK(BM_ComposeJob)->DenseRange(0, 16)->Repetitions(5)->ReportAggregatesOnly(true);

namespace {

const QString NameStyles[] = {QStringLiteral("１行印刷"), QStringLiteral("２行印刷"),
                              QStringLiteral("連名印刷")};

// A full job in one name style (0 one name, 1 company, title and name, 2
// seven joint names), with a furigana and a full address block.
void arrangeFullJob(LayoutRig &rig, int style)
{
    rig.inputs.nameStyle = NameStyles[style];
    rig.inputs.name = QStringLiteral("山田太郎");
    rig.inputs.nameOptions.furigana = QStringLiteral("やまだたろう");
    rig.inputs.twoLineName = {QStringLiteral("株式会社ほしふで"), QStringLiteral("代表取締役"),
                              QStringLiteral("山田太郎"), 6};
    rig.inputs.jointNames.names.fill(QStringLiteral("山田 一"));
    rig.inputs.jointNameCount = 7;
    rig.inputs.nameOptions.postalCode = QStringLiteral("〒123-4567");
    rig.inputs.nameOptions.addressLines
        = {QStringLiteral("東京都千代田区一丁目"), QStringLiteral("二番三号")};
    rig.inputs.nameOptions.telephone = QStringLiteral("ＴＥＬ 03-1234-5678");
    rig.inputs.nameOptions.fax = QStringLiteral("ＦＡＸ 03-1234-5679");
}

void composeRepeatedly(benchmark::State &state, LayoutRig &rig)
{
    const LayoutInputs inputs = rig.inputs;
    for (auto _ : state) {
        rig.inputs = inputs;
        rig.headingHalf.clear();
        rig.nameHalf.clear();
        benchmark::DoNotOptimize(rig.compose());
    }
}

} // namespace

// One full job on the envelope in each name style.
static void BM_ComposeNameStyle(benchmark::State &state)
{
    LayoutRig rig(QStringLiteral("熨斗袋　　　　"));
    arrangeFullJob(rig, int(state.range(0)));
    composeRepeatedly(state, rig);
    state.SetLabel(NameStyles[state.range(0)].toStdString());
}
BENCHMARK(BM_ComposeNameStyle)->DenseRange(0, 2)->Repetitions(5)->ReportAggregatesOnly(true);

// One full job on each vertical sheet from A6 up (catalogue rows 0, 6, 8 to
// 12) in each name style; these halves end with up to 70 padding breaks.
static void BM_ComposeSheetNameStyle(benchmark::State &state)
{
    PaperKindCatalogue catalogue;
    buildPaperKindCatalogue(catalogue);
    const QString kindName = catalogue.row(int(state.range(0))).kindName();
    LayoutRig rig(kindName);
    arrangeFullJob(rig, int(state.range(1)));
    composeRepeatedly(state, rig);
    state.SetLabel(kindName.trimmed().toStdString() + " " + NameStyles[state.range(1)].toStdString());
}
BENCHMARK(BM_ComposeSheetNameStyle)
    ->ArgsProduct({{0, 6, 8, 9, 10, 11, 12}, {0, 1, 2}})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
