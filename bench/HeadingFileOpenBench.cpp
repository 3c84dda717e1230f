#include "page/model/NameFiles.h"
#include "platform/richtext/RichEdit.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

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

// What opening a heading file costs: the file read, then every face made
// vertical.
void openFile(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        RichEdit heading;
        if (!heading.loadFile(path)) {
            state.SkipWithError("the heading file did not load");
            break;
        }
        page::NameFiles::useVerticalFaces(heading);
        benchmark::DoNotOptimize(heading.document().size());
    }
}

void openHeadingFile(benchmark::State &state)
{
    QTemporaryDir dir;
    openFile(state, writeHeadingFile(dir, int(state.range(0))));
    state.SetComplexityN(state.range(0));
}

// A heading file of ten ordinary pictures: photographs of 1200 by 900
// pixels as JPEG, shown 50 by 37.5 mm.
QString writePicturesFile(const QTemporaryDir &dir)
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
    file.write("{\\rtf1\\ansi\\ansicpg932 " + pict.repeated(10) + "}");
    return path;
}

// Opening a heading file of ten ordinary pictures: each decoded at the size
// it prints at.
void openHeadingFileWithPictures(benchmark::State &state)
{
    QTemporaryDir dir;
    openFile(state, writePicturesFile(dir));
}

} // namespace

BENCHMARK(openHeadingFileWithPictures)
    ->Name("BM_OpenHeadingFileWithTenPictures")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(openHeadingFile)
    ->Name("BM_OpenHeadingFile")
    ->Arg(1000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

BENCHMARK_MAIN();
