// Peak memory of the largest files the boxes accept, opened as the program
// opens them, against the file's size.
//   BM_HeadingFileInEditorHalf/<content>: a heading file opened into the
//     editor's half (loaded, its faces made vertical, the half drawn in its
//     fixed view).
//   BM_CompanyNameFiles/<content>: the two company-name files loaded into
//     the settings dialog's boxes and drawn.
// Contents: "formats" (a format change every two kanji), "text" (Shift-JIS
// escapes in one format), and the densest runs a file can hold: "kanji-each"
// (a format change at every kanji) and "letters-each" (at every Latin
// letter, about five bytes of file a run).
//   peak_per_byte: resident memory added at the peak / bytes of the file(s)

#include "BenchFiles.h"
#include "ResidentMemory.h"

#include "page/model/NameFiles.h"
#include "page/model/PageHalfBox.h"
#include "platform/base/Cp932.h"
#include "platform/printing/HeapTuning.h"
#include "platform/richtext/RichEdit.h"
#include "platform/vertical/FontLibrary.h"
#include "platform/vertical/VerticalRichTextBox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>
#include <string>

using platform::RichEdit;
using platform::VerticalRichTextBox;

namespace {

enum class Content { Formats, Text, KanjiEach, LettersEach };

platform::FontLibrary &fonts()
{
    static platform::FontLibrary library;
    return library;
}

QByteArray escaped(const QString &text)
{
    const QByteArray hex = platform::Cp932::encode(text).toHex();
    QByteArray out;
    for (qsizetype at = 0; at < hex.size(); at += 2)
        out += "\\'" + hex.mid(at, 2);
    return out;
}

// A file of just under the largest size a box reads, in one paragraph.
QByteArray halfFileBytes(Content content)
{
    const QByteArray kanji = escaped(QStringLiteral("御祝"));
    QByteArray piece;
    switch (content) {
    case Content::Formats:
        piece = "\\b " + kanji + "\\b0 " + kanji + "\n";
        break;
    case Content::Text:
        piece = kanji.repeated(8) + "\n";
        break;
    case Content::KanjiEach:
        piece = "\\b " + escaped(QStringLiteral("御")) + "\\b0 " + escaped(QStringLiteral("祝")) + "\n";
        break;
    case Content::LettersEach:
        piece = "\\b a\\b0 b\n";
        break;
    }
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fnil\\fcharset128 "
        + escaped(QStringLiteral("ＭＳ 明朝")) + ";}}\n\\viewkind4\\uc1\\pard\\lang1041\\f0\\fs24 ";
    rtf += piece.repeated((RichEdit::LargestFileBytes - 1024 - rtf.size()) / piece.size());
    return rtf + "}";
}

// A box and its view, as the editor and the settings dialog set them up.
struct ShownBox
{
    RichEdit edit;
    VerticalRichTextBox view{edit, fonts()};

    ShownBox(double widthMm, double heightMm, bool fixed)
    {
        page::setVerticalRichText(edit);
        edit.setRightMargin(heightMm);
        view.setViewFixed(fixed);
        view.setWidthMm(widthMm);
        view.setHeightMm(heightMm);
        view.show();
    }

    bool open(const QString &path)
    {
        if (!edit.loadFile(path))
            return false;
        page::NameFiles::useVerticalFaces(edit);
        view.grab();
        return true;
    }
};

// Runs open once per iteration and reports the peak resident memory it
// added against fileBytes.
template <typename Open>
void measurePeak(benchmark::State &state, qint64 fileBytes, Open open)
{
    double peakPerByte = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const benchsupport::PeakResidentMeter meter;
        state.ResumeTiming();
        {
            const auto opened = open();
            state.PauseTiming();
            if (!opened) {
                state.SkipWithError("a file did not load");
                break;
            }
            peakPerByte = std::max(peakPerByte, meter.addedPerByte(fileBytes));
        }
        state.ResumeTiming();
    }
    state.counters["file_MB"] = double(fileBytes) / (1024 * 1024);
    state.counters["peak_per_byte"] = peakPerByte;
}

void headingFileInEditorHalf(benchmark::State &state, Content content)
{
    QTemporaryDir dir;
    const QString path = benchsupport::writeFile(dir, QStringLiteral("heading.nd2"), halfFileBytes(content));
    // The heading half of a tanzaku, 38 by 200 mm.
    measurePeak(state, QFileInfo(path).size(), [&] {
        auto half = std::make_unique<ShownBox>(38, 200, true);
        return half->open(path) ? std::move(half) : nullptr;
    });
}

void companyNameFiles(benchmark::State &state, Content content)
{
    QTemporaryDir dir;
    const QByteArray bytes = halfFileBytes(content);
    const QString celebration = benchsupport::writeFile(dir, QStringLiteral("celebration.nd2"), bytes);
    const QString condolence = benchsupport::writeFile(dir, QStringLiteral("condolence.nd2"), bytes);
    // The settings dialog's two boxes, 15.081 by 53.181 mm, both loaded.
    measurePeak(state, QFileInfo(celebration).size() + QFileInfo(condolence).size(), [&] {
        auto boxes = std::make_unique<std::pair<ShownBox, ShownBox>>(
            std::piecewise_construct, std::forward_as_tuple(15.081, 53.181, false),
            std::forward_as_tuple(15.081, 53.181, false));
        const bool opened = boxes->first.open(celebration) && boxes->second.open(condolence);
        return opened ? std::move(boxes) : nullptr;
    });
}

} // namespace

int main(int argc, char **argv)
{
    platform::keepLargeBuffersOnHeap();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const struct
    {
        const char *name;
        Content content;
    } contents[] = {{"formats", Content::Formats},
                    {"text", Content::Text},
                    {"kanji-each", Content::KanjiEach},
                    {"letters-each", Content::LettersEach}};
    const struct
    {
        const char *name;
        void (*measure)(benchmark::State &, Content);
    } openings[] = {{"BM_HeadingFileInEditorHalf", headingFileInEditorHalf},
                    {"BM_CompanyNameFiles", companyNameFiles}};
    for (const auto &opening : openings) {
        for (const auto &content : contents) {
            benchmark::RegisterBenchmark((std::string(opening.name) + '/' + content.name).c_str(),
                                         opening.measure, content.content)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
