/*
 * Helpers that let the whole-program tests act as a user does. They find named controls and shown
 * windows, type Japanese through input-method commits, and click the editor's print button. They
 * also check what was printed, either through the recording printer's last document or by locating
 * dark ink on a PDF page rendered with pdftoppm and comparing its edges in millimetres.
 */
#include "tests/app/ProgramRunRig.h"

using platform::VerticalRichTextBox;
namespace printing = platform::printing;
using page::EditorWindow;
using namespace app;

namespace testsupport {

QWidget *entryArea(const QWidget *main)
{
    return control<QWidget>(main, "mainArea");
}

QWidget *shownWindow(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

void typeJapanese(QWidget *box, const QString &text)
{
    box->setFocus();
    // The box gets the whole string as one committed input-method string, after taking focus so
    // that it is the box that receives the event.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
}

void retype(QLineEdit *box, const QString &text)
{
    // Selecting all first makes the keys replace the box's contents, so "1" becomes "2" rather
    // than "12".
    box->selectAll();
    QTest::keyClicks(box, text);
}

void enterJob(const QWidget *area, const QString &name)
{
    pick(control<QComboBox>(area, "Combo1"), SizeName);
    typeJapanese(control<QComboBox>(area, "Combo2")->lineEdit(), Inscription);
    // An empty name leaves the name box alone, so a test can fill the name through a form instead.
    if (!name.isEmpty())
        typeJapanese(control<QLineEdit>(area, "Text2"), name);
}

QString inkedText(const VerticalRichTextBox *box)
{
    return inked(box->model()->text());
}

QString inkedHalf(EditorWindow &editor, page::PageHalf half)
{
    return inked(editor.page().half(half).edit().text());
}

void clickEditorPrint(EditorWindow &editor)
{
    auto *bar = control<QToolBar>(&editor, "Toolbar1");
    auto *print = control<QAction>(&editor, "Toolbar1_印刷");
    // Clicks the tool bar's widget for the action, so the press goes through the button a user
    // would press.
    QTest::mouseClick(bar->widgetForAction(print), Qt::LeftButton);
}

void verifyLastDocument(const printing::RecordingPrinter &recorder, int pages, const QString &heading,
                        const QString &name, QRgb ink)
{
    QVERIFY(!recorder.documents().empty());
    const auto &document = recorder.documents().back();
    QCOMPARE(document.state, printing::RecordingPrinter::Document::State::Sent);
    QCOMPARE(int(document.pages.size()), pages);
    for (const auto &page : document.pages) {
        // Each page needs exactly two bands: band 0 is checked as the heading and band 1 as the
        // name.
        QCOMPARE(page.bands.size(), size_t(2));
        const QList<QRgb> headingInk = glyphColours(page.bands[0].picture);
        const QList<QRgb> nameInk = glyphColours(page.bands[1].picture);
        // The glyph count must equal the length of the inked text, one coloured glyph per inked
        // character.
        QCOMPARE(headingInk.size(), inked(heading).size());
        QCOMPARE(nameInk.size(), inked(name).size());
        for (QRgb colour : headingInk + nameInk)
            QCOMPARE(colour, ink);
    }
}

std::optional<PrintedInk> printedInk(const QString &pdf, const QString &workFolder)
{
    constexpr int Dpi = 300;
    const QString stem = QDir(workFolder).filePath(QStringLiteral("ink"));
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-gray"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, stem});
    // With -singlefile, pdftoppm writes stem plus ".png". Not finishing within 60 seconds, or a
    // nonzero exit, gives no result.
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return std::nullopt;
    const QImage page(stem + QStringLiteral(".png"));
    if (page.isNull())
        return std::nullopt;
    // 25.4 mm per inch over 300 dots gives about 0.0847 mm per pixel.
    const double mmPerPixel = 25.4 / Dpi;
    const auto bounds = [&](int fromY, int toY) -> std::optional<InkBounds> {
        int left = page.width(), top = page.height(), right = -1, bottom = -1;
        for (int y = fromY; y < toY; ++y) {
            for (int x = 0; x < page.width(); ++x) {
                // A pixel counts as ink when it is darker than mid grey.
                if (qGray(page.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        // right is still -1 only when no pixel in these rows was dark.
        if (right < 0)
            return std::nullopt;
        // The +1 puts the far edge past the last inked pixel: pixels 300 to 599 give 25.4 mm to
        // 50.8 mm.
        return InkBounds{left * mmPerPixel, top * mmPerPixel, (right + 1) * mmPerPixel,
                         (bottom + 1) * mmPerPixel};
    };
    // With an odd page height, the middle row belongs to the lower, name half.
    const std::optional<InkBounds> heading = bounds(0, page.height() / 2);
    const std::optional<InkBounds> name = bounds(page.height() / 2, page.height());
    if (!heading || !name)
        return std::nullopt;
    return PrintedInk{*heading, *name};
}

QString inkMismatch(const InkBounds &printed, const InkBounds &expected)
{
    constexpr double ToleranceMm = 0.5;
    const auto describe = [](const InkBounds &ink) {
        return QStringLiteral("%1,%2-%3,%4").arg(ink.left).arg(ink.top).arg(ink.right).arg(ink.bottom);
    };
    const double edges[][2] = {{printed.left, expected.left},
                               {printed.top, expected.top},
                               {printed.right, expected.right},
                               {printed.bottom, expected.bottom}};
    for (const auto &edge : edges) {
        // One edge more than 0.5 mm off is enough to report both bounds. An empty string means
        // every edge matched.
        if (std::abs(edge[0] - edge[1]) > ToleranceMm)
            return QStringLiteral("ink at %1 mm, expected %2 mm").arg(describe(printed), describe(expected));
    }
    return {};
}

} // namespace testsupport
