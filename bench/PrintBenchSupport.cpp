/*
 * Helpers for the print benchmarks: StandInHalves paints a frame and a short text in place of real
 * halves, and measureCopiesToPdf times repeated PDF prints and tracks peak resident memory. Each
 * run goes through a new PdfFileDevice whose chooser always answers one fixed path.
 */
#include "PrintBenchSupport.h"

#include <QByteArray>
#include "platform/printing/PdfFileDevice.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>

namespace printing = platform::printing;

namespace benchsupport {

void StandInHalves::drawHalf(QPainter &painter, page::PageHalf half, const printing::BandTarget &target)
{
    const double mm = target.dpiX / 25.4;
    QFont font(QStringLiteral("IPAMincho"));
    // Dividing by 2.83 points per millimetre gives pixels: at 300 dpi, mm is about 11.81, so the
    // font is about 100 pixels.
    font.setPixelSize(int(24 * mm / 2.83)); // about 24 points
    painter.setFont(font);
    painter.drawRect(QRectF(target.rect.topLeft(), QSizeF(60 * mm, 90 * mm)));
    painter.drawText(target.rect.topLeft() + QPointF(20 * mm, 30 * mm),
                     half == page::PageHalf::Heading ? QStringLiteral("御祝") : QStringLiteral("山田太郎"));
}

void measureCopiesToPdf(benchmark::State &state, const QString &file,
                        const std::function<bool(printing::PdfFileDevice &)> &print)
{
    FixedFile chooser(file);
    long peakKb = 0;
    for (auto _ : state) {
        // The peak reset is kept out of the timing.
        state.PauseTiming();
        resetPeakResident();
        state.ResumeTiming();
        printing::PdfFileDevice pdf(chooser);
        if (!print(pdf))
            state.SkipWithError("the print failed");
        peakKb = std::max(peakKb, peakResidentKb());
    }
    state.counters["copies"] = double(state.range(0));
    // This is read after the loop, so it is the size the last run left.
    state.counters["file_KB"] = double(QFileInfo(file).size()) / 1024;
    state.counters["peak_rss_MB"] = double(peakKb) / 1024;
}

} // namespace benchsupport
