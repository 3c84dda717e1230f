/*
 * Drives VerticalRichTextBox, a vertical editing widget over a RichEdit model, with simulated key,
 * mouse and input-method events. It reads the results back from the model, the box's displayed
 * layout and its cursor rectangle. init() gives each slot a fresh model and box: a vertical
 * document whose five-em right margin yields the five-character columns in the class comment,
 * shown at 4 pixels a millimetre. Helpers turn a text position into a pixel through VerticalCaret
 * and the scroll position, so the mouse tests follow layout and scrolling. The last slot compares
 * the widget's own paint with RichTextBlockRenderer output.
 */
#include "platform/richtext/RichEdit.h"
#include "platform/vertical/FontLibrary.h"
#include "platform/vertical/RichTextBlockRenderer.h"
#include "platform/vertical/VerticalCaret.h"
#include "platform/vertical/VerticalRichTextBox.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace platform;

namespace {

constexpr double MmPerPoint = 25.4 / 72.0;
// One em is 10 pt, about 3.53 mm, or 14.11 pixels at 4 px/mm.
constexpr double Em = 10 * MmPerPoint; // the box's default 10 pt
constexpr double PixelsPerMm = 4;

// One library serves every slot. It is made on first use and lives until the process exits, so
// fonts load once.
FontLibrary &fonts()
{
    static FontLibrary library;
    return library;
}

// Presses keys written as a key sequence, e.g. "Shift+Down, Shift+Down".
void press(QWidget *widget, const QString &keys)
{
    // PortableText parses English names such as Ctrl and Shift whatever the locale. Each
    // comma-separated part is one combination, and they are clicked in order.
    const QKeySequence sequence = QKeySequence::fromString(keys, QKeySequence::PortableText);
    for (int i = 0; i < sequence.count(); ++i)
        QTest::keyClick(widget, sequence[i].key(), sequence[i].keyboardModifiers());
}

void compose(QWidget *widget, const QString &preedit, int cursor, const QString &commit = {})
{
    // The Cursor attribute puts the caret at `cursor` within the preedit. Callers pass a preedit
    // with no commit to show text still being composed, or an empty preedit with a commit string
    // to insert finished text.
    QInputMethodEvent event(preedit, {{QInputMethodEvent::Cursor, cursor, 1, {}}});
    event.setCommitString(commit);
    QApplication::sendEvent(widget, &event);
}

void mouseMove(QWidget *widget, QPoint to)
{
    // The changing button is NoButton, since a move presses nothing, while the held buttons
    // include LeftButton, so the box sees a drag in progress.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), widget->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Returns the largest difference in any one channel over every pixel of a. b must be at least as
// large, which the caller checks by comparing sizes first.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

// The box reports its caret to the input method as a rectangle in widget pixels; the tests read
// that same query.
QRect cursorRectangle(QWidget *widget)
{
    return widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
}

} // namespace

// The box "御祝" / "一二三四五六七" at 10 pt, five characters a column, so
// that column 0 holds 御祝 (0..2, its mark 2..4), column 1 一二三四五 (4..9)
// and column 2, wrapped, 六七 (9..11).
class VerticalRichTextBoxTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RichEdit> model;
    std::unique_ptr<VerticalRichTextBox> box;

    // Sets the selection in the model directly, not through the box; a length of 0 leaves just a
    // caret.
    void at(qsizetype start, qsizetype length = 0)
    {
        model->setSelStart(int(start));
        model->setSelLength(int(length));
    }

    // The pixel at a text position, in the middle of its column.
    QPoint pixelAt(qsizetype position, double belowMm = 0)
    {
        // The displayed layout includes any preedit. x is the column centre, and y is the top of
        // the caret line at that position plus belowMm. The scroll offset is subtracted before
        // scaling millimetres to pixels.
        const LaidOutBox &laidOut = box->displayedLayout();
        const LaidOutColumn &column = laidOut.columns[VerticalCaret::columnOf(laidOut, position)];
        const QPointF mm(column.centerMm(), VerticalCaret::caretLine(laidOut, position).y1() + belowMm);
        return ((mm - box->scrollPositionMm()) * PixelsPerMm).toPoint();
    }

    void showFocused()
    {
        // The box is shown and made active before it takes focus. A failing QVERIFY here returns
        // only from this helper, not from the calling test.
        box->show();
        QApplication::setActiveWindow(box.get());
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        box->setFocus();
    }

private slots:
    void init()
    {
        model = std::make_unique<RichEdit>();
        model->setVertical(true);
        // A right margin of five ems gives the five-character columns the class comment lays out,
        // so 六七 wraps into column 2.
        model->setRightMargin(5 * Em);
        model->setText(QStringLiteral("御祝\r\n一二三四五六七"));
        box = std::make_unique<VerticalRichTextBox>(*model, fonts());
        box->setPixelsPerMm(PixelsPerMm);
        box->setWidthMm(60);
        // Five ems plus 2 mm holds one full column with room to spare.
        box->setHeightMm(5 * Em + 2);
        // The clipboard is cleared so that no slot sees text left by an earlier one.
        QApplication::clipboard()->clear();
    }

    void cleanup()
    {
        // The box was built over *model, so it is destroyed before the model.
        box.reset();
        model.reset();
    }

    void sizeFollowsMillimetresAndScale()
    {
        // 18.75 mm at 4 px/mm is 75 pixels, and the 60 mm width is 240.
        box->setHeightMm(18.75);
        QCOMPARE(box->size(), QSize(240, 75));
        box->setPixelsPerMm(2);
        QCOMPARE(box->size(), QSize(120, 38)); // 37.5 rounds to the even neighbour
        // The size hint follows the same millimetre size.
        QCOMPARE(box->sizeHint(), box->size());
    }

    void typingInsertsAtTheCaretAndDeletes()
    {
        model->setText(QString());
        // keyClicks sends plain key events; 御祝 comes in through compose, as input-method text
        // does.
        QTest::keyClicks(box.get(), QStringLiteral("ab"));
        compose(box.get(), QString(), 0, QStringLiteral("御祝"));
        QCOMPARE(model->text(), QStringLiteral("ab御祝"));
        // ab御祝 is four UTF-16 units, so the caret stands at 4.
        QCOMPARE(model->selStart(), 4);
        press(box.get(), QStringLiteral("Return"));
        QCOMPARE(model->text(), QStringLiteral("ab御祝\r\n"));
        // \r\n counts as two units, so the caret is at 6, the start of the new, empty column 1.
        QCOMPARE(model->selStart(), 6);
        QCOMPARE(VerticalCaret::columnOf(box->displayedLayout(), 6), 1);

        press(box.get(), QStringLiteral("Backspace"));
        QCOMPARE(model->text(), QStringLiteral("ab御祝")); // the paragraph mark goes as one
        // Ctrl+Home then Delete removes a; Ctrl+End then Backspace removes 祝, which leaves b御.
        press(box.get(), QStringLiteral("Ctrl+Home, Delete, Ctrl+End, Backspace"));
        QCOMPARE(model->text(), QStringLiteral("b御"));
        // From the end at 2, two Shift+Up presses select back over both characters.
        press(box.get(), QStringLiteral("Shift+Up, Shift+Up"));
        QTest::keyClicks(box.get(), QStringLiteral("c"));
        QCOMPARE(model->text(), QStringLiteral("c")); // typing replaces the selection
    }

    void keysMoveAndSelect_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");

        // Rows follow the class layout. Columns run right to left, so Left goes to the next column
        // and Right to the previous one, keeping the row, while Up and Down step along the text.
        QTest::newRow("down along the column") << 0 << "Down" << 1 << 0;
        // 2 and 3 hold \r\n, so Down from 2 lands at 4, the top of column 1.
        QTest::newRow("down over the paragraph mark") << 2 << "Down" << 4 << 0;
        // 8 is the last character of column 1, and Down from it crosses into the wrapped column 2
        // at 9.
        QTest::newRow("down into a wrapped column") << 8 << "Down" << 9 << 0;
        QTest::newRow("up over the paragraph mark") << 4 << "Up" << 2 << 0;
        QTest::newRow("up at the start") << 0 << "Up" << 0 << 0;
        // 1 is row 1 of column 0, and row 1 of column 1, which starts at 4, is 5.
        QTest::newRow("left to the next column") << 1 << "Left" << 5 << 0;
        // 8 is row 4 of column 1. Column 2 has only 9 to 11, so the caret stops at its end, 11.
        QTest::newRow("left past the next column's end") << 8 << "Left" << 11 << 0;
        QTest::newRow("left at the last column") << 10 << "Left" << 10 << 0;
        // 6 is row 2 of column 1, and row 2 of column 0 is 2, its end before the mark.
        QTest::newRow("right to the previous column") << 6 << "Right" << 2 << 0;
        QTest::newRow("right at the first column") << 1 << "Right" << 1 << 0;
        QTest::newRow("home") << 6 << "Home" << 4 << 0;
        QTest::newRow("end before the mark") << 0 << "End" << 2 << 0;
        // Since 9 already belongs to column 2, End in column 1 gives 8.
        QTest::newRow("end of a wrapped column") << 6 << "End" << 8 << 0;
        QTest::newRow("ctrl+home") << 10 << "Ctrl+Home" << 0 << 0;
        QTest::newRow("ctrl+end") << 1 << "Ctrl+End" << 11 << 0;
        // Results are given as start and length. With Shift the anchor stays at `from` and the
        // caret end moves.
        QTest::newRow("shift+down") << 1 << "Shift+Down" << 1 << 1;
        QTest::newRow("shift+down twice") << 1 << "Shift+Down, Shift+Down" << 1 << 3;
        QTest::newRow("shift back to the anchor") << 1 << "Shift+Up, Shift+Down" << 1 << 0;
        QTest::newRow("shift+left across columns") << 1 << "Shift+Left" << 1 << 4;
        // Selecting toward the start keeps selStart at the lower end: 6 to 2 is start 2, length 4.
        QTest::newRow("shift+right selects backwards") << 6 << "Shift+Right" << 2 << 4;
        // The anchor is 6. Shift+Right reaches 2 and Shift+Up then reaches 1, so the range is 1 to
        // 6.
        QTest::newRow("the anchor stays put") << 6 << "Shift+Right, Shift+Up" << 1 << 5;
        QTest::newRow("shift+end") << 5 << "Shift+End" << 5 << 3;
        // From the selection 1 to 2, a plain Down moves from the caret end, 2, to 4 and drops the
        // anchor.
        QTest::newRow("a move ends the selection") << 1 << "Shift+Down, Down" << 4 << 0;
    }

    void keysMoveAndSelect()
    {
        QFETCH(int, from);
        QFETCH(QString, keys);
        at(from);
        press(box.get(), keys);
        // QTEST compares against the data column of that name.
        QTEST(model->selStart(), "selStart");
        QTEST(model->selLength(), "selLength");
    }

    void selectionSetFromCodeIsWhereKeysStart()
    {
        // A selection 5 to 8 set in code takes its start as the anchor, so Shift+Up moves the
        // caret end from 8 to 7.
        at(5, 3);
        press(box.get(), QStringLiteral("Shift+Up"));
        QCOMPARE(model->selStart(), 5);
        QCOMPARE(model->selLength(), 2);
    }

    void mouseSelects()
    {
        // Every press at a new place, so that none makes a double-click.
        QTest::mouseClick(box.get(), Qt::LeftButton, {}, pixelAt(1, 0.1));
        QCOMPARE(model->selStart(), 1);
        QCOMPARE(model->selLength(), 0);

        // Down the text from the first column into the second.
        QTest::mousePress(box.get(), Qt::LeftButton, {}, pixelAt(2));
        // 4 + 3 is row 3 of column 1; a drag from 2 to 7 gives start 2, length 5.
        mouseMove(box.get(), pixelAt(4 + 3));
        QTest::mouseRelease(box.get(), Qt::LeftButton, {}, pixelAt(4 + 3));
        QCOMPARE(model->selStart(), 2);
        QCOMPARE(model->selLength(), 5);

        // Up the text, past the anchor.
        QTest::mousePress(box.get(), Qt::LeftButton, {}, pixelAt(6));
        // The anchor is 6; the drag passes 10 and ends at 1, which gives 1 to 6.
        mouseMove(box.get(), pixelAt(10));
        mouseMove(box.get(), pixelAt(1));
        QTest::mouseRelease(box.get(), Qt::LeftButton, {}, pixelAt(1));
        QCOMPARE(model->selStart(), 1);
        QCOMPARE(model->selLength(), 5);

        // The anchor 6 from the last drag stays, so a shift-click at 10 gives 6 to 10.
        QTest::mouseClick(box.get(), Qt::LeftButton, Qt::ShiftModifier, pixelAt(10));
        QCOMPARE(model->selStart(), 6);
        QCOMPARE(model->selLength(), 4); // shift+click moves the caret end, the anchor stays
    }

    void doubleClickSelectsAWord()
    {
        model->setRightMargin(0);
        model->setText(QStringLiteral("株式会社の山田"));
        // Half an em below the caret line of 2 is the middle of 会. The double-click selects the
        // word around it, which ends before の.
        QTest::mouseDClick(box.get(), Qt::LeftButton, {}, pixelAt(2, 0.5 * Em));
        QCOMPARE(model->selText(), QStringLiteral("株式会社"));
    }

    void preeditShowsWithoutChangingTheBox()
    {
        QSignalSpy changed(box.get(), &VerticalRichTextBox::changed);
        press(box.get(), QStringLiteral("Ctrl+End"));
        // The paint is grabbed before composing, to show later that the preedit is drawn.
        const QImage before = box->grab().toImage();
        const QRect caretBefore = cursorRectangle(box.get());

        // The preedit みどり has its caret at 2 inside it. Only the displayed layout carries it; the
        // model's text is untouched.
        compose(box.get(), QStringLiteral("みどり"), 2);
        QCOMPARE(model->text(), QStringLiteral("御祝\r\n一二三四五六七"));
        QCOMPARE(box->displayedLayout().text, QStringLiteral("御祝\r\n一二三四五六七みどり"));
        QVERIFY(box->grab().toImage() != before);
        QVERIFY2(cursorRectangle(box.get()).y() > caretBefore.y(), "the caret stands inside the composition");
        // A preedit alone emits no changed signal.
        QCOMPARE(changed.count(), 0);

        // The commit replaces the preedit. 緑 lands at 11, the caret follows at 12, and changed
        // fires once.
        compose(box.get(), QString(), 0, QStringLiteral("緑"));
        QCOMPARE(model->text(), QStringLiteral("御祝\r\n一二三四五六七緑"));
        QCOMPARE(box->displayedLayout().text, model->text());
        QCOMPARE(box->preeditText(), QString());
        QCOMPARE(model->selStart(), 12);
        QCOMPARE(changed.count(), 1);

        // A composition stands in for the selection it will replace.
        at(0, 1);
        // With 御 selected, the preedit お is drawn in its place, and committing 御 leaves the text
        // as before.
        compose(box.get(), QStringLiteral("お"), 1);
        QVERIFY(box->displayedLayout().text.startsWith(QStringLiteral("お祝")));
        compose(box.get(), QString(), 0, QStringLiteral("御"));
        QVERIFY(model->text().startsWith(QStringLiteral("御祝\r\n")));
    }

    void cursorRectangleFollowsTheCaret()
    {
        const QRect start = cursorRectangle(box.get());
        // At the start the caret rectangle lies inside the widget.
        QVERIFY(box->rect().contains(start));
        press(box.get(), QStringLiteral("Down"));
        const QRect down = cursorRectangle(box.get());
        QCOMPARE(down.x(), start.x());
        // One em is 14.11 pixels here, and rounding gives 14, the step of Down along the column.
        QCOMPARE(down.y() - start.y(), int(Em * PixelsPerMm + 0.5));
        press(box.get(), QStringLiteral("Left"));
        const QRect left = cursorRectangle(box.get());
        // Left goes to the next column, further left, so its right edge lies at or left of the
        // first caret's left edge, one pixel allowed.
        QVERIFY(left.right() <= start.left() + 1);
        QVERIFY(box->rect().contains(left));
    }

    void scrollsToKeepTheCaretInView()
    {
        // The box is three ems wide, while eight one-character paragraphs need eight columns.
        box->setWidthMm(3 * Em);
        model->setText(QStringLiteral("一\r\n二\r\n三\r\n四\r\n五\r\n六\r\n七\r\n八"));
        const QPointF home = box->scrollPositionMm();
        QVERIFY(home.x() >= 0);
        press(box.get(), QStringLiteral("Ctrl+End"));
        // Ctrl+End scrolls to the last column. Columns run leftward, so the x scroll goes
        // negative, past four ems.
        QVERIFY(box->scrollPositionMm().x() < -4 * Em);
        QVERIFY(box->rect().contains(cursorRectangle(box.get())));
        press(box.get(), QStringLiteral("Ctrl+Home"));
        // Ctrl+Home brings back exactly the scroll the box started with.
        QCOMPARE(box->scrollPositionMm(), home);
    }

    void clipboardKeepsFormatsAndTakesPlainText_data()
    {
        QTest::addColumn<QString>("copyKey");
        QTest::addColumn<QString>("pasteKey");
        QTest::newRow("common keys") << "Ctrl+C" << "Ctrl+V";
        QTest::newRow("keys the editor's menu sends") << "Ctrl+Ins" << "Shift+Ins";
    }

    void clipboardKeepsFormatsAndTakesPlainText()
    {
        QFETCH(QString, copyKey);
        QFETCH(QString, pasteKey);
        const QRgb red = qRgb(255, 0, 0);
        model->setText(QStringLiteral("普通"));
        at(2);
        // The formats are set on an empty selection at 2, so 太赤 is inserted bold, red and 20 pt
        // after the plain 普通.
        model->setSelBold(true);
        model->setSelColor(red);
        model->setSelFontSize(20);
        model->setSelText(QStringLiteral("太赤"));

        at(2, 2);
        press(box.get(), copyKey);
        const QMimeData *copied = QApplication::clipboard()->mimeData();
        // The copy carries RTF for the formats as well as plain text.
        QVERIFY(copied->hasFormat(QStringLiteral("text/rtf")));
        QCOMPARE(copied->text(), QStringLiteral("太赤"));
        press(box.get(), QStringLiteral("Ctrl+End"));
        press(box.get(), pasteKey);
        // Pasting at the end repeats the formatted pair.
        QCOMPARE(model->text(), QStringLiteral("普通太赤太赤"));
        at(4, 2);
        // The pasted pair at 4 to 6 has kept bold, colour and size.
        QCOMPARE(model->selBold(), std::optional<bool>(true));
        QCOMPARE(model->selColor(), std::optional<QRgb>(red));
        QCOMPARE(model->selFontSize(), std::optional<double>(20));

        // Text from outside holds only plain text, with \n between its lines.
        QApplication::clipboard()->setText(QStringLiteral("一\n二"));
        press(box.get(), QStringLiteral("Ctrl+Home"));
        press(box.get(), pasteKey);
        // The \n comes in as the box's \r\n paragraph mark.
        QCOMPARE(model->text(), QStringLiteral("一\r\n二普通太赤太赤"));
        at(0, 4);
        // Plain text comes in without bold.
        QCOMPARE(model->selBold(), std::optional<bool>(false));
    }

    void cutTakesTheSelection()
    {
        at(0, 2);
        // Shift+Del cuts; the paragraph mark after the selection stays.
        press(box.get(), QStringLiteral("Shift+Del"));
        QCOMPARE(model->text(), QStringLiteral("\r\n一二三四五六七"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("御祝"));
    }

    void undoTakesBackEdits()
    {
        press(box.get(), QStringLiteral("Ctrl+End"));
        QTest::keyClicks(box.get(), QStringLiteral("ab"));
        // Ctrl+Z undoes only the last typed character, b, so each key is its own undo step.
        press(box.get(), QStringLiteral("Ctrl+Z"));
        QCOMPARE(model->text(), QStringLiteral("御祝\r\n一二三四五六七a"));
        // Alt+Backspace also undoes, taking a away.
        press(box.get(), QStringLiteral("Alt+Backspace"));
        QCOMPARE(model->text(), QStringLiteral("御祝\r\n一二三四五六七"));
        // The caret goes back to 11, where a was typed.
        QCOMPARE(model->selStart(), 11);
    }

    void signalsClickChangeAndFocus()
    {
        QSignalSpy clicked(box.get(), &VerticalRichTextBox::clicked);
        QSignalSpy changed(box.get(), &VerticalRichTextBox::changed);
        QSignalSpy gotFocus(box.get(), &VerticalRichTextBox::gotFocus);
        showFocused();
        // Focus arriving once emits gotFocus once.
        QCOMPARE(gotFocus.count(), 1);
        // The box takes input-method events, both by attribute and by query.
        QVERIFY(box->testAttribute(Qt::WA_InputMethodEnabled));
        QVERIFY(box->inputMethodQuery(Qt::ImEnabled).toBool());

        QTest::mouseClick(box.get(), Qt::LeftButton, {}, pixelAt(1));
        // A click emits clicked but no changed, as the text stays the same.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(changed.count(), 0);
        QTest::keyClicks(box.get(), QStringLiteral("x"));
        QCOMPARE(changed.count(), 1);
        model->setSelText(QStringLiteral("y")); // the page's own writes count too
        QCOMPARE(changed.count(), 2);
        press(box.get(), QStringLiteral("Down"));
        QCOMPARE(changed.count(), 2); // moving the caret changes nothing
    }

    void drawsAsPrinted()
    {
        model->setText(QString());
        model->setSelBold(true);
        // Bold text with a paragraph mark and mixed scripts, inserted into an empty model.
        model->setSelText(QStringLiteral("御結婚祝\r\nABC 山田"));
        at(0);
        RichTextBlockRenderer renderer(fonts());
        QImage printed(box->size(), QImage::Format_RGB32);
        printed.fill(Qt::white);
        QPainter painter(&printed);
        // The renderer paints the model's formatted text with the box's width and right margin at
        // the same 4 px/mm, into an image of the box's size.
        renderer.renderRichTextBlock(painter, model->formattedText(), box->widthMm(), model->rightMargin(),
                                     QRectF(printed.rect()), PixelsPerMm);
        painter.end();
        QImage shown(box->size(), QImage::Format_RGB32);
        box->render(&shown);
        // The same ink in the same places; clipping to the band may shade an
        // edge pixel by a level or two.
        QCOMPARE(shown.size(), printed.size());
        // Up to 4 levels of difference are allowed in any channel.
        QVERIFY(largestDifference(shown, printed) <= 4);
        QImage blank(shown.size(), QImage::Format_RGB32);
        blank.fill(Qt::white);
        // The comparison above cannot pass on two blank images: the box drew real ink.
        QVERIFY(largestDifference(shown, blank) > 100);
    }
};

// QTEST_MAIN creates the QApplication that widget tests need. The .moc include builds meta-object
// code for the Q_OBJECT class defined in this .cpp.
QTEST_MAIN(VerticalRichTextBoxTest)
#include "VerticalRichTextBoxTest.moc"
