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

// A name half of `characters` characters: names, addresses and some Latin text.
QString nameHalfText(qsizetype characters = 1000)
{
    const QString sample = QStringLiteral("株式会社ほしふで　代表取締役 山田太郎 〒100-0001 東京都千代田区1-2-3 TEL 03-1234-5678\r\n");
    QString body;
    while (body.size() < characters)
        body += sample;
    body.truncate(characters);
    return body;
}

// One key typed in the middle of the half, the box laid out again and
// painted whole into an image, as the screen would show it; the half held
// to the file limits, as the editor's are, or not.
void typeIntoNameHalf(benchmark::State &state)
{
    FontLibrary fonts;
    RichEdit model;
    model.setVertical(true);
    model.setRightMargin(ColumnLengthMm);
    model.setText(nameHalfText());
    model.setHeldToFileLimits(state.range(1) != 0);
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

// One key typed into a held half alone, neither laid out nor drawn: what
// holding it to the file limits costs a key, the half as full as its
// characters go, in a format a letter, with a picture of 3 MB (6 MB in the
// file). Keys typed one after another grow a bound on the file's size (the
// half read again, untimed, every thousand keys); a key right after a read
// or an undo measures the file whole.
void typeIntoHeldHalf(benchmark::State &state)
{
    RichEdit model;
    const QString text = nameHalfText(state.range(0));
    QByteArray rtf
        = "{\\rtf1\\ansi\\ansicpg932 {\\pict\\pngblip\\bin3145728 " + QByteArray(3145728, '\0') + "}";
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch == u'\n')
            continue;
        rtf += i % 2 ? "\\b0 " : "\\b ";
        if (ch == u'\r')
            rtf += "\\par ";
        else if (ch.unicode() < 0x80)
            rtf += char(ch.unicode());
        else
            rtf += "\\u" + QByteArray::number(qint16(ch.unicode())) + '?';
    }
    rtf += '}';
    const auto read = [&] {
        const bool held = bool(model.setTextRTF(rtf));
        model.setHeldToFileLimits(true);
        model.setSelStart(int(model.text().size() / 2));
        return held;
    };
    if (!read()) {
        state.SkipWithError("the half does not read");
        return;
    }
    const bool successive = state.range(1) != 0;
    int keys = 0;
    for (auto _ : state) {
        if (!model.setSelText(QStringLiteral("あ"))) {
            state.SkipWithError("the key was refused");
            return;
        }
        state.PauseTiming();
        if (!successive)
            model.undo();
        else if (++keys % 1000 == 0)
            read();
        state.ResumeTiming();
    }
}

} // namespace

// Screen resolutions: 96 and 192 dots per inch; the half held or not.
BENCHMARK(typeIntoNameHalf)
    ->Name("BM_TypeOneCharacterIntoNameHalf1000")
    ->ArgNames({"dpi", "held"})
    ->ArgsProduct({{96, 192}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(typeIntoHeldHalf)
    ->Name("BM_TypeOneCharacterIntoHeldHalfAlone")
    ->ArgNames({"characters", "successive"})
    ->ArgsProduct({{1000, 30000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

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
