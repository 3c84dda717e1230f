#include "page/model/NameFiles.h"
#include "platform/richtext/RichEdit.h"

#include <benchmark/benchmark.h>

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
void openHeadingFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeHeadingFile(dir, int(state.range(0)));
    for (auto _ : state) {
        RichEdit heading;
        if (!heading.loadFile(path)) {
            state.SkipWithError("the heading file did not load");
            break;
        }
        page::NameFiles::useVerticalFaces(heading);
        benchmark::DoNotOptimize(heading.document().size());
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(openHeadingFile)->Name("BM_OpenHeadingFile")->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
