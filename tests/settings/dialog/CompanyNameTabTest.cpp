// The company-name tab: loading the two boxes, the font-size box and the
// read-outs, the questions before closing and the save.
#include "platform/base/AtomicFile.h"
#include "tests/settings/SettingsDialogRig.h"

#include "core/ProgramState.h"
#include "page/editor/EditorDialogs.h"
#include "platform/richtext/RichEdit.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "platform/ui/UpDown.h"
#include "platform/vertical/FontLibrary.h"
#include "platform/vertical/VerticalRichTextBox.h"
#include "settings/dialog/CompanyNameTab.h"
#include "tests/settings/drivers/CompanyNameTabDriver.h"
#include "tests/support/OversizedHalf.h"
#include "tests/support/PictureFiles.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using core::ProgramState;
using platform::AtomicSave;
using platform::FontLibrary;
using platform::MessageBoxRequest;
using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;
using platform::RichEdit;
using platform::ScriptedMessageBoxes;
using platform::UpDown;

using namespace settings;
using testsupport::CompanyNameTabDriver;

namespace {

// The fixtures folder comes from the HF_FIXTURES_DIR macro, and the loading tests add fixture file
// names to it.
const QString Fixtures = QStringLiteral(HF_FIXTURES_DIR);
// The message tests compare whole requests, so these texts must match the tab's wording character
// for character, half-width katakana included.
const QString QuestionTitle = QStringLiteral("ファイルに保存");
const QString AskCondolence = QStringLiteral("仏のし印刷用社名をファイルに保存しますか？");
const QString AskCelebration = QStringLiteral("祝のし印刷用社名をファイルに保存しますか？");
const QString NoticeCondolence = QStringLiteral("「仏のし」印刷用の社名ﾌｧｲﾙを保存します。");
const QString NoticeCelebration = QStringLiteral("「祝のし」印刷用の社名ﾌｧｲﾙを保存します。");

// Every tab made by these tests shares one font library, built on first use and kept for the whole
// run. init renews the state and the scripted services, but not this library.
FontLibrary &fonts()
{
    static FontLibrary library;
    return library;
}

// The Yes/No/Cancel question asked before closing while a box is unsaved. The title is the same
// for both boxes; only the text names the envelope.
MessageBoxRequest question(const QString &text)
{
    return {MsgIcon::Information, QuestionTitle, text, MsgButtons::YesNoCancel};
}

// The Ok-only notice that follows a Yes. The close rows expect it even when the save dialog is
// then cancelled.
MessageBoxRequest notice(const QString &text)
{
    return {MsgIcon::Exclamation, QStringLiteral("確認"), text, MsgButtons::Ok};
}

// Every character's face and the face typed at the end.
QStringList facesOf(RichEdit &box)
{
    QStringList faces;
    const int length = int(box.text().size());
    // For text of length n this yields n+1 faces. Positions 0 to n-1 each select one character,
    // and position n selects nothing, so it reads the face that typing would use. For example,
    // "ab" gives three entries; a selection whose face is not uniform reads as "(mixed)".
    for (int p = 0; p <= length; ++p) {
        box.setSelStart(p);
        box.setSelLength(p < length ? 1 : 0);
        faces << box.selFontName().value_or(QStringLiteral("(mixed)"));
    }
    // The caret is left at the end with nothing selected, so a caller can type next without the
    // probe's last selection getting in the way.
    box.setSelStart(length);
    box.setSelLength(0);
    return faces;
}

void type(RichEdit &box, const QString &text)
{
    // The tests use this as typing at the end of the box: move the selection start to the end of
    // the text, then insert there.
    box.setSelStart(int(box.text().size()));
    box.setSelText(text);
}

} // namespace

// Each slot builds its own tab from state set just before makeTab, with message boxes and file
// dialogs answered by script.
class CompanyNameTabTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void emptyPathsGiveEmptyBoxesInTheVerticalFace();
    void aLoadPutsOneAtInFrontOfEveryFace();
    void badFilesLeaveTheBoxEmptyAndThePathKept();
    void aFileThatCannotBeLoadedIsTold_data();
    void aFileThatCannotBeLoadedIsTold();
    void picturesLeftOutByTheBudgetAreTold();
    void theTwoBoxesShareOneTimeLimit();
    void aBoxPastAFileLimitIsNotSaved_data();
    void aBoxPastAFileLimitIsNotSaved();
    void fontSizeBoxAndReadOuts();
    void closeQuestions_data();
    void closeQuestions();
    void aSaveAsksWhereAndStartsInTheRightFolder();
    void aFailedSaveKeepsFilePathAndFlag();
    void flagsOutliveARoundTripToAnotherWindow();

private:
    // Builds the tab and loads both boxes, so any message a load raises is already recorded when
    // the test gets the tab.
    std::unique_ptr<CompanyNameTab> makeTab();

    // One temporary folder serves every test in this object, so files from one test may still be
    // there in the next. For that reason closeQuestions names its saved file after the data row.
    QTemporaryDir m_dir;
    std::unique_ptr<ProgramState> m_state;
    ScriptedMessageBoxes m_messages;
    ScriptedSettingsDialogs m_dialogs;
};

// QtTest runs this before each test function. Each test gets a new ProgramState, an empty message
// log and script, and no scripted file answers, so answers left over from one test never reach
// another.
void CompanyNameTabTest::init()
{
    m_state = std::make_unique<ProgramState>();
    m_messages.clear();
    m_dialogs = ScriptedSettingsDialogs();
}

std::unique_ptr<CompanyNameTab> CompanyNameTabTest::makeTab()
{
    // The docs folder under the temporary directory is where the save dialog starts when no other
    // folder is set, as aSaveAsksWhereAndStartsInTheRightFolder checks.
    auto tab = std::make_unique<CompanyNameTab>(CompanyNameTab::Services{
        *m_state, fonts(), m_messages, m_dialogs, m_dir.filePath(QStringLiteral("docs"))});
    tab->loadCompanyNameBoxes();
    return tab;
}

void CompanyNameTabTest::emptyPathsGiveEmptyBoxesInTheVerticalFace()
{
    auto tab = makeTab();
    // With both paths empty, each box starts empty, vertical, and with the proportional vertical
    // Mincho face ready for typing.
    for (RichEdit *box : {&tab->celebrationBox(), &tab->condolenceBox()}) {
        QCOMPARE(box->text(), QString());
        QVERIFY(box->isVertical());
        QCOMPARE(box->selFontName(), QStringLiteral("@ＭＳ Ｐ明朝"));
    }
    // Nothing has been typed, so neither box counts as changed and closing would ask nothing.
    QVERIFY(!tab->celebrationNameChanged());
    QVERIFY(!tab->condolenceNameChanged());
    // The celebration box stands left of the condolence box.
    QVERIFY(CompanyNameTabDriver(*tab).celebrationView()->x()
            < CompanyNameTabDriver(*tab).condolenceView()->x());
    // Option7 marks the celebration box as the current one. closeQuestions shows it follows the
    // box that was saved, and clicking the condolence view switches the tab to Option8.
    QVERIFY(tab->findChild<QRadioButton *>(QStringLiteral("Option7"))->isChecked());
    // With both boxes empty, these buttons start disabled, while the size box Text1 stays usable.
    for (const char *name : {"Command4", "Command3", "Command2", "Command14", "Command10"})
        QVERIFY(!tab->findChild<QPushButton *>(QString::fromLatin1(name))->isEnabled());
    QVERIFY(tab->findChild<QLineEdit *>(QStringLiteral("Text1"))->isEnabled());
}

void CompanyNameTabTest::aLoadPutsOneAtInFrontOfEveryFace()
{
    m_state->condolenceCompanyNameFile = Fixtures + QStringLiteral("/heading-richedit.nd2");
    auto tab = makeTab();
    RichEdit &box = tab->condolenceBox();
    QVERIFY(box.text().contains(QStringLiteral("御 祝")));
    const QStringList faces = facesOf(box);
    // facesOf returns one face per character plus the face at the end, so every position, the
    // typing position included, carries exactly one leading "@".
    QCOMPARE(faces.size(), box.text().size() + 1);
    for (const QString &face : faces)
        QCOMPARE(face, QStringLiteral("@ＭＳ 明朝"));
    // After a load the caret sits at the end and the box counts as unchanged, so loading alone
    // never brings up a close question.
    QCOMPARE(box.selStart(), int(box.text().size()));
    QVERIFY(!tab->condolenceNameChanged());

    // Saved with "@" faces and loaded again: still one "@".
    const QString saved = m_dir.filePath(QStringLiteral("saved.rtf"));
    // A box saved with faces that already start with "@" is read back, and the face must not gain
    // a second "@".
    QVERIFY(bool(box.saveFile(saved)));
    m_state->condolenceCompanyNameFile = saved;
    tab = makeTab();
    for (const QString &face : facesOf(tab->condolenceBox()))
        QCOMPARE(face, QStringLiteral("@ＭＳ 明朝"));
}

void CompanyNameTabTest::badFilesLeaveTheBoxEmptyAndThePathKept()
{
    const QString notRtf = m_dir.filePath(QStringLiteral("plain.rtf"));
    QFile file(notRtf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not rich text");
    file.close();
    m_state->celebrationCompanyNameFile = m_dir.filePath(QStringLiteral("missing.rtf"));
    m_state->condolenceCompanyNameFile = notRtf;
    // One path names a file that does not exist and the other names a file that is not RTF. Both
    // boxes end up empty and keep the vertical face, and neither path is cleared from the state.
    auto tab = makeTab();
    QCOMPARE(tab->celebrationBox().text(), QString());
    QCOMPARE(tab->condolenceBox().text(), QString());
    QCOMPARE(tab->condolenceBox().selFontName(), QStringLiteral("@ＭＳ Ｐ明朝"));
    QCOMPARE(m_state->celebrationCompanyNameFile, m_dir.filePath(QStringLiteral("missing.rtf")));
    QCOMPARE(m_state->condolenceCompanyNameFile, notRtf);
    // The missing file is one still to be saved; the other is told.
    QCOMPARE(m_messages.asked().size(), 1);
    QVERIFY2(m_messages.asked().first().text.contains(notRtf), qPrintable(m_messages.asked().first().text));

    // An embedded object loads as inert data.
    m_state->condolenceCompanyNameFile = Fixtures + QStringLiteral("/objects-richedit.nd2");
    tab = makeTab();
    QVERIFY(!tab->condolenceBox().text().isEmpty());
}

void CompanyNameTabTest::fontSizeBoxAndReadOuts()
{
    auto tab = makeTab();
    RichEdit &box = tab->condolenceBox();
    type(box, QStringLiteral("星筆商店"));
    box.setSelStart(0);
    box.setSelLength(2);
    box.setSelFontSize(10.5);
    box.setSelColor(qRgb(0x80, 0, 0));
    // Clicking the condolence view makes it the current box (Option8). It also reads the
    // selection's size, face and colour into the size box, the up-down and Label2.
    emit CompanyNameTabDriver(*tab).condolenceView()->clicked();

    auto *size = tab->findChild<QLineEdit *>(QStringLiteral("Text1"));
    auto *face = tab->findChild<QLabel *>(QStringLiteral("Label2"));
    QVERIFY(tab->findChild<QRadioButton *>(QStringLiteral("Option8"))->isChecked());
    // The size read out is applied back as a whole number.
    QCOMPARE(size->text(), QStringLiteral("10.5"));
    QCOMPARE(box.selFontSize(), 10.0);
    QCOMPARE(tab->findChild<UpDown *>(QStringLiteral("UpDown1"))->value(), 10);
    QCOMPARE(face->text(), QStringLiteral("@ＭＳ Ｐ明朝"));
    QCOMPARE(face->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));

    struct Typed
    {
        QString text;
        double size;
    };
    // Starting from 10, "12.5" sets 12, just as 10.5 became 10. Empty text, letters, 0, 501 and
    // 99999 then leave 12 in place, and 500 is accepted, so 500 is the largest size taken.
    for (const Typed &typed :
         {Typed{QStringLiteral("12.5"), 12}, Typed{QString(), 12}, Typed{QStringLiteral("abc"), 12},
          Typed{QStringLiteral("0"), 12}, Typed{QStringLiteral("501"), 12},
          Typed{QStringLiteral("99999"), 12}, Typed{QStringLiteral("500"), 500}}) {
        size->setText(typed.text);
        QCOMPARE(box.selFontSize(), typed.size);
    }
    // The arrows go on from a size typed into the box.
    size->setText(QStringLiteral("10"));
    tab->findChild<UpDown *>(QStringLiteral("UpDown1"))->stepUp();
    QCOMPARE(size->text(), QStringLiteral("11"));
    QCOMPARE(box.selFontSize(), 11.0);

    // A selection of two sizes and two colours keeps the size and colour read-outs.
    box.setSelStart(1);
    box.setSelLength(2);
    emit CompanyNameTabDriver(*tab).condolenceView()->clicked();
    QCOMPARE(size->text(), QStringLiteral("11"));
    QCOMPARE(face->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
}

// What each box holds unsaved, the answers, and what happens.
void CompanyNameTabTest::closeQuestions_data()
{
    QTest::addColumn<bool>("condolence");
    QTest::addColumn<bool>("celebration");
    QTest::addColumn<QList<MsgAnswer>>("answers");
    QTest::addColumn<bool>("fileChosen");
    QTest::addColumn<QList<MessageBoxRequest>>("asked");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("savedEnvelope"); // "", "仏" or "祝"

    using A = MsgAnswer;
    // qB and nB belong to the condolence box, qA and nA to the celebration box. The condolence box
    // is asked first, and a Yes to it ends the questions, so in "both, 仏 Yes" the celebration box
    // is never asked.
    const auto qB = question(AskCondolence);
    const auto qA = question(AskCelebration);
    const auto nB = notice(NoticeCondolence);
    const auto nA = notice(NoticeCelebration);
    // A Yes brings up the notice and then the save dialog, and the tab stays open even after a
    // save. A No lets closing go on to the next box. A Cancel stops closing at once.
    QTest::newRow("仏 Yes") << true << false << QList{A::Yes} << true << QList{qB, nB} << false << "仏";
    QTest::newRow("仏 No") << true << false << QList{A::No} << true << QList{qB} << true << "";
    QTest::newRow("仏 Cancel") << true << false << QList{A::Cancel} << true << QList{qB} << false << "";
    // The notice still appears, but the dialog answers nothing, so no file is written and both
    // paths keep their old values.
    QTest::newRow("仏 Yes, dialog cancelled")
        << true << false << QList{A::Yes} << false << QList{qB, nB} << false << "";
    QTest::newRow("祝 Yes") << false << true << QList{A::Yes} << true << QList{qA, nA} << false << "祝";
    QTest::newRow("祝 No") << false << true << QList{A::No} << true << QList{qA} << true << "";
    QTest::newRow("祝 Cancel") << false << true << QList{A::Cancel} << true << QList{qA} << false << "";
    QTest::newRow("both, 仏 Yes: 祝 not asked")
        << true << true << QList{A::Yes} << true << QList{qB, nB} << false << "仏";
    QTest::newRow("both, No, Yes") << true << true << QList{A::No, A::Yes} << true << QList{qB, qA, nA}
                                   << false << "祝";
    QTest::newRow("both, No, No") << true << true << QList{A::No, A::No} << true << QList{qB, qA} << true
                                  << "";
    QTest::newRow("both, No, Cancel")
        << true << true << QList{A::No, A::Cancel} << true << QList{qB, qA} << false << "";
    QTest::newRow("both, Cancel") << true << true << QList{A::Cancel} << true << QList{qB} << false << "";
    // With no box changed, nothing is asked and the tab closes.
    QTest::newRow("nothing changed") << false << false << QList<A>{} << true << QList<MessageBoxRequest>{}
                                     << true << "";
}

void CompanyNameTabTest::closeQuestions()
{
    QFETCH(bool, condolence);
    QFETCH(bool, celebration);
    QFETCH(QList<MsgAnswer>, answers);
    QFETCH(bool, fileChosen);
    QFETCH(QList<MessageBoxRequest>, asked);
    QFETCH(bool, closes);
    QFETCH(QString, savedEnvelope);

    // The old paths name files that do not exist, which counts as "still to be saved", so the load
    // raises no message.
    const QString oldA = m_dir.filePath(QStringLiteral("oldA.rtf"));
    const QString oldB = m_dir.filePath(QStringLiteral("oldB.rtf"));
    m_state->celebrationCompanyNameFile = oldA;
    m_state->condolenceCompanyNameFile = oldB;
    auto tab = makeTab();
    if (condolence)
        type(tab->condolenceBox(), QStringLiteral("星筆葬祭"));
    if (celebration)
        type(tab->celebrationBox(), QStringLiteral("星筆商店"));
    // The chosen file is named after the data tag, with spaces turned into underscores, so rows
    // that share m_dir never see each other's file.
    const QString chosen = m_dir.filePath(QString(QTest::currentDataTag()).replace(u' ', u'_') + ".rtf");
    // One file answer is queued per row. When fileChosen is false, std::nullopt is queued as the
    // cancelled dialog's answer.
    m_dialogs.files << (fileChosen ? std::optional<QString>(chosen) : std::nullopt);
    m_messages.script(answers);
    m_messages.script({MsgAnswer::Ok}); // the notice

    QCOMPARE(tab->queryClose(), closes);
    QCOMPARE(m_messages.asked(), asked);
    // The chosen file exists only when a box was saved. The saved box's path moves to that file,
    // the other box keeps its old path, and a saved box stops counting as changed.
    QCOMPARE(QFile::exists(chosen), !savedEnvelope.isEmpty());
    QCOMPARE(m_state->condolenceCompanyNameFile, savedEnvelope == u"仏" ? chosen : oldB);
    QCOMPARE(m_state->celebrationCompanyNameFile, savedEnvelope == u"祝" ? chosen : oldA);
    QCOMPARE(tab->condolenceNameChanged(), condolence && savedEnvelope != u"仏");
    QCOMPARE(tab->celebrationNameChanged(), celebration && savedEnvelope != u"祝");
    if (!savedEnvelope.isEmpty()) {
        const bool celebrationSaved = savedEnvelope == u"祝";
        // After a save, Option7 is checked only if the celebration box was the one saved. Reading
        // the file back shows that it holds the saved box's text.
        QCOMPARE(tab->findChild<QRadioButton *>(QStringLiteral("Option7"))->isChecked(), celebrationSaved);
        RichEdit reread;
        QVERIFY(bool(reread.loadFile(chosen)));
        QCOMPARE(reread.text(), celebrationSaved ? QStringLiteral("星筆商店") : QStringLiteral("星筆葬祭"));
    }

    // Closing again asks only about what is still unsaved.
    m_messages.clear();
    // The questions expected now are built from the flags still set, so a box that was saved is
    // not asked about again.
    m_messages.script({MsgAnswer::No, MsgAnswer::No});
    tab->queryClose();
    QList<MessageBoxRequest> again;
    if (tab->condolenceNameChanged())
        again << question(AskCondolence);
    if (tab->celebrationNameChanged())
        again << question(AskCelebration);
    QCOMPARE(m_messages.asked(), again);
}

void CompanyNameTabTest::aSaveAsksWhereAndStartsInTheRightFolder()
{
    auto tab = makeTab();
    type(tab->celebrationBox(), QStringLiteral("星筆商店"));
    const QString noExtension = m_dir.filePath(QStringLiteral("社名"));
    // Both saves get the same path, which has no extension.
    m_dialogs.files << std::optional<QString>(noExtension) << std::optional<QString>(noExtension);
    QCOMPARE(tab->saveCurrentBox(), CompanyNameTab::SaveOutcome::Saved);
    // No extension is added to the name given.
    QVERIFY(QFile::exists(noExtension));
    QCOMPARE(m_state->celebrationCompanyNameFile, noExtension);

    // The second dialog starts in vozovevFileFolder once it is set. The first, with it unset,
    // started in the docs folder given to makeTab.
    m_state->vozovevFileFolder = m_dir.path();
    tab->saveCurrentBox();
    QCOMPARE(m_dialogs.fileRequests.size(), 2);
    const page::FileDialogRequest &first = m_dialogs.fileRequests.at(0);
    QCOMPARE(first.mode, page::FileDialogRequest::Mode::Save);
    QCOMPARE(first.title, QStringLiteral("名前を付けて保存"));
    QCOMPARE(
        first.filters,
        (QList<page::FileFilter>{{QStringLiteral("ﾘｯﾁﾃｷｽﾄ形式のﾌｧｲﾙ (*.rtf)"), QStringLiteral("*.rtf")}}));
    // The save dialog is asked to confirm before it overwrites an existing file.
    QVERIFY(first.overwritePrompt);
    QCOMPARE(first.startFolder, m_dir.filePath(QStringLiteral("docs")));
    QCOMPARE(m_dialogs.fileRequests.at(1).startFolder, m_dir.path());
}

void CompanyNameTabTest::aFailedSaveKeepsFilePathAndFlag()
{
    const QString folder = m_dir.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString old = folder + QStringLiteral("/old.rtf");
    {
        RichEdit before;
        before.setText(QStringLiteral("旧社名"));
        QVERIFY(bool(before.saveFile(old)));
    }
    // Removing the owner's write right on the folder makes replacing old.rtf fail for a user other
    // than root.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    m_state->condolenceCompanyNameFile = old;
    auto tab = makeTab();
    type(tab->condolenceBox(), QStringLiteral("新"));
    // Permissions do not stop root: then a path under a file stands for a place that cannot be written.
    const QString target = geteuid() == 0 ? old + QStringLiteral("/new.rtf") : old;
    m_dialogs.files << std::optional<QString>(target);
    // The answers are Yes to the question, Ok to the notice, and Ok to the error message.
    m_messages.script({MsgAnswer::Yes, MsgAnswer::Ok, MsgAnswer::Ok});

    QVERIFY(!tab->queryClose());
    QCOMPARE(m_messages.asked().size(), 3);
    // The third message is the error. It holds the fixed text, then the target path, then the
    // cause text AtomicSave gives for the errno expected in each case.
    QCOMPARE(m_messages.asked().at(2),
             (MessageBoxRequest{MsgIcon::Exclamation, QStringLiteral("ファイルに保存"),
                                QStringLiteral("ファイルに保存できませんでした。\n") + target + u'\n'
                                    + AtomicSave::causeOf(geteuid() == 0 ? ENOTDIR : EACCES),
                                MsgButtons::Ok}));
    // A failed save keeps both the old path and the changed flag, and old.rtf still holds its
    // earlier text.
    QCOMPARE(m_state->condolenceCompanyNameFile, old);
    QVERIFY(tab->condolenceNameChanged());
    RichEdit after;
    QVERIFY(bool(after.loadFile(old)));
    QCOMPARE(after.text(), QStringLiteral("旧社名"));
    // Write permission is given back so that the temporary folder can be removed when the test
    // ends.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void CompanyNameTabTest::flagsOutliveARoundTripToAnotherWindow()
{
    auto tab = makeTab();
    tab->show();
    type(tab->condolenceBox(), QStringLiteral("星筆"));
    QWidget other;
    other.show();
    // Moving activation to another window and back must not clear the unsaved flag, so closing
    // still asks about the condolence box.
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(tab.get());
    QVERIFY(tab->condolenceNameChanged());
    m_messages.script({MsgAnswer::Cancel});
    QVERIFY(!tab->queryClose());
    QCOMPARE(m_messages.asked(), QList{question(AskCondolence)});
}

void CompanyNameTabTest::aFileThatCannotBeLoadedIsTold_data()
{
    QTest::addColumn<QString>("kind");
    // Each row turns the same path into something that cannot be loaded: a FIFO, a character
    // device, a binary file, plain text, a file that is too large, or a folder.
    for (const char *kind : {"fifo", "device", "binary", "plain text", "too large", "folder"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

// Each kind of file that cannot be loaded leaves the box empty, the path
// kept, and says what went wrong; none blocks the dialog.
void CompanyNameTabTest::aFileThatCannotBeLoadedIsTold()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("company.rtf"));
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        // Making a device node needs privileges, so where mknod fails the row is skipped rather
        // than failed.
        if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("cannot make a device node here (needs root)");
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The binary row writes nine raw bytes, the plain-text row one line of text, and the last
        // row a file one byte past RichEdit::LargestFileBytes.
        if (kind == QLatin1String("binary"))
            file.write(QByteArray("\x00\x01\xff\xfe{\\rtf", 9));
        else if (kind == QLatin1String("plain text"))
            file.write("Yamada Trading Co.\r\n");
        else
            QVERIFY(file.resize(RichEdit::LargestFileBytes + 1));
    }
    m_state->celebrationCompanyNameFile = path;
    auto tab = makeTab();
    QCOMPARE(tab->celebrationBox().text(), QString());
    QCOMPARE(m_state->celebrationCompanyNameFile, path);
    // Each kind gives exactly one exclamation message. It names the path in native separators and
    // says that the file cannot be read.
    QCOMPARE(m_messages.asked().size(), 1);
    const MessageBoxRequest told = m_messages.asked().first();
    QCOMPARE(told.icon, MsgIcon::Exclamation);
    QVERIFY2(told.text.contains(QDir::toNativeSeparators(path))
                 && told.text.contains(QStringLiteral("読み込めません")),
             qPrintable(told.text));
    // Every word of it is Japanese, but the file's name, "RTF" and units.
    QString words = told.text;
    // The path, "RTF" and "MB" are removed first. After that, any run of two or more Latin letters
    // fails the check, while a single letter passes.
    words.remove(QDir::toNativeSeparators(path)).remove(QStringLiteral("RTF")).remove(QStringLiteral("MB"));
    QVERIFY2(!words.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))), qPrintable(told.text));
}

// A company-name file whose pictures do not decode loads with grey frames
// in their place, and says why, naming the file.
void CompanyNameTabTest::picturesLeftOutByTheBudgetAreTold()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("company.rtf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A PNG of 4000 pixels a side shown at its own size keeps 64 MB.
    const QByteArray png = testsupport::blankPng(4000, testsupport::PngPixels::Rgba, false);
    // A GIF's canvas of 5700 pixels would take 124 MB for one pixel of data,
    // whatever the word before it.
    const QByteArray gif = testsupport::canvasGif(5700);
    // The file holds three pictures: the PNG at its own size, the GIF at a goal of 567 twips a
    // side, and a tiny EMF whose data does not decode.
    file.write("{\\rtf1 {\\pict\\pngblip " + png.toHex()
               + "}{\\pict\\pngblip\\picwgoal567\\pichgoal567 " + gif.toHex()
               + "}{\\pict\\emfblip\\picw10\\pich10 0100000064}}");
    file.close();
    m_state->celebrationCompanyNameFile = path;
    auto tab = makeTab();
    // Each picture stays in the text as one object character, whether or not it decoded.
    QCOMPARE(tab->celebrationBox().text(), QString(3, platform::RichDocument::ObjectChar));
    // One information message covers the file. It counts two pictures as too large for the 48 MB
    // display budget (the PNG's 64 MB alone exceeds it) and one as unreadable.
    const MessageBoxRequest told{
        MsgIcon::Information, QStringLiteral("確認"),
        QStringLiteral("「祝のし」印刷用の社名ﾌｧｲﾙ「") + QDir::toNativeSeparators(path)
            + QStringLiteral(
                "」\n図 2 個は大きすぎるため、代わりに灰色の枠を表示し、印刷します"
                "（図を表示するメモリは合わせて 48 MB まで）。"
                "図 1 個は表示できない形式か壊れているため、代わりに灰色の枠を表示し、印刷します。"
                "図のデータはそのまま保存されます。")};
    QCOMPARE(m_messages.asked(), QList{told});
}

// Both boxes load as one action: their pictures share one time limit, so
// that the dialog keeps the user no longer for two files than for one.
// The celebration file's picture uses it all up; the condolence file's,
// which alone would decode, is then a frame too, and each file says so
// once both have loaded.
void CompanyNameTabTest::theTwoBoxesShareOneTimeLimit()
{
    QTemporaryDir dir;
    // Writes an RTF file that holds one picture of the given kind and returns its path.
    const auto written = [&dir](const QString &name, const QByteArray &pictureRtf) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("{\\rtf1 {\\pict\\" + pictureRtf + "}}");
        return path;
    };
    // The celebration picture is a 4000-pixel JPEG with many scans. It spends the whole shared
    // limit, so the small one-bit PNG in the condolence file gets no time left.
    m_state->celebrationCompanyNameFile
        = written(QStringLiteral("slow.rtf"),
                  "jpegblip\\picwgoal567\\pichgoal567 " + testsupport::manyScanJpeg(4000, 10000).toHex());
    m_state->condolenceCompanyNameFile
        = written(QStringLiteral("ordinary.rtf"),
                  "pngblip\\picwgoal567\\pichgoal567 "
                      + testsupport::blankPng(100, testsupport::PngPixels::OneBitGrey, false).toHex());
    auto tab = makeTab();
    const auto tooLong = [](const QString &envelope, const QString &path) {
        return MessageBoxRequest{
            MsgIcon::Information, QStringLiteral("確認"),
            QStringLiteral("「%1」印刷用の社名ﾌｧｲﾙ「%2」\n").arg(envelope, QDir::toNativeSeparators(path))
                + QStringLiteral(
                    "図 1 個は読み込みに時間がかかりすぎるため、代わりに灰色の枠を表示し、印刷します"
                    "（図の読み込みは合わせて 4 秒まで）。図のデータはそのまま保存されます。")};
    };
    // Both messages come after both loads, celebration first, each naming its own file and the
    // same 4-second limit.
    QCOMPARE(m_messages.asked(),
             (QList{tooLong(QStringLiteral("祝のし"), m_state->celebrationCompanyNameFile),
                    tooLong(QStringLiteral("仏のし"), m_state->condolenceCompanyNameFile)}));
}

// A box whose file would not open again is not written, and the file it
// would have replaced stays as it was. A file of 32,768 characters without
// its final paragraph mark opens, as does one whose picture the program
// writes in hex lines over 8 MB; saved unchanged, neither would.
void CompanyNameTabTest::aBoxPastAFileLimitIsNotSaved_data()
{
    // The shared helper supplies each row's rtf bytes and the cause text expected for it.
    testsupport::addHalvesThatWouldNotOpenAgain();
}

void CompanyNameTabTest::aBoxPastAFileLimitIsNotSaved()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, cause);
    const QString target = m_dir.filePath(QStringLiteral("company.rtf"));
    QFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(rtf) == rtf.size());
    file.close();
    m_state->celebrationCompanyNameFile = target;
    auto tab = makeTab();
    // The box reports the limit it breaks through withinFileLimits, but loading it shows no
    // message.
    QCOMPARE(tab->celebrationBox().withinFileLimits().error, cause);
    QVERIFY(m_messages.asked().isEmpty());

    m_dialogs.files << std::optional<QString>(target);
    // Saving back to the same file is refused. The second message is the save error, carrying the
    // target path and the same cause.
    QCOMPARE(tab->saveCurrentBox(), CompanyNameTab::SaveOutcome::Failed);
    QCOMPARE(m_messages.asked().size(), 2);
    QCOMPARE(m_messages.asked().at(1),
             (MessageBoxRequest{MsgIcon::Exclamation, QStringLiteral("ファイルに保存"),
                                QStringLiteral("ファイルに保存できませんでした。\n") + target + u'\n' + cause,
                                MsgButtons::Ok}));
    // The file on disk is read back and must be unchanged, byte for byte.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == rtf);
}

QTEST_MAIN(CompanyNameTabTest)
#include "CompanyNameTabTest.moc"
