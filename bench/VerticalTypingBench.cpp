#include "platform/richtext/RichEdit.h"
#include "platform/vertical/FontLibrary.h"
#include "platform/vertical/VerticalRichTextBox.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

using platform::FontLibrary;
using platform::RichEdit;
using platform::VerticalRichTextBox;

namespace {

constexpr double BoxWidthMm = 105;
constexpr double ColumnLengthMm = 148;

// A name half of 1,000 characters: names, addresses and some Latin text.
QString nameHalfText()
{
    const QString sample = QStringLiteral("株式会社ほしふで　代表取締役 山田太郎 〒100-0001 東京都千代田区1-2-3 TEL 03-1234-5678\r\n");
    QString body;
    while (body.size() < 1000)
        body += sample;
    body.truncate(1000);
    return body;
}

// One key typed in the middle of the half, the box laid out again and
// painted whole into an image, as the screen would show it.
void typeIntoNameHalf(benchmark::State &state)
{
    FontLibrary fonts;
    RichEdit model;
    model.setVertical(true);
    model.setRightMargin(ColumnLengthMm);
    model.setText(nameHalfText());
    VerticalRichTextBox box(model, fonts);
    box.setPixelsPerMm(state.range(0) / 25.4);
    box.setWidthMm(BoxWidthMm);
    box.setHeightMm(ColumnLengthMm);
    QImage screen(box.size(), QImage::Format_RGB32);
    box.render(&screen);
    model.setSelStart(500);
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("あ"));
        QApplication::sendEvent(&box, &key);
        box.render(&screen);
        state.PauseTiming();
        model.undo(); // back to 1,000 characters
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(screen.constBits());
}

} // namespace

// Screen resolutions: 96 and 192 dots per inch.
BENCHMARK(typeIntoNameHalf)->Name("BM_TypeOneCharacterIntoNameHalf1000")->Arg(96)->Arg(192)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
