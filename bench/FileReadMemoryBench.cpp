// What reading a file costs against its size: time, and memory as a
// multiple of the file's bytes. A page half (.nd2) is read three ways (text
// in few runs, a format change every two characters, pictures) at sizes up
// to the largest file of each that a box accepts (whichever of its bytes,
// characters, paragraphs and pictures is reached first); the data file is
// read with trailing lines up to its limit.
//   readNd2/<content>/P: a file of P percent of the largest of its content
//   readDataFile/KB: a data file of that size
//   peak_per_byte: resident memory added at the read's peak / file size
//   held_per_byte: heap still held by what was read / file size

#include "BenchFiles.h"
#include "ResidentMemory.h"

#include "core/ProgramState.h"
#include "core/SetupDataFile.h"
#include "platform/base/Cp932.h"
#include "platform/printing/HeapTuning.h"
#include "platform/richtext/RichEdit.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <functional>

using platform::Cp932;
using platform::RichEdit;
using platform::keepLargeBuffersOnHeap;
using core::ProgramState;
using core::readSetupDataFile;

namespace {

enum class Nd2Content { Text, FormatPerCharacter, Pictures };

const QByteArray RtfHeader = "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fnil\\fcharset128 "
                             "\\'82\\'6c\\'82\\'72 \\'96\\'be\\'92\\'a9;}}\n"
                             "\\viewkind4\\uc1\\pard\\lang1041\\f0\\fs24 ";

QByteArray hexOf(const QByteArray &bytes)
{
    QByteArray hex = bytes.toHex();
    for (qsizetype at = 128; at < hex.size(); at += 129)
        hex.insert(at, '\n');
    return hex;
}

// A picture of noise (PNG cannot shrink it), as RTF.
QByteArray noisePicture(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    QRandomGenerator noise(side);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = 0xFF000000u | (noise.generate() & 0xFFFFFFu);
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "{\\pict\\pngblip\\picw" + QByteArray::number(side) + "\\pich" + QByteArray::number(side) + "\n"
           + hexOf(png) + "}";
}

// One repetition of an .nd2 file's content and what it adds to the box.
struct Piece
{
    QByteArray rtf;
    qsizetype characters = 0; // a paragraph mark counts two
    qsizetype paragraphs = 0;
    qsizetype objects = 0;
};

Piece pieceOf(Nd2Content content)
{
    const QByteArray go = Cp932::encode(QStringLiteral("御")).toHex();
    const QByteArray iwai = Cp932::encode(QStringLiteral("祝")).toHex();
    const QByteArray kanji = "\\'" + go.left(2) + "\\'" + go.mid(2) + "\\'" + iwai.left(2) + "\\'" + iwai.mid(2);
    switch (content) {
    case Nd2Content::Text:
        return {kanji.repeated(10) + "\\par\n", 22, 1, 0};
    case Nd2Content::FormatPerCharacter:
        return {"\\b " + kanji + "\\b0 " + kanji + "\n", 4, 0, 0};
    case Nd2Content::Pictures:
        return {noisePicture(64) + "\\par\n", 3, 1, 1};
    }
    return {};
}

// How often the content's piece fits in the largest file a box accepts:
// within its bytes, characters, paragraphs and objects (the two formats of
// the bold pieces are far inside their limit).
qsizetype mostPieces(const Piece &piece)
{
    const qsizetype byBytes = (RichEdit::LargestFileBytes - 1024 - RtfHeader.size()) / piece.rtf.size();
    const qsizetype byCharacters = RichEdit::LargestCharacters / piece.characters;
    const qsizetype byParagraphs
        = piece.paragraphs > 0 ? (RichEdit::LargestParagraphs - 1) / piece.paragraphs : byBytes;
    const qsizetype byObjects = piece.objects > 0 ? RichEdit::LargestObjects / piece.objects : byBytes;
    return std::min({byBytes, byCharacters, byParagraphs, byObjects});
}

// An .nd2 file of the content, the given percentage of the largest a box
// accepts.
QByteArray nd2Bytes(Nd2Content content, qint64 percent)
{
    const Piece piece = pieceOf(content);
    const qsizetype pieces = std::max<qsizetype>(1, mostPieces(piece) * percent / 100);
    return RtfHeader + piece.rtf.repeated(pieces) + "}";
}

// A data file of about the given size: an empty sound table, then lines of
// one letter each (damage that is still read whole).
QByteArray dataFileBytes(qint64 bytes)
{
    QByteArray text = "VozovevData\r\n0\r\n0\r\n";
    text += QByteArray("x\r\n").repeated((bytes - text.size()) / 3);
    return text;
}

qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// Runs read once per iteration and reports time and memory against the
// file's size. read returns what releases what it read (kept until
// measured), or nothing when the read failed: the case then ends with that
// error, its timing left as it stands.
void measureRead(benchmark::State &state, const QString &path, const std::function<std::function<void()>()> &read)
{
    if (path.isEmpty()) {
        state.SkipWithError("the file could not be written");
        return;
    }
    const qint64 fileBytes = QFileInfo(path).size();
    double peakPerByte = 0;
    double heldPerByte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const benchsupport::PeakResidentMeter meter;
        const qint64 heapBefore = heapInUse();
        state.ResumeTiming();
        const std::function<void()> release = read();
        if (!release) {
            state.SkipWithError("the file did not read");
            break;
        }
        state.PauseTiming();
        peakPerByte = std::max(peakPerByte, meter.addedPerByte(double(fileBytes)));
        heldPerByte = std::max(heldPerByte, double(heapInUse() - heapBefore) / fileBytes);
        release();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * fileBytes);
    state.SetComplexityN(fileBytes);
    state.counters["file_KB"] = double(fileBytes) / 1024;
    state.counters["peak_per_byte"] = peakPerByte;
    state.counters["held_per_byte"] = heldPerByte;
}

void readNd2(benchmark::State &state, Nd2Content content)
{
    QTemporaryDir dir;
    const QString path = benchsupport::writeFile(dir, QStringLiteral("half.nd2"), nd2Bytes(content, state.range(0)));
    measureRead(state, path, [&]() -> std::function<void()> {
        auto box = std::make_shared<RichEdit>();
        if (!box->loadFile(path))
            return {};
        return [box]() mutable { box.reset(); };
    });
}

void readDataFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = benchsupport::writeFile(dir, QStringLiteral("VozovevData.LOG"), dataFileBytes(state.range(0) * 1024));
    measureRead(state, path, [&]() -> std::function<void()> {
        auto program = std::make_shared<ProgramState>();
        readSetupDataFile(*program, path);
        // Its trailing lines make the file damaged, but it is read whole.
        if (program->setupDataLoad == core::SetupDataLoad::Unreadable)
            return {};
        return [program]() mutable { program.reset(); };
    });
}

// Sizes of a page half, as a percentage of the largest file of its content
// that a box accepts: a fiftieth, about an eighth, and the largest.
void nd2Sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(2)->Arg(12)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

} // namespace

BENCHMARK_CAPTURE(readNd2, text, Nd2Content::Text)->Apply(nd2Sizes);
BENCHMARK_CAPTURE(readNd2, format_per_character, Nd2Content::FormatPerCharacter)->Apply(nd2Sizes);
BENCHMARK_CAPTURE(readNd2, pictures, Nd2Content::Pictures)->Apply(nd2Sizes);
BENCHMARK(readDataFile)->Arg(100)->Arg(1024)->Arg(4 * 1024 - 64)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

int main(int argc, char **argv)
{
    // The heap as the program sets it; pictures decode without a screen.
    keepLargeBuffersOnHeap();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
