#include "PrintBenchSupport.h"

#include "page/stripsheet/StripSheetPrinter.h"
#include "platform/printing/PdfFileDevice.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace printing = platform::printing;

// Copies of a six-strip B5 sheet printed to the built-in PDF printer: the
// time per run, the file size and the peak memory of the run, which should
// stay flat as the copies grow.

namespace {

void BM_SixStripSheetCopiesToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheets.pdf"));
    benchsupport::StandInHalves halves;
    page::StripSheetPrintInput input;
    input.copiesText = QString::number(state.range(0));
    input.firstText = QStringLiteral("1");
    input.lastText = QStringLiteral("6");
    input.correctionXMm = 0;
    input.correctionYMm = 0;
    const page::StripSheetRow &row = page::stripSheetRow(page::StripSheetKind::Six);

    benchsupport::measureCopiesToPdf(state, path, [&](printing::PdfFileDevice &pdf) {
        return page::StripSheetPrinter(&pdf, halves, {}).print(row, input).printed();
    });
}
BENCHMARK(BM_SixStripSheetCopiesToPdf)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
// One job per process, for bench/print-process.sh: the whole process's time
// and memory, one copy beside a thousand.
BENCHMARK(BM_SixStripSheetCopiesToPdf)
    ->Name("BM_SixStripSheetCopiesToPdf_Process")
    ->Arg(1)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runPrintBenchmarks<QGuiApplication>(argc, argv);
}
