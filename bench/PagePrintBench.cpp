#include "BenchFiles.h"
#include "PrintBenchSupport.h"

#include "core/ProgramState.h"
#include "page/model/NameFiles.h"
#include "page/model/PageHalfRenderer.h"
#include "page/model/PageModel.h"
#include "page/model/PagePrinter.h"
#include "platform/printing/PdfFileDevice.h"
#include "platform/vertical/FontLibrary.h"

#include <QElapsedTimer>
#include <QFileInfo>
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

// The largest heading a file holds with a format change at every kanji
// (32,766 kanji, bold and plain in turn), opened as the editor opens it and
// printed once to the built-in PDF printer, the page of a 60 by 191 mm strip:
//   file_MB: size of the PDF
//   peak_MB: resident memory the print adds at its peak
//   print_s: how long the print took, the layout and the PDF's post-pass
//     included
QByteArray kanjiEachHeading()
{
    using benchsupport::rtfEscaped;
    const QByteArray pair
        = "\\b " + rtfEscaped(QStringLiteral("御")) + "\\b0 " + rtfEscaped(QStringLiteral("祝")) + "\n";
    return "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fnil\\fcharset128 "
        + rtfEscaped(QStringLiteral("ＭＳ 明朝")) + ";}}\n\\viewkind4\\uc1\\pard\\lang1041\\f0\\fs24 "
        + pair.repeated(32766 / 2) + "}";
}

void BM_KanjiEachHeadingToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    benchsupport::FixedFile chooser(dir.filePath(QStringLiteral("heading.pdf")));
    core::ProgramState programState;
    page::PageModel model(programState);
    model.preparePage({QStringLiteral("短冊（大）　　"), QString(), 60, 191, 60});
    platform::RichEdit &heading = model.headingHalf().edit();
    if (!heading.setTextRTF(kanjiEachHeading())) {
        state.SkipWithError("the heading did not load");
        return;
    }
    page::NameFiles::useVerticalFaces(heading);
    platform::FontLibrary fonts;
    page::PagePrintInput input;
    input.paperWidthMm = 60;
    input.paperHeightMm = 191;
    input.boxWidthMm = 60;
    double peakMb = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const benchsupport::PeakResidentMeter meter;
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        bool printed = false;
        {
            page::PageHalfRenderer halves(model, fonts);
            printing::PdfFileDevice pdf(chooser);
            printed = page::PagePrinter(&pdf, halves, {}).printPage(input).printed();
        }
        seconds = clock.elapsed() / 1000.0;
        state.PauseTiming();
        if (!printed) {
            state.SkipWithError("the print failed");
            break;
        }
        peakMb = std::max(peakMb, meter.addedPerByte(1024 * 1024));
        state.ResumeTiming();
    }
    state.counters["characters"] = double(heading.text().size());
    state.counters["file_MB"]
        = double(QFileInfo(dir.filePath(QStringLiteral("heading.pdf"))).size()) / (1024 * 1024);
    state.counters["peak_MB"] = peakMb;
    state.counters["print_s"] = seconds;
}
BENCHMARK(BM_KanjiEachHeadingToPdf)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runPrintBenchmarks<QGuiApplication>(argc, argv);
}
