#include "PrintBenchSupport.h"

#include "page/model/PagePrinter.h"
#include "platform/printing/PdfFileDevice.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace printing = platform::printing;

// Copies of a strip page printed to the built-in PDF printer: the time per
// run, the file size and the peak memory of the run, which should stay
// flat as the copies grow.

namespace {

void BM_StripPageCopiesToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copies.pdf"));
    benchsupport::StandInHalves halves;
    page::PagePrintInput input;
    input.paperWidthMm = 60;
    input.paperHeightMm = 191;
    input.boxWidthMm = 60;
    input.copies = int(state.range(0));

    benchsupport::measureCopiesToPdf(state, path, [&](printing::PdfFileDevice &pdf) {
        return page::PagePrinter(&pdf, halves, {}).printPage(input).printed();
    });
}
BENCHMARK(BM_StripPageCopiesToPdf)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
// One job per process, for bench/print-process.sh: the whole process's time
// and memory, one copy beside a thousand.
BENCHMARK(BM_StripPageCopiesToPdf)
    ->Name("BM_StripPageCopiesToPdf_Process")
    ->Arg(1)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runPrintBenchmarks<QGuiApplication>(argc, argv);
}
