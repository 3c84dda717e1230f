#include "PrintBenchSupport.h"

#include "core/MainSettings.h"
#include "core/MainWindowSettings.h"
#include "core/PaperKindCatalogue.h"
#include "core/ProgramState.h"
#include "main_window/DropDownComboBox.h"
#include "main_window/MainWindow.h"
#include "job/JobDispatcher.h"
#include "page/model/PageModel.h"
#include "platform/base/ProgramFolders.h"
#include "platform/base/SettingsStore.h"
#include "platform/printing/CurrentPrinter.h"
#include "platform/printing/PdfFileDevice.h"
#include "platform/printing/PrinterCatalogue.h"
#include "platform/printing/SaveFileChooser.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/WindowRegistry.h"
#include "platform/vertical/FontLibrary.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using platform::FontLibrary;
using platform::MsgAnswer;
using platform::OsInfo;
using platform::ProgramFolders;
using platform::ScriptedMessageBoxes;
using platform::SettingsStore;
using platform::WindowRegistry;
namespace printing = platform::printing;
using core::buildPaperKindCatalogue;
using core::MainWindowSettings;
using core::ProgramState;
using core::RegisteredSize;
using core::SettingsSection;
using core::nameStyleText;
using job::JobDispatcher;
using job::JobDispatcherHooks;
using job::JobRequest;
using job::JobWindow;
using mainwindow::MainWindow;
using mainwindow::MainWindowHooks;
using mainwindow::MainWindowServices;

// A whole job from the main window's "印　　刷" to the last page of 1,000
// copies of a strip on the built-in PDF printer: the entries checked and
// confirmed, the size resolved, the page composed with the program's fonts,
// every copy drawn and the file written. Time per job and the peak memory
// of the job, which should not grow with the copies.

namespace {

// A main window's control, found as the user finds it: by its design name.
template <class Control>
Control *designControl(const QWidget &window, const char *designName)
{
    return window.findChild<Control *>(QLatin1String(designName));
}

// Only the PDF printer is installed.
class PdfOnly : public printing::PrinterCatalogue
{
public:
    explicit PdfOnly(printing::SaveFileChooser &chooser)
        : m_chooser(chooser)
    {
    }
    QStringList printerNames() const override { return {printing::PdfFileDevice::Name}; }
    QString defaultPrinterName() const override { return printing::PdfFileDevice::Name; }
    std::unique_ptr<printing::PrinterDevice> open(const QString &) override
    {
        return std::make_unique<printing::PdfFileDevice>(m_chooser);
    }

private:
    printing::SaveFileChooser &m_chooser;
};

// Times one job an iteration, the set-up untimed, and returns the highest
// peak memory of a job.
template <typename Prepare, typename Job>
long timePdfJobs(benchmark::State &state, ScriptedMessageBoxes &messages, const QString &pdfPath,
                 Prepare prepare, Job job)
{
    long peakKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        messages.clear();
        messages.script({MsgAnswer::Yes}); // the question above 100 copies
        QFile::remove(pdfPath);
        benchsupport::resetPeakResident();
        state.ResumeTiming();
        job();
        state.PauseTiming();
        peakKb = std::max(peakKb, benchsupport::peakResidentKb());
        if (!QFileInfo::exists(pdfPath))
            state.SkipWithError("no PDF was written");
        state.ResumeTiming();
    }
    return peakKb;
}

void BM_PrintCommandToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString pdfPath = dir.filePath(QStringLiteral("job.pdf"));
    benchsupport::FixedFile chooser(pdfPath);
    PdfOnly printers(chooser);
    printing::CurrentPrinter printer(printers);
    ProgramState program;
    SettingsStore store(dir.filePath(QStringLiteral("config")));
    SettingsSection settings(store);
    const ProgramFolders folders(dir.filePath(QStringLiteral("program")),
                                 dir.filePath(QStringLiteral("data")));
    ScriptedMessageBoxes messages;
    WindowRegistry windows;
    FontLibrary fonts;

    std::unique_ptr<page::PageModel> page;
    JobDispatcherHooks jobHooks;
    jobHooks.touchPage = [&]() -> page::PageModel & {
        if (!page)
            page = std::make_unique<page::PageModel>(program);
        return *page;
    };
    JobDispatcher dispatcher({program, printer, messages, folders, fonts, jobHooks});
    MainWindowHooks mainHooks;
    mainHooks.runJob = [&](const JobRequest &request, JobWindow &window) { return dispatcher.run(request, window); };
    MainWindow main(MainWindowServices{
        .state = program,
        .settings = settings,
        .folders = folders,
        .printer = printer,
        .messages = messages,
        .windows = windows,
        .fonts = fonts,
        .detectOs = [] { return OsInfo::nt(QStringLiteral("6.1")); },
        .printerFonts = {},
        .hooks = mainHooks,
    });
    program.sizes.append(
        RegisteredSize::make(QStringLiteral("短冊（大）　　"), QStringLiteral("大"), 60, 265));
    main.fillSizeList();
    designControl<QComboBox>(main, "Combo1")->setEditText(QStringLiteral("大"));
    designControl<QComboBox>(main, "Combo2")->setEditText(QStringLiteral("御祝"));
    designControl<QLineEdit>(main, "Text2")->setText(QStringLiteral("山田太郎"));
    auto *copiesBox = designControl<QLineEdit>(main, "Text1");
    auto *printButton = designControl<QPushButton>(main, "Command7");
    const QString copies = QString::number(state.range(0));

    const long peakKb = timePdfJobs(
        state, messages, pdfPath, [&] { copiesBox->setText(copies); }, [&] { printButton->click(); });
    state.counters["copies"] = double(state.range(0));
    state.counters["file_KB"] = double(QFileInfo(pdfPath).size()) / 1024;
    // HF_BENCH_KEEP_PDF=folder keeps the file (job-<copies>.pdf) for a look at it.
    if (const QString keep = qEnvironmentVariable("HF_BENCH_KEEP_PDF"); !keep.isEmpty()) {
        const QString kept = QDir(keep).filePath(QStringLiteral("job-%1.pdf").arg(copies));
        QFile::remove(kept);
        QFile::copy(pdfPath, kept);
    }
    state.counters["peak_rss_MB"] = double(peakKb) / 1024;
}
BENCHMARK(BM_PrintCommandToPdf)
    ->Arg(1)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// One job per process, for bench/print-process.sh: the whole process's time
// and memory, one copy beside a thousand.
BENCHMARK(BM_PrintCommandToPdf)
    ->Name("BM_PrintCommandToPdf_Process")
    ->Arg(1)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The same job from a request value, with no main window: what the job
// itself costs, without the window's controls, previews and write-backs.
void BM_RequestToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString pdfPath = dir.filePath(QStringLiteral("job.pdf"));
    benchsupport::FixedFile chooser(pdfPath);
    PdfOnly printers(chooser);
    printing::CurrentPrinter printer(printers);
    printer.select(printing::PdfFileDevice::Name);
    ProgramState program;
    buildPaperKindCatalogue(program.catalogue);
    program.os = OsInfo::nt(QStringLiteral("6.1"));
    program.sizes.append(
        RegisteredSize::make(QStringLiteral("短冊（大）　　"), QStringLiteral("大"), 60, 265));
    const ProgramFolders folders(dir.filePath(QStringLiteral("program")),
                                 dir.filePath(QStringLiteral("data")));
    ScriptedMessageBoxes messages;
    FontLibrary fonts;
    JobDispatcher dispatcher({program, printer, messages, folders, fonts, {}});

    JobRequest request;
    request.sizeName = QStringLiteral("大");
    request.nameStyleRow = 0;
    request.copiesText = QString::number(state.range(0));
    request.entries.nameStyle = nameStyleText(0);
    request.entries.inscription = QStringLiteral("御祝");
    request.entries.fontName = MainWindowSettings().fontName;
    request.entries.name = QStringLiteral("山田太郎");
    request.entries.nameSizeClass = layout::SizeClass::Standard;
    JobWindow window;

    const long peakKb = timePdfJobs(
        state, messages, pdfPath, [] {}, [&] { dispatcher.run(request, window); });
    state.counters["copies"] = double(state.range(0));
    state.counters["peak_rss_MB"] = double(peakKb) / 1024;
}
BENCHMARK(BM_RequestToPdf)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return benchsupport::runPrintBenchmarks<QApplication>(argc, argv);
}
