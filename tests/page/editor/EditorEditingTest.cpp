// The editor window's editing: the formatting commands, the size and copies
// boxes and the half clicked last.
#include "tests/page/editor/EditorWindowRig.h"
#include "tests/support/OversizedHalf.h"
#include "tests/support/PictureFiles.h"

#include <QMimeData>

using platform::MessageBoxRequest;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::RichEdit;
using platform::UpDown;
using platform::VerticalRichTextBox;
namespace printing = platform::printing;
using namespace page;
using page::PageHalf;
using namespace testsupport;

class EditorEditingTest : public EditorWindowRig
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void styleCommandsSetRatherThanToggle();
    void commandsThatNeedASelectionSaySo_data();
    void commandsThatNeedASelectionSaySo();
    void fontAndColourDialogs();
    void sizeBox_data();
    void sizeBox();
    void sizeCommandShowsTheSizeForTheNextChange();
    void editCommandsWorkOnTheHalfClickedLast();
    void copiesBox_data();
    void copiesBox();
    void clickClearsTheOtherHalfsSelectionAndReadsTheToolbar();
    void typingOrPastingPastAFileLimitIsRefused();
    void aHalfPastAFileLimitIsNotSaved_data();
    void aHalfPastAFileLimitIsNotSaved();
    void aPasteThatLeavesStandInsSaysWhy();
};

void EditorEditingTest::styleCommandsSetRatherThanToggle()
{
    composeEditJob();
    select(heading(), 0, 2);
    select(name(), 1, 2);
    for (int pass = 0; pass < 2; ++pass) {
        for (const char *command : {"mnuBold", "mnuItalic", "mnuUnderline", "mnuStrikeThru"})
            run(QString::fromLatin1(command));
    }
    for (RichEdit *box : {&heading(), &name()}) {
        QCOMPARE(box->selBold(), true);
        QCOMPARE(box->selItalic(), true);
        QCOMPARE(box->selUnderline(), true);
        QCOMPARE(box->selStrikeThru(), true);
    }
    QCOMPARE(formatOf(name(), 0).bold, false); // outside the selection

    run(QStringLiteral("mnuStandard"));
    for (RichEdit *box : {&heading(), &name()}) {
        QCOMPARE(box->selBold(), false);
        QCOMPARE(box->selItalic(), false);
        QCOMPARE(box->selUnderline(), false);
        QCOMPARE(box->selStrikeThru(), false);
    }

    // Nothing selected: the style is for what is typed next at each caret.
    select(heading(), 2, 0);
    select(name(), 4, 0);
    run(QStringLiteral("mnuBold"));
    heading().setSelText(QStringLiteral("寿"));
    name().setSelText(QStringLiteral("様"));
    QCOMPARE(formatOf(heading(), 2).bold, true);
    QCOMPARE(formatOf(name(), 4).bold, true);
    QVERIFY(messages->asked().isEmpty());
}

void EditorEditingTest::commandsThatNeedASelectionSaySo_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("font") << "mnuFont";
    QTest::newRow("colour") << "mnuColor";
    QTest::newRow("grey ink") << "mnuGrayInk";
    QTest::newRow("size") << "mnuFontSize";
}

void EditorEditingTest::commandsThatNeedASelectionSaySo()
{
    QFETCH(QString, command);
    composeEditJob();
    select(heading(), 1, 0);
    select(name(), 0, 0);
    dialogs->font = page::FontDialogValues{Gothic, qRgb(255, 0, 0)};
    dialogs->color = qRgb(255, 0, 0);

    run(command);

    QCOMPARE(messages->asked().size(), 1);
    QCOMPARE(messages->asked().first(),
             (MessageBoxRequest{MsgIcon::Exclamation, CheckTitle, QStringLiteral("変更する文字が選択されていません。"),
                                MsgButtons::Ok}));
    QVERIFY(dialogs->fontStarts.isEmpty());
    QVERIFY(dialogs->colorStarts.isEmpty());
    QCOMPARE(heading().selFontName(), Mincho);
    QCOMPARE(heading().selColor(), qRgb(0, 0, 0));
    QVERIFY(!editor()->page().headingChanged());
    QVERIFY(!editor()->page().nameChanged());
}

void EditorEditingTest::fontAndColourDialogs()
{
    composeEditJob();
    select(heading(), 0, 2);
    select(name(), 0, 4);
    const QRgb red = qRgb(255, 0, 0);
    dialogs->font = page::FontDialogValues{Gothic, red};

    run(QStringLiteral("mnuFont"));
    for (RichEdit *box : {&heading(), &name()}) {
        QCOMPARE(box->selFontName(), Gothic);
        QCOMPARE(box->selColor(), red);
        QCOMPARE(box->selFontSize(), box == &heading() ? 40.0 : 30.0); // the size stays
    }
    QCOMPARE(QApplication::focusWidget(), control<VerticalRichTextBox>(QStringLiteral("RichTextBox1")));

    // The next font dialog opens as the last one closed; the colour dialog
    // always opens at blue, and the two share their colour.
    dialogs->font.reset();
    run(QStringLiteral("mnuFont"));
    QCOMPARE(dialogs->fontStarts.last(), (page::FontDialogValues{Gothic, red}));
    dialogs->color.reset();
    run(QStringLiteral("mnuColor"));
    QCOMPARE(dialogs->colorStarts.last(), qRgb(0, 0, 255));
    QCOMPARE(heading().selColor(), red); // cancelled: nothing changed
    run(QStringLiteral("mnuFont"));
    QCOMPARE(dialogs->fontStarts.last().color, qRgb(0, 0, 255));

    // A face picked from the font box's list goes to both selections; a
    // face typed into it does not.
    auto *fontBox = control<QComboBox>(QStringLiteral("Combo2"));
    QCOMPARE(fontBox->currentText(), Mincho); // the main window's font
    fontBox->showPopup();
    fontBox->hidePopup();
    QVERIFY(fontBox->count() > 4);
    QCOMPARE(fontBox->findText(QStringLiteral("@ＭＳ 明朝")), -1);
    QCOMPARE(fontBox->currentText(), Mincho);
    emit fontBox->activated(fontBox->findText(Mincho));
    QCOMPARE(heading().selFontName(), Mincho);
    QCOMPARE(name().selFontName(), Mincho);
    fontBox->setEditText(Gothic);
    QCOMPARE(heading().selFontName(), Mincho);

    // Grey ink colours the selections with the program's grey.
    state->grayInkColor = 0x00A0B0C0;
    select(heading(), 0, 0);
    run(QStringLiteral("mnuGrayInk"));
    QCOMPARE(name().selColor(), qRgb(0xC0, 0xB0, 0xA0));
    QCOMPARE(formatOf(heading(), 0).color, red);
    QCOMPARE(QApplication::focusWidget(), control<VerticalRichTextBox>(QStringLiteral("RichTextBox2")));
}

void EditorEditingTest::sizeBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("headingSize"); // of the selections afterwards
    QTest::addColumn<double>("nameSize");
    QTest::addColumn<int>("spinner");
    QTest::addColumn<int>("beeps");

    QTest::newRow("12.5") << "12.5" << 12.5 << 12.5 << 12 << 0;
    QTest::newRow("13.5 spins to 14") << "13.5" << 13.5 << 13.5 << 14 << 0;
    QTest::newRow("500") << "500" << 500.0 << 500.0 << 500 << 0;
    QTest::newRow("2 is below the spinner") << "2" << 2.0 << 2.0 << 7 << 0;
    QTest::newRow("0 is refused by the text") << "0" << 40.0 << 30.0 << 7 << 0;
    QTest::newRow("501") << "501" << 40.0 << 30.0 << 7 << 1;
    QTest::newRow("empty") << "" << 40.0 << 30.0 << 7 << 1;
    QTest::newRow("a word") << "abc" << 40.0 << 30.0 << 7 << 1;
}

void EditorEditingTest::sizeBox()
{
    QFETCH(QString, typed);
    QFETCH(double, headingSize);
    QFETCH(double, nameSize);
    QFETCH(int, spinner);
    QFETCH(int, beeps);

    composeEditJob();
    auto *box = control<QLineEdit>(QStringLiteral("Text7"));
    auto *upDown = control<UpDown>(QStringLiteral("UpDown3"));
    box->setText(QStringLiteral("7"));
    QCOMPARE(upDown->value(), 7);
    select(heading(), 0, 2);
    select(name(), 0, 4);

    box->setText(typed);

    QCOMPARE(heading().selFontSize(), headingSize);
    QCOMPARE(name().selFontSize(), nameSize);
    QCOMPARE(upDown->value(), spinner);
    QCOMPARE(box->text(), typed); // the spinner does not write back
    QCOMPARE(this->beeps, beeps);
}

void EditorEditingTest::sizeCommandShowsTheSizeForTheNextChange()
{
    composeEditJob();
    select(heading(), 0, 2);
    select(name(), 0, 4);
    auto *box = control<QLineEdit>(QStringLiteral("Text7"));

    run(QStringLiteral("mnuFontSize"));

    // Showing a size changes no text: each selection keeps its own.
    QCOMPARE(heading().selFontSize(), 40.0);
    QCOMPARE(name().selFontSize(), 30.0);
    QCOMPARE(box->text(), QStringLiteral("30"));
    QCOMPARE(box->palette().color(QPalette::Base), QApplication::palette(box).color(QPalette::Highlight));
    QCOMPARE(QApplication::focusWidget(), box);

    // The spinner's step is the size typed next, for both selections.
    control<UpDown>(QStringLiteral("UpDown3"))->stepUp();
    QCOMPARE(box->text(), QStringLiteral("31"));
    QCOMPARE(heading().selFontSize(), 31.0);
    QCOMPARE(name().selFontSize(), 31.0);
    QCOMPARE(box->palette().color(QPalette::Base), QApplication::palette(box).color(QPalette::Base));

    // The offset's spinner writes its box, which moves the selections.
    control<UpDown>(QStringLiteral("UpDown2"))->stepDown();
    QCOMPARE(control<QLineEdit>(QStringLiteral("Text5"))->text(), QStringLiteral("-10"));
    QCOMPARE(heading().selCharOffset(), -10);
    QCOMPARE(name().selCharOffset(), -10);
}

void EditorEditingTest::editCommandsWorkOnTheHalfClickedLast()
{
    composeEditJob();
    select(heading(), 0, 1);
    select(name(), 0, 2);

    // The name half until a half is clicked.
    run(QStringLiteral("mnuEditCut"));
    QCOMPARE(name().text(), QStringLiteral("太郎"));
    QCOMPARE(heading().text(), QStringLiteral("御祝"));
    QCOMPARE(QApplication::focusWidget(), control<VerticalRichTextBox>(QStringLiteral("RichTextBox2")));
    run(QStringLiteral("Toolbar1_貼り付け"));
    QCOMPARE(name().text(), QStringLiteral("山田太郎"));
    run(QStringLiteral("mnuEditUndo"));
    QCOMPARE(name().text(), QStringLiteral("太郎"));

    auto *view = control<VerticalRichTextBox>(QStringLiteral("RichTextBox1"));
    heading().setSelStart(0);
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(view->width() - 3, view->height() - 3));
    run(QStringLiteral("Toolbar1_ｺﾋﾟｰ"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("御祝"));
    // The tool bar's undo works where the focus is.
    heading().setSelText(QStringLiteral("寿"));
    run(QStringLiteral("Toolbar1_元に戻す"));
    QCOMPARE(heading().text(), QStringLiteral("御祝"));
    QCOMPARE(name().text(), QStringLiteral("太郎"));
}

void EditorEditingTest::copiesBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("spinner");

    QTest::newRow("12.5") << "12.5" << 12;
    QTest::newRow("13.5") << "13.5" << 14;
    QTest::newRow("1000") << "1000" << 1000;
    QTest::newRow("0") << "0" << 5;
    QTest::newRow("a word") << "abc" << 5;
    QTest::newRow("1500") << "1500" << 5;
    QTest::newRow("negative") << "-2" << 5;
    QTest::newRow("empty") << "" << 5;
}

void EditorEditingTest::copiesBox()
{
    QFETCH(QString, typed);
    QFETCH(int, spinner);

    composeEditJob();
    auto *box = control<QLineEdit>(QStringLiteral("Text1"));
    auto *upDown = control<UpDown>(QStringLiteral("UpDown1"));
    upDown->setValue(5);
    QCOMPARE(box->text(), QStringLiteral("5"));

    box->setText(typed);

    QCOMPARE(upDown->value(), spinner);
    QCOMPARE(box->text(), typed);
    QCOMPARE(editor()->page().copiesText(), typed);
}

void EditorEditingTest::clickClearsTheOtherHalfsSelectionAndReadsTheToolbar()
{
    composeEditJob();
    select(name(), 0, 4);
    heading().setSelStart(0);
    auto *view = control<VerticalRichTextBox>(QStringLiteral("RichTextBox1"));

    // Shift and a click at the foot of the first column select it.
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(view->width() - 3, view->height() - 3));

    QCOMPARE(name().selLength(), 0);
    QCOMPARE(heading().selText(), QStringLiteral("御祝"));
    QCOMPARE(control<QLineEdit>(QStringLiteral("Text7"))->text(), QStringLiteral("40"));
    QCOMPARE(control<QComboBox>(QStringLiteral("Combo2"))->currentText(), Mincho);
    QCOMPARE(control<QLineEdit>(QStringLiteral("Text5"))->text(), QStringLiteral("0"));
    QVERIFY(editor()->page().lastClickedHalf() == PageHalf::Heading);

    run(QStringLiteral("mnuGrayInk"));
    QCOMPARE(heading().selColor(), qRgb(0xC0, 0xC0, 0xC0));
    QCOMPARE(formatOf(name(), 0).color, qRgb(0, 0, 0));

    // Text too small to read shows its size invisibly; a mixed selection
    // leaves the box as it was.
    heading().setSelFontSize(2);
    heading().setSelStart(0);
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(view->width() - 3, view->height() - 3));
    auto *sizeBox = control<QLineEdit>(QStringLiteral("Text7"));
    QCOMPARE(sizeBox->text(), QStringLiteral("2"));
    QCOMPARE(sizeBox->palette().color(QPalette::Text), sizeBox->palette().color(QPalette::Base));
    select(heading(), 1, 0);
    heading().setSelFontSize(20);
    heading().setSelText(QStringLiteral("大"));
    heading().setSelStart(0);
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, QPoint(view->width() - 3, view->height() - 3));
    QCOMPARE(heading().selFontSize(), std::nullopt);
    QCOMPARE(sizeBox->text(), QStringLiteral("2"));
}

// Each half is saved as a file the program must open again: typing or
// pasting that would take it past a limit the open keeps to is refused with
// the words a refused file gets, the text as it was.
void EditorEditingTest::typingOrPastingPastAFileLimitIsRefused()
{
    composeEditJob();
    // Its file's last paragraph mark makes two characters more.
    heading().setText(QString(RichEdit::LargestCharacters - 2, u'a'));
    heading().setSelStart(int(heading().text().size()));
    auto *view = control<VerticalRichTextBox>(QStringLiteral("RichTextBox1"));
    view->setFocus();
    const QString before = heading().text();
    const MessageBoxRequest refused{MsgIcon::Exclamation, CheckTitle,
                                    QStringLiteral("文字数が多すぎます（32766 文字まで）。")};

    QTest::keyClick(view, Qt::Key_B);
    QCOMPARE(messages->asked(), QList<MessageBoxRequest>{refused});
    QCOMPARE(heading().text(), before);

    messages->clear();
    QApplication::clipboard()->setText(QStringLiteral("御祝"));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(messages->asked(), QList<MessageBoxRequest>{refused});
    QCOMPARE(heading().text(), before);

    // Within the limits, typing goes on as ever.
    messages->clear();
    QTest::keyClick(view, Qt::Key_Backspace);
    QTest::keyClick(view, Qt::Key_B);
    QVERIFY(messages->asked().isEmpty());
    QVERIFY(heading().text().endsWith(u'b'));
}

// A half whose file would not open again is not written: the save says
// why, and the files it would have replaced stay as they were. A heading
// file of 32,768 characters without its final paragraph mark opens, as does
// one whose picture the program writes in hex lines over 8 MB; saved
// unchanged, neither would.
void EditorEditingTest::aHalfPastAFileLimitIsNotSaved_data()
{
    testsupport::addHalvesThatWouldNotOpenAgain();
}

void EditorEditingTest::aHalfPastAFileLimitIsNotSaved()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, cause);
    composeEditJob();
    const auto bytesOf = [](const QString &file) {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    const auto refused = [&cause](const QString &file) {
        return QList<MessageBoxRequest>{
            {MsgIcon::Exclamation, QStringLiteral("ファイルに保存"),
             QStringLiteral("ファイルに保存できませんでした。\n") + file + u'\n' + cause}};
    };

    const QString headingFile = path(QStringLiteral("heading.nd2"));
    QFile out(headingFile);
    QVERIFY(out.open(QIODevice::WriteOnly) && out.write(rtf) == rtf.size());
    out.close();
    dialogs->files << headingFile << headingFile;
    run(QStringLiteral("mnuOfileOpen"));
    QCOMPARE(heading().withinFileLimits().error, cause);
    messages->clear();
    run(QStringLiteral("mnuOfileSave"));
    QCOMPARE(messages->asked(), refused(headingFile));
    QVERIFY(bytesOf(headingFile) == rtf);

    // A name file and its record beside it, saved before.
    const QString nameFile = path(QStringLiteral("name.nd2"));
    const QString recordFile = path(QStringLiteral("name.ndb"));
    name().setSelText(QStringLiteral("様"));
    dialogs->files << nameFile << nameFile;
    run(QStringLiteral("mnuFileSaveAs"));
    const QByteArray savedName = bytesOf(nameFile);
    const QByteArray savedRecord = bytesOf(recordFile);
    QVERIFY(!savedName.isEmpty() && !savedRecord.isEmpty());
    QVERIFY(name().setTextRTF(rtf));
    messages->clear();
    run(QStringLiteral("mnuFileSaveAs"));
    QCOMPARE(messages->asked(), refused(nameFile));
    QVERIFY(bytesOf(nameFile) == savedName);
    QCOMPARE(bytesOf(recordFile), savedRecord);
    QVERIFY(editor()->page().nameChanged());
}

QTEST_MAIN(EditorEditingTest)
// Pictures a paste leaves as grey frames are told, with the reasons, as an
// open tells them; a paste without pictures tells nothing.
void EditorEditingTest::aPasteThatLeavesStandInsSaysWhy()
{
    composeEditJob();
    auto *view = control<VerticalRichTextBox>(QStringLiteral("RichTextBox1"));
    view->setFocus();
    auto *data = new QMimeData;
    data->setData(QStringLiteral("text/rtf"),
                  "{\\rtf1 {\\pict\\pngblip\\picwgoal567\\pichgoal567 " + canvasGif(5700).toHex()
                      + "}{\\pict\\wmetafile8\\picw100\\pich100 0100090000}}");
    QApplication::clipboard()->setMimeData(data);
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    const MessageBoxRequest told{
        MsgIcon::Information, CheckTitle,
        QStringLiteral("図 1 個は大きすぎるため、代わりに灰色の枠を表示し、印刷します"
                       "（図を表示するメモリは合わせて 48 MB まで）。"
                       "図 1 個は表示できない形式か壊れているため、代わりに灰色の枠を表示し、印刷します。"
                       "図のデータはそのまま保存されます。")};
    QCOMPARE(messages->asked(), QList<MessageBoxRequest>{told});
    QCOMPARE(heading().text().count(platform::RichDocument::ObjectChar), 2);

    messages->clear();
    QApplication::clipboard()->setText(QStringLiteral("御祝"));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(messages->asked().isEmpty());
}

#include "EditorEditingTest.moc"
