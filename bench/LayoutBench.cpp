#include "layout/testsupport/CatalogueStandIn.h"
#include "layout/testsupport/LayoutRig.h"

#include <benchmark/benchmark.h>

// Composing one job (an inscription with a title) on one paper kind, layout
// only, into recording page halves. The argument is the catalogue row.
static void BM_ComposeJob(benchmark::State &state)
{
    const CatalogueRow &row = catalogueRows()[state.range(0)];
    LayoutRig rig(QString::fromUtf16(row.kindName));
    rig.inputs.headingOptions.Text4 = QStringLiteral("株式会社");
    const LayoutInputs inputs = rig.inputs;
    for (auto _ : state) {
        rig.inputs = inputs;
        rig.headingHalf.clear();
        rig.nameHalf.clear();
        benchmark::DoNotOptimize(rig.compose());
    }
    state.SetLabel(QString::fromUtf16(row.kindName).trimmed().toStdString());
}
BENCHMARK(BM_ComposeJob)->DenseRange(0, 16)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
