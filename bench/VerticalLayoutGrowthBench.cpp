// How vertical layout grows with a paragraph's runs, in time and memory.
//   BM_AlternatingRuns/N: one paragraph of N runs, bold and plain in turn,
//     laid out in a box that wraps it into many columns; time should grow
//     in step with N.
//   BM_HeadingFileLayout/N: a heading file of N characters with a format
//     change every two characters, read and laid out as the editor shows it;
//     the larger holds as many characters as a box accepts.
//     s_per_MB is the time per megabyte of file; peak_per_byte is the
//     resident memory the read and layout added at their peak, per byte of
//     file.

#include "BenchFiles.h"
#include "PrintBenchSupport.h"

#include "platform/base/Cp932.h"
#include "platform/richtext/RichEdit.h"
#include "platform/vertical/FontLibrary.h"
#include "platform/vertical/VerticalLayoutEngine.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

constexpr double BoxWidthMm = 105;
constexpr double ColumnLengthMm = 148;

platform::FontLibrary &fonts()
{
    static platform::FontLibrary library;
    return library;
}

platform::FormattedText alternatingRuns(int runs)
{
    platform::FormattedText text;
    CharFormat plain;
    plain.sizePt = 12;
    CharFormat bold = plain;
    bold.bold = true;
    for (int i = 0; i < runs; ++i)
        text.runs.append({QStringLiteral("御祝"), i % 2 ? bold : plain, {}});
    text.endMarkFormat = plain;
    return text;
}

void alternatingRunsLayout(benchmark::State &state)
{
    const platform::FormattedText text = alternatingRuns(int(state.range(0)));
    platform::VerticalLayoutEngine engine(fonts());
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.layout(text, BoxWidthMm, ColumnLengthMm));
    state.SetComplexityN(state.range(0));
}

// An .nd2 heading of the given number of characters (a multiple of four):
// "御祝" bold, then plain, over and over in one paragraph, as Shift-JIS
// escapes in RTF.
QByteArray headingFileBytes(qint64 characters)
{
    const QByteArray hex = platform::Cp932::encode(QStringLiteral("御祝")).toHex();
    QByteArray kanji;
    for (qsizetype at = 0; at < hex.size(); at += 2)
        kanji += "\\'" + hex.mid(at, 2);
    const QByteArray piece = "\\b " + kanji + "\\b0 " + kanji + "\n";
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fnil\\fcharset128 "
                     "\\'82\\'6c\\'82\\'72 \\'96\\'be\\'92\\'a9;}}\n"
                     "\\viewkind4\\uc1\\pard\\lang1041\\f0\\fs24 ";
    rtf += piece.repeated(characters / 4);
    return rtf + "}";
}

void headingFileLayout(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path
        = benchsupport::writeFile(dir, QStringLiteral("heading.nd2"), headingFileBytes(state.range(0)));
    if (path.isEmpty()) {
        state.SkipWithError("the heading file could not be written");
        return;
    }
    const double fileBytes = double(QFileInfo(path).size());
    platform::VerticalLayoutEngine engine(fonts());
    double peakPerByte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const benchsupport::PeakResidentMeter meter;
        state.ResumeTiming();
        {
            platform::RichEdit heading;
            if (!heading.loadFile(path)) {
                state.SkipWithError("the heading file did not load");
                break;
            }
            benchmark::DoNotOptimize(engine.layout(heading.formattedText(), BoxWidthMm, ColumnLengthMm));
            state.PauseTiming();
            peakPerByte = std::max(peakPerByte, meter.addedPerByte(fileBytes));
        }
        state.ResumeTiming();
    }
    state.counters["file_MB"] = fileBytes / (1024 * 1024);
    state.counters["s_per_MB"]
        = benchmark::Counter(fileBytes / (1024 * 1024) * state.iterations(),
                             benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_per_byte"] = peakPerByte;
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(alternatingRunsLayout)
    ->Name("BM_AlternatingRuns")
    ->Arg(5000)
    ->Arg(40000)
    ->Arg(160000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
// Characters: an eighth of what a box holds, and all of it (the file's size
// is well inside the largest file a box reads).
BENCHMARK(headingFileLayout)
    ->Name("BM_HeadingFileLayout")
    ->Arg(platform::RichEdit::LargestCharacters / 8)
    ->Arg(platform::RichEdit::LargestCharacters)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char **argv)
{
    return benchsupport::runPrintBenchmarks<QGuiApplication>(argc, argv);
}
