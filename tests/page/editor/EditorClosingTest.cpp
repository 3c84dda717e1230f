// The editor window closing and activated: the save prompts, the changed
// flags, the selection and the window size.
#include "tests/page/editor/EditorWindowRig.h"

using platform::MessageBoxRequest;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::VerticalRichTextBox;
namespace printing = platform::printing;
using namespace page;
using namespace testsupport;

class EditorClosingTest : public EditorWindowRig
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void closePrompts_data();
    void closePrompts();
    void activationKeepsTheChangedFlags();
    void aPopupKeepsTheSelection();
    void theHalvesNeverScrollInTheirBoxes();
    void restoredFromMaximizedItKeepsMostOfTheScreen();
};

void EditorClosingTest::closePrompts_data()
{
    QTest::addColumn<bool>("editJob");
    QTest::addColumn<bool>("nameChanged");
    QTest::addColumn<bool>("headingChanged");
    // One letter a question: Y, N or C.
    QTest::addColumn<QString>("answers");
    // One letter a save dialog: s a path chosen, c cancelled, f a path that cannot be written.
    QTest::addColumn<QString>("saveDialogs");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("closed");

    QTest::newRow("nothing changed") << true << false << false << "" << "" << 0 << true;
    QTest::newRow("not from an edit job") << false << true << true << "" << "" << 0 << true;
    QTest::newRow("name: yes") << true << true << false << "Y" << "s" << 1 << true;
    QTest::newRow("name: yes, dialog cancelled") << true << true << false << "Y" << "c" << 1 << false;
    QTest::newRow("name: yes, save fails") << true << true << false << "Y" << "f" << 1 << false;
    QTest::newRow("name: no") << true << true << false << "N" << "" << 1 << true;
    QTest::newRow("name: cancel") << true << true << false << "C" << "" << 1 << false;
    QTest::newRow("heading: yes") << true << false << true << "Y" << "s" << 1 << true;
    QTest::newRow("heading: yes, dialog cancelled") << true << false << true << "Y" << "c" << 1 << false;
    QTest::newRow("heading: no") << true << false << true << "N" << "" << 1 << true;
    QTest::newRow("heading: cancel") << true << false << true << "C" << "" << 1 << false;
    QTest::newRow("both: yes, yes") << true << true << true << "YY" << "ss" << 2 << true;
    QTest::newRow("both: no, no") << true << true << true << "NN" << "" << 2 << true;
    QTest::newRow("both: cancel asks no more") << true << true << true << "C" << "" << 1 << false;
    QTest::newRow("both: yes, cancel") << true << true << true << "YC" << "s" << 2 << false;
    QTest::newRow("both: no, yes, dialog cancelled") << true << true << true << "NY" << "c" << 2 << false;
}

void EditorClosingTest::closePrompts()
{
    QFETCH(bool, editJob);
    QFETCH(bool, nameChanged);
    QFETCH(bool, headingChanged);
    QFETCH(QString, answers);
    QFETCH(QString, saveDialogs);
    QFETCH(int, questions);
    QFETCH(bool, closed);

    composeEditJob();
    if (!editJob)
        editor()->page().setEditJobMarker(QString());
    if (nameChanged)
        name().setSelText(QStringLiteral("様"));
    if (headingChanged)
        heading().setSelText(QStringLiteral("寿"));
    for (QChar answer : answers)
        messages->script({answer == u'Y' ? MsgAnswer::Yes : answer == u'N' ? MsgAnswer::No : MsgAnswer::Cancel});
    int saved = 0;
    for (QChar dialog : saveDialogs) {
        if (dialog == u's')
            dialogs->files << path(QStringLiteral("saved%1.nd2").arg(++saved));
        else if (dialog == u'f')
            dialogs->files << path(QStringLiteral("no such folder/x.nd2"));
        else
            dialogs->files << std::nullopt;
    }

    QCOMPARE(windows->unload(EditorName), closed);

    QCOMPARE(messages->pendingAnswers(), 0);
    QCOMPARE(dialogs->files.size(), 0);
    QStringList asked;
    for (const MessageBoxRequest &box : messages->asked()) {
        if (box.buttons == MsgButtons::YesNoCancel)
            asked << box.text;
    }
    QCOMPARE(asked.size(), questions);
    if (nameChanged && editJob)
        QCOMPARE(asked.first(), QStringLiteral("名書き「　山田太郎　」をファイルに保存しますか？"));
    if (headingChanged && editJob && questions == int(nameChanged) + 1)
        QCOMPARE(asked.last(), QStringLiteral("表書きは変更されています。ファイルに保存しますか？"));
    for (int i = 1; i <= saved; ++i)
        QVERIFY(QFile::exists(path(QStringLiteral("saved%1.nd2").arg(i))));
    // A save that did not happen is said so, and the edits stay.
    const bool unsaved = saveDialogs.contains(u'c') || saveDialogs.contains(u'f');
    const bool toldUnsaved = !messages->asked().isEmpty()
                             && messages->asked().constLast().text.endsWith(QStringLiteral("編集画面は閉じずに残します。"));
    QCOMPARE(toldUnsaved, unsaved);
    if (!closed) {
        QVERIFY(editor()->isVisible());
        QCOMPARE(name().text().contains(QStringLiteral("様")), nameChanged);
        QCOMPARE(heading().text().contains(QStringLiteral("寿")), headingChanged);
    }
}

void EditorClosingTest::activationKeepsTheChangedFlags()
{
    composeEditJob();
    QVERIFY(!editor()->page().nameChanged());
    name().setSelText(QStringLiteral("様"));

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    editor()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor()));

    // The activation still puts the caret at the start of each half.
    QCOMPARE(name().selStart(), 0);
    QVERIFY(editor()->page().nameChanged());
    messages->script({MsgAnswer::Cancel});
    QVERIFY(!windows->unload(EditorName));

    // The close command closes after the answer and shows the main window.
    messages->script({MsgAnswer::No});
    run(QStringLiteral("mnuFileExit"));
    QVERIFY(!windows->isLoaded(EditorName));
    QCOMPARE(hooked, QStringList{QStringLiteral("main shown")});
}

// A menu or drop-down list of the editor is no other window: closing it
// does not activate the editor again, so the selection stays for the
// command picked from it.
void EditorClosingTest::aPopupKeepsTheSelection()
{
    composeEditJob();
    editor()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor()));
    select(heading(), 0, 1);

    QWidget popup(editor(), Qt::Popup);
    popup.resize(40, 40);
    popup.show();
    popup.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&popup));
    popup.close();
    editor()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor()));
    QCOMPARE(heading().selLength(), 1);

    run(QStringLiteral("mnuFontSize"));
    auto *size = control<QLineEdit>(QStringLiteral("Text7"));
    size->selectAll();
    QTest::keyClicks(size, QStringLiteral("60"));
    QCOMPARE(formatOf(heading(), 0).sizePt, 60.0);
}

// Typing at the end of a column never moves the half inside its box: the
// page shows it where the printer puts it.
void EditorClosingTest::theHalvesNeverScrollInTheirBoxes()
{
    composeEditJob();
    auto *box = editor()->findChild<VerticalRichTextBox *>(QStringLiteral("RichTextBox1"));
    QVERIFY(box);
    box->setFocus();
    heading().setSelStart(int(heading().text().size()));
    // 40-point characters, about 14 mm each, down to the end of the
    // 132 mm column and on into the next.
    const QString kanji = QStringLiteral("寿");
    for (int i = 0; i < 8; ++i) {
        QInputMethodEvent commit;
        commit.setCommitString(kanji);
        QApplication::sendEvent(box, &commit);
        QCOMPARE(box->scrollPositionMm().y(), 0.0);
        QVERIFY(std::abs(box->scrollPositionMm().x()) < 0.5); // a pixel's rounding at most
    }
}

// The window opens maximized; un-maximized it returns to the size it held
// before it was first shown. Without a size of its own that is Qt's default,
// which a window manager may shrink to a sliver.
void EditorClosingTest::restoredFromMaximizedItKeepsMostOfTheScreen()
{
    EditorWindow *window = windows->touch<EditorWindow>();
    QVERIFY(window && !window->isVisible());
    const QSize screen = window->screen()->availableGeometry().size();
    QVERIFY(window->width() >= screen.width() * 2 / 3);
    QVERIFY(window->height() >= screen.height() * 2 / 3);
}

QTEST_MAIN(EditorClosingTest)
#include "EditorClosingTest.moc"
