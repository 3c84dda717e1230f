#include "PrintBenchSupport.h"

#include "page/PagePrinter.h"
#include "platform/printing/PdfFileDevice.h"
#include "platform/printing/SaveFileChooser.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Copies of a strip page printed to the built-in PDF printer: the time per
// run, the file size and the peak memory of the run, which should stay
// flat as the copies grow.

namespace {

// A stand-in for the rich-text halves: a few characters and a frame.
class StandInHalves : public page::HalfRenderer
{
public:
    void drawHalf(QPainter &painter, page::PageHalf half, const printing::BandTarget &target) override
    {
        const double mm = target.dpiX / 25.4;
        QFont font(QStringLiteral("IPAMincho"));
        font.setPixelSize(int(24 * mm / 2.83)); // about 24 points
        painter.setFont(font);
        painter.drawRect(QRectF(target.rect.topLeft(), QSizeF(60 * mm, 90 * mm)));
        painter.drawText(target.rect.topLeft() + QPointF(20 * mm, 30 * mm),
                         half == page::PageHalf::Heading ? QStringLiteral("御祝") : QStringLiteral("山田太郎"));
    }
};

void BM_StripPageCopiesToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copies.pdf"));
    benchsupport::FixedFile chooser(path);
    StandInHalves halves;
    page::PagePrintInput input;
    input.paperWidthMm = 60;
    input.paperHeightMm = 191;
    input.boxWidthMm = 60;
    input.copies = int(state.range(0));

    long peakKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        benchsupport::resetPeakResident();
        state.ResumeTiming();
        printing::PdfFileDevice pdf(chooser);
        const page::PagePrintResult result = page::PagePrinter(&pdf, halves, {}).printPage(input);
        if (!result.printed())
            state.SkipWithError("the print failed");
        peakKb = std::max(peakKb, benchsupport::peakResidentKb());
    }
    state.counters["copies"] = double(state.range(0));
    state.counters["file_KB"] = double(QFileInfo(path).size()) / 1024;
    state.counters["peak_rss_MB"] = double(peakKb) / 1024;
}
BENCHMARK(BM_StripPageCopiesToPdf)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
