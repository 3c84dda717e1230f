#include "page/model/NameFiles.h"
#include "platform/pictures/PictureDecoder.h"
#include "platform/richtext/RichEdit.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <thread>

using platform::PictureDecoder;
using platform::RichEdit;

namespace {

// A heading file of the given length, every tenth character bold, as the
// editor saves it.
QString writeHeadingFile(const QTemporaryDir &dir, int characters)
{
    RichEdit source;
    source.setText(QString(characters, QChar(0x5FA1)));
    for (int position = 0; position < characters; position += 10) {
        source.setSelStart(position);
        source.setSelLength(1);
        source.setSelBold(true);
    }
    const QString path = dir.filePath(QStringLiteral("heading.nd2"));
    source.saveFile(path);
    return path;
}

// Processor time in milliseconds, user and system: the program's own (all
// its threads, RUSAGE_SELF), or that of the child processes that have ended
// and been waited for (RUSAGE_CHILDREN), the picture decoders.
double processorMs(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto ms
        = [](const timeval &time) { return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Ends the decoder kept started ahead for the next read, so that its
// processor time is among the ended children's: naming the decoder again
// lets it go.
void endDecoderStartedAhead()
{
    PictureDecoder::setProgramForTests(PictureDecoder::program());
}

// What opening a heading file costs: the file read, then every face made
// vertical. Beside the time, the processor time of each open: the
// program's (program_cpu_ms), its picture decoders' (decoders_cpu_ms),
// and both (cpu_ms). The decoders' counts each decoder started during the
// runs, the one started ahead for a next read too.
//
// Opened one after another, a read may wait for the decoder started ahead
// to load; a user who opens a file now and then finds it ready. An open
// after a pause (untimed) is timed as that user's.
void openFile(benchmark::State &state, const QString &path, bool afterAPause = false)
{
    endDecoderStartedAhead();
    const double programBefore = processorMs(RUSAGE_SELF);
    const double decodersBefore = processorMs(RUSAGE_CHILDREN);
    for (auto _ : state) {
        if (afterAPause) {
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            state.ResumeTiming();
        }
        RichEdit heading;
        if (!heading.loadFile(path)) {
            state.SkipWithError("the heading file did not load");
            break;
        }
        page::NameFiles::useVerticalFaces(heading);
        benchmark::DoNotOptimize(heading.document().size());
    }
    const double program = processorMs(RUSAGE_SELF) - programBefore;
    endDecoderStartedAhead();
    const double decoders = processorMs(RUSAGE_CHILDREN) - decodersBefore;
    const double opens = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["program_cpu_ms"] = program / opens;
    state.counters["decoders_cpu_ms"] = decoders / opens;
    state.counters["cpu_ms"] = (program + decoders) / opens;
}

void openHeadingFile(benchmark::State &state)
{
    QTemporaryDir dir;
    openFile(state, writeHeadingFile(dir, int(state.range(0))));
    state.SetComplexityN(state.range(0));
}

// A heading file of ordinary pictures: photographs of 1200 by 900 pixels
// as JPEG, shown 50 by 37.5 mm.
QString writePicturesFile(const QTemporaryDir &dir, int pictures)
{
    QImage photo(1200, 900, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            line[x] = qRgb(x * 255 / photo.width(), y * 255 / photo.height(), (x ^ y) & 0xFF);
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG", 85);
    const QByteArray pict
        = "{\\pict\\jpegblip\\picw1200\\pich900\\picwgoal2835\\pichgoal2126 " + jpeg.toHex() + "}";
    const QString path = dir.filePath(QStringLiteral("pictures.nd2"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("{\\rtf1\\ansi\\ansicpg932 " + pict.repeated(pictures) + "}");
    return path;
}

// Opening a heading file of ordinary pictures, ten or one: each decoded
// at the size it prints at.
void openHeadingFileWithPictures(benchmark::State &state, int pictures, bool afterAPause)
{
    QTemporaryDir dir;
    openFile(state, writePicturesFile(dir, pictures), afterAPause);
}

} // namespace

BENCHMARK_CAPTURE(openHeadingFileWithPictures, ten, 10, false)
    ->Name("BM_OpenHeadingFileWithTenPictures")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openHeadingFileWithPictures, one, 1, false)
    ->Name("BM_OpenHeadingFileWithOnePicture")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openHeadingFileWithPictures, tenAfterAPause, 10, true)
    ->Name("BM_OpenHeadingFileWithTenPicturesAfterAPause")
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openHeadingFileWithPictures, oneAfterAPause, 1, true)
    ->Name("BM_OpenHeadingFileWithOnePictureAfterAPause")
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(openHeadingFile)
    ->Name("BM_OpenHeadingFile")
    ->Arg(1000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

BENCHMARK_MAIN();
