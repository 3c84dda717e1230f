#pragma once

#include "ResidentMemory.h"

#include "platform/printing/HeapTuning.h"

#include "page/model/PagePrinter.h"
#include "platform/printing/SaveFileChooser.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <functional>

#include <optional>

// What the printing benchmarks share: a save dialog that always answers the
// same file, and the process's peak resident memory.
namespace platform::printing {
class PdfFileDevice;
}

namespace benchsupport {

class FixedFile : public platform::printing::SaveFileChooser
{
public:
    explicit FixedFile(QString path)
        : m_path(std::move(path))
    {
    }
    std::optional<QString> chooseSaveFile(const QString &, const QString &) override { return m_path; }

private:
    QString m_path;
};

// A stand-in for the rich-text halves: a few characters and a frame.
class StandInHalves : public page::HalfRenderer
{
public:
    void drawHalf(QPainter &painter, page::PageHalf half, const platform::printing::BandTarget &target) override;
};

// Runs a print of state.range(0) copies to the built-in PDF printer, which
// saves to file, once per iteration, and reports the copies, the file's size
// and the peak resident memory of a run. print returns false when it failed.
void measureCopiesToPdf(benchmark::State &state, const QString &file,
                        const std::function<bool(platform::printing::PdfFileDevice &)> &print);

// The main of a print benchmark: the heap set as the program sets it, the
// offscreen platform unless another is asked for, an application of the
// given kind, then the benchmarks.
template <class Application>
int runPrintBenchmarks(int argc, char **argv)
{
    platform::keepLargeBuffersOnHeap();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchsupport
