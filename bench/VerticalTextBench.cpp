/*
 * Benchmarks vertical rich text in a 105 by 148 mm box for two halves: a short heading at a large
 * size and a 1,000-character name half. Each half is drawn into a 300 dpi image or into an
 * in-memory PDF, and the name half is also laid out alone. Every timed drawing pass includes
 * layout as well as painting.
 */
#include "platform/vertical/FontLibrary.h"
#include "platform/vertical/RichTextBlockRenderer.h"
#include "platform/vertical/VerticalLayoutEngine.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

using platform::FontLibrary;
using platform::FormattedText;
using platform::RichTextBlockRenderer;
using platform::VerticalLayoutEngine;

namespace {

constexpr double BoxWidthMm = 105;
constexpr double ColumnLengthMm = 148;

CharFormat sized(double sizePt)
{
    CharFormat format;
    format.sizePt = sizePt;
    return format;
}

// A heading half as the layout writes it: 30 empty filler columns at 4 pt,
// blanks that move the text down, and a four-character inscription at 52 pt.
FormattedText headingHalf()
{
    FormattedText text;
    QString fillers;
    for (int i = 0; i < 30; ++i)
        fillers += QStringLiteral("\r\n");
    // Thirty "\r\n" pairs at 4 pt make the filler columns that come before the blanks and the
    // inscription.
    text.runs.append({fillers, sized(4), {}});
    text.runs.append({QStringLiteral("      "), sized(10), {}});
    text.runs.append({QStringLiteral("御結婚祝\r\n"), sized(52), {}});
    text.endMarkFormat = sized(52);
    return text;
}

// A name half of 1,000 characters: names, addresses and some Latin text.
FormattedText nameHalf()
{
    const QString sample = QStringLiteral("株式会社ほしふで　代表取締役 山田太郎 〒100-0001 東京都千代田区1-2-3 TEL 03-1234-5678\r\n");
    QString body;
    // The sample is repeated until the body reaches 1,000 characters and then cut to exactly
    // 1,000, so the last copy of the sample may end partway.
    while (body.size() < 1000)
        body += sample;
    body.truncate(1000);
    FormattedText text;
    text.runs.append({QStringLiteral("\r\n\r\n\r\n"), sized(4), {}});
    text.runs.append({body, sized(10), {}});
    text.endMarkFormat = sized(10);
    return text;
}

QImage page300dpi()
{
    const double dotsPerMm = 300 / 25.4;
    // At 300/25.4 dots per millimetre the page is int(105 × 11.81) = 1240 by int(148 × 11.81) =
    // 1748 pixels, and the renderer sees 11811 dots per metre.
    QImage image(int(BoxWidthMm * dotsPerMm), int(ColumnLengthMm * dotsPerMm), QImage::Format_RGB32);
    image.setDotsPerMeterX(int(dotsPerMm * 1000));
    image.setDotsPerMeterY(int(dotsPerMm * 1000));
    return image;
}

FontLibrary &fonts()
{
    static FontLibrary library;
    return library;
}

void drawToImage(benchmark::State &state, const FormattedText &text)
{
    RichTextBlockRenderer renderer(fonts());
    QImage image = page300dpi();
    for (auto _ : state) {
        // The image is cleared on each pass, so every draw starts on a white page.
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.renderRichTextBlock(painter, text, BoxWidthMm, ColumnLengthMm, QRectF(image.rect()));
        // The painter is made and ended on each pass, so its drawing is finished before the
        // image's bits are read.
        painter.end();
        renderer.release(); // lay out again every time
        benchmark::DoNotOptimize(image.constBits());
    }
}

void drawToPdf(benchmark::State &state, const FormattedText &text)
{
    RichTextBlockRenderer renderer(fonts());
    for (auto _ : state) {
        // A new buffer and writer are made on each pass, so PDF setup and output are timed along
        // with the drawing.
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter writer(&pdf);
        QPainter painter(&writer);
        // The target is the writer's whole page, in the writer's own device units.
        renderer.renderRichTextBlock(painter, text, BoxWidthMm, ColumnLengthMm,
                                     QRectF(0, 0, writer.width(), writer.height()));
        painter.end();
        renderer.release();
        benchmark::DoNotOptimize(pdf.data().size());
    }
}

void layOut(benchmark::State &state, const FormattedText &text)
{
    // Times layout alone, with no painting, and one engine serves every pass.
    VerticalLayoutEngine engine(fonts());
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.layout(text, BoxWidthMm, ColumnLengthMm));
}

} // namespace

static void BM_HeadingHalfToImage(benchmark::State &state) { drawToImage(state, headingHalf()); }
static void BM_HeadingHalfToPdf(benchmark::State &state) { drawToPdf(state, headingHalf()); }
static void BM_NameHalf1000ToImage(benchmark::State &state) { drawToImage(state, nameHalf()); }
static void BM_NameHalf1000ToPdf(benchmark::State &state) { drawToPdf(state, nameHalf()); }
static void BM_NameHalf1000LayoutOnly(benchmark::State &state) { layOut(state, nameHalf()); }

BENCHMARK(BM_HeadingHalfToImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadingHalfToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameHalf1000ToImage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameHalf1000ToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NameHalf1000LayoutOnly)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
