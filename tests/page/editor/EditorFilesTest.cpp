// The editor window's name and heading files: opening, composing again, saving.
#include "tests/page/editor/EditorWindowRig.h"

#include <QBuffer>

using platform::FormattedRun;
using platform::LaidOutBox;
using platform::LaidOutColumn;
using platform::MessageBoxRequest;
using platform::MsgAnswer;
using platform::MsgIcon;
using platform::RichEdit;
using platform::VerticalLayoutEngine;
namespace printing = platform::printing;
using core::RegisteredSize;
using namespace page;
using namespace testsupport;

namespace {

const QString Fixtures = QStringLiteral(HF_FIXTURES_DIR);

} // namespace

class EditorFilesTest : public EditorWindowRig
{
    Q_OBJECT

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void openingANameFileTakesItsSize();
    void aNameFileOfANarrowerSizeCentresTheHeading();
    void aHeadingMovedForAWiderSizeTakesEveryLine();
    void aNameFileComposesAnUneditedHeadingAgain_data();
    void aNameFileComposesAnUneditedHeadingAgain();
    void aNameFileThatFailsLeavesEverythingAsItWas();
    void savingANameFileWritesItsRecord();
    void theSaveShortcutWorksAsSoonAsTheEditorOpens();
    void theTwoHalvesSaveApart();
    void headingFiles();
    void picturesLeftOutAreToldOnceAtTheOpen();
};

void EditorFilesTest::openingANameFileTakesItsSize()
{
    composeEditJob(1);
    editor()->page().setSizeName(QStringLiteral("特殊"));
    heading().setSelText(QStringLiteral("寿"));
    const QString file = Fixtures + QStringLiteral("/name-richedit.nd2");
    dialogs->files << file;

    run(QStringLiteral("mnuFileOpen"));

    const page::FileDialogRequest &request = dialogs->fileRequests.first();
    QCOMPARE(request.title, QStringLiteral("開く"));
    QCOMPARE(request.filters,
             (QList<page::FileFilter>{{QStringLiteral("すべてのファイル (*.*)"), "*.*"},
                                      {QStringLiteral("ND2のﾌｧｲﾙ (*.nd2)"), "*.nd2"}}));
    QCOMPARE(request.selectedFilter, 1);
    QCOMPARE(request.fileName, QStringLiteral("山田太郎"));

    // The record names the first size, which takes its kind's 60 × 265 mm.
    const page::PageSize &size = editor()->page().pageSize();
    QCOMPARE(size.sizeIndex, int16_t(0));
    QCOMPARE(size.paperWidthMm, int16_t(60));
    QCOMPARE(size.paperHeightMm, int16_t(265));
    QCOMPARE(size.boxWidthMm, int16_t(60));
    QCOMPARE(editor()->page().pageSize().kindName, LargeStrip);
    QCOMPARE(editor()->page().pageSize().sizeName, QStringLiteral("ふつうの短冊"));
    page::PageModel &page = editor()->page();
    QCOMPARE(page.headingHalf().height(), 132.0f);
    QCOMPARE(page.nameHalf().height(), 132.0f);
    QCOMPARE(page.nameHalf().top(), page.headingHalf().top() + 132.5f);
    QVERIFY(page.headingHalf().edit().text().contains(QStringLiteral("寿"))); // the heading stays
    QVERIFY(name().text().contains(QStringLiteral("﨑")));
    QVERIFY(name().isVertical());
    QVERIFY(!page.nameChanged());
    QCOMPARE(editor()->windowTitle(), QStringLiteral("編集  ") + file);
    QCOMPARE(control<QLabel>(QStringLiteral("StatusBar1Panel1"))->text(),
             QStringLiteral("選択されている短冊ｻｲｽﾞは、「ふつうの短冊」です。"));
    QCOMPARE(page.sizeName(), QStringLiteral("ふつうの短冊"));
    QCOMPARE(messages->asked().size(), 1);
    QCOMPARE(messages->asked().first().text, QStringLiteral("短冊サイズが、ふつうの短冊に変更されました。"));

    // The same size again: nothing to say.
    dialogs->files << file;
    run(QStringLiteral("Toolbar1_開く"));
    QCOMPARE(messages->asked().size(), 1);
}

// A heading composed for a wider page moves to the middle of the name
// file's narrower strip, where a heading composed for it would print.
void EditorFilesTest::aNameFileOfANarrowerSizeCentresTheHeading()
{
    state->sizes.append(
        RegisteredSize::make(QStringLiteral("熨斗袋　　　　"), QStringLiteral("のし袋"), 0, 0));
    composeEditJob(3);
    page::PageHalfBox &half = editor()->page().headingHalf();
    QCOMPARE(half.width(), 105.0f);
    const page::SpacerLines spacer = page::measuredSpacerLines(fonts(), QStringLiteral("ＭＳ 明朝"), 4);
    page::centreInBox(heading(), half.width(), half.height(), fonts(), spacer);
    editor()->page().setHeadingChanged(false);
    const auto inkCentre = [&] {
        const LaidOutBox box
            = VerticalLayoutEngine(fonts()).layout(heading().formattedText(), half.width(), half.height());
        for (const LaidOutColumn &column : box.columns) {
            if (column.textEnd > column.textStart)
                return column.centerMm();
        }
        return -1.0;
    };
    QVERIFY(std::abs(inkCentre() - 52.5) < 1.5);

    dialogs->files << Fixtures + QStringLiteral("/name-richedit.nd2");
    run(QStringLiteral("mnuFileOpen"));
    QCOMPARE(half.width(), 60.0f);
    QVERIFY2(std::abs(inkCentre() - 30.0) < 1.5, qPrintable(QString::number(inkCentre())));
    QVERIFY(heading().text().endsWith(QStringLiteral("御祝")));
    // Moving the heading is no edit of the user's.
    QVERIFY(!editor()->page().headingChanged());
}

// Moving an edited heading to the middle of a wider strip is the program's
// doing, not the user's: its spacer lines go in whole, past the paragraphs
// a file takes too (the heading's save then says so).
void EditorFilesTest::aHeadingMovedForAWiderSizeTakesEveryLine()
{
    const QString envelope = QStringLiteral("熨斗袋　　　　");
    state->sizes.append(RegisteredSize::make(envelope, QStringLiteral("のし袋"), 0, 0));
    const QString file = path(QStringLiteral("のし袋.nd2"));
    RichEdit wideName;
    wideName.setText(QStringLiteral("山田太郎"));
    QVERIFY(!NameFiles::saveNameFile(file, wideName.textRtf(), {envelope, QStringLiteral("のし袋")}));
    composeEditJob(0);
    const int edited = int(RichEdit::LargestParagraphs) - 6;
    heading().setSelStart(0);
    QVERIFY(heading().setSelText(QStringLiteral("\r\n").repeated(edited)));
    QVERIFY(editor()->page().headingChanged());

    dialogs->files << file;
    run(QStringLiteral("mnuFileOpen"));
    QCOMPARE(editor()->page().headingHalf().width(), 105.0f);
    const page::SpacerLines spacer = page::measuredSpacerLines(fonts(), QStringLiteral("ＭＳ 明朝"), 4);
    const int moved = int(std::lround((105.0 - 60.0) / 2 / spacer.widthMm));
    QVERIFY(heading().text().startsWith(QStringLiteral("\r\n").repeated(edited + moved)));
    QVERIFY(!heading().withinFileLimits());
}

void EditorFilesTest::aNameFileComposesAnUneditedHeadingAgain_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("recomposes");
    QTest::addColumn<int>("recompositions");
    QTest::addColumn<QString>("headingEnd");

    QTest::newRow("composed heading") << false << true << 1 << QStringLiteral("再構成");
    QTest::newRow("no heading the entries compose: kept") << false << false << 1 << QStringLiteral("御祝");
    QTest::newRow("edited heading: kept, not composed") << true << true << 0 << QStringLiteral("御祝寿");
}

// The heading is composed again for the file's size unless the user has
// edited it; a heading not composed again still moves to the middle. The
// changed flag stays as it was either way.
void EditorFilesTest::aNameFileComposesAnUneditedHeadingAgain()
{
    QFETCH(bool, edited);
    QFETCH(bool, recomposes);
    QFETCH(int, recompositions);
    QFETCH(QString, headingEnd);
    state->sizes.append(
        RegisteredSize::make(QStringLiteral("熨斗袋　　　　"), QStringLiteral("のし袋"), 0, 0));
    composeEditJob(3);
    editor()->page().setHeadingChanged(false);
    if (edited) {
        heading().setSelStart(int(heading().text().size()));
        heading().setSelText(QStringLiteral("寿"));
    }
    this->recomposes = recomposes;

    dialogs->files << Fixtures + QStringLiteral("/name-richedit.nd2");
    run(QStringLiteral("mnuFileOpen"));
    QCOMPARE(this->recompositions, recompositions);
    QVERIFY2(heading().text().trimmed().endsWith(headingEnd), qPrintable(heading().text()));
    QCOMPARE(editor()->page().headingChanged(), edited);
    QCOMPARE(editor()->page().pageSize().sizeName, QStringLiteral("ふつうの短冊"));
}

void EditorFilesTest::aNameFileThatFailsLeavesEverythingAsItWas()
{
    composeEditJob(1);
    QFile::copy(Fixtures + QStringLiteral("/name-richedit.ndb"), path(QStringLiteral("NOTRTF.ndb")));
    QFile notRtf(path(QStringLiteral("NOTRTF.nd2")));
    QVERIFY(notRtf.open(QIODevice::WriteOnly));
    notRtf.write("plain text");
    notRtf.close();
    QFile::copy(Fixtures + QStringLiteral("/name-richedit.nd2"), path(QStringLiteral("NORECORD.nd2")));
    QFile::copy(Fixtures + QStringLiteral("/name-richedit.nd2"), path(QStringLiteral("OTHER.nd2")));
    QCOMPARE(page::NameFiles::writeNameSizeRecord(path(QStringLiteral("OTHER.ndb")),
                                                  {LargeStrip, QStringLiteral("登録されていない短冊")}),
             QString());
    // Small as a file, but more paragraphs than a half holds.
    QFile::copy(Fixtures + QStringLiteral("/name-richedit.ndb"), path(QStringLiteral("LARGE.ndb")));
    QFile large(path(QStringLiteral("LARGE.nd2")));
    QVERIFY(large.open(QIODevice::WriteOnly));
    large.write("{\\rtf1 " + QByteArray("\\par ").repeated(RichEdit::LargestParagraphs + 1) + "}");
    large.close();
    const struct
    {
        QString file;
        MessageBoxRequest message;
    } cases[] = {
        {path(QStringLiteral("NOTRTF.nd2")),
         {MsgIcon::Information, CheckTitle, QStringLiteral("読み込めませんでした。")}},
        {path(QStringLiteral("NORECORD.nd2")),
         {MsgIcon::Information, CheckTitle, QStringLiteral("読み込めませんでした。")}},
        {path(QStringLiteral("OTHER.nd2")),
         {MsgIcon::Critical, CheckTitle, QStringLiteral("選択された短冊サイズが見つかりません。")}},
        {path(QStringLiteral("LARGE.nd2")),
         {MsgIcon::Information, CheckTitle,
          QStringLiteral("読み込めませんでした。\n段落が多すぎます（4096 段落まで）。")}},
    };
    const QString nameBefore = name().text();
    for (const auto &c : cases) {
        messages->clear();
        dialogs->files << c.file;
        run(QStringLiteral("mnuFileOpen"));
        QCOMPARE(messages->asked(), QList<MessageBoxRequest>{c.message});
        QCOMPARE(name().text(), nameBefore);
        QCOMPARE(editor()->page().pageSize().sizeIndex, int16_t(1));
        QCOMPARE(editor()->page().pageSize().paperHeightMm, int16_t(300));
        QCOMPARE(editor()->page().pageSize().sizeName, QStringLiteral("特殊"));
    }
}

void EditorFilesTest::savingANameFileWritesItsRecord()
{
    composeEditJob();
    name().setSelText(QStringLiteral("様"));
    const QString ndbName = path(QStringLiteral("NAME.ndb"));
    dialogs->files << ndbName << path(QStringLiteral("NAME"));

    run(QStringLiteral("mnuFileSaveAs"));
    // A name file may not take its own record's name.
    QVERIFY(!QFile::exists(ndbName));
    QCOMPARE(messages->asked().size(), 1);
    QVERIFY(editor()->page().nameChanged());

    run(QStringLiteral("Toolbar1_上書き保存"));
    const page::FileDialogRequest &request = dialogs->fileRequests.last();
    QCOMPARE(request.title, QStringLiteral("名前を付けて保存"));
    QCOMPARE(request.filters, (QList<page::FileFilter>{{QStringLiteral("ND2のﾌｧｲﾙ (*.nd2)"), "*.nd2"}}));
    QVERIFY(request.overwritePrompt);
    // The dialog offers the path it returned last, as a name file's name.
    QCOMPARE(request.fileName, path(QStringLiteral("NAME.nd2")));
    QVERIFY(!editor()->page().nameChanged());
    QCOMPARE(editor()->page().dialogFileName(), path(QStringLiteral("NAME")));

    QFile record(ndbName);
    QVERIFY(record.open(QIODevice::ReadOnly));
    QFile fixture(Fixtures + QStringLiteral("/name-richedit.ndb"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QCOMPARE(record.readAll(), fixture.readAll());
    RichEdit reread;
    QVERIFY(reread.loadFile(path(QStringLiteral("NAME"))));
    QCOMPARE(reread.text(), name().text());

    // The name file opens again, the record found beside it.
    messages->clear();
    dialogs->files << path(QStringLiteral("NAME"));
    run(QStringLiteral("mnuFileOpen"));
    QVERIFY(messages->asked().isEmpty());
    QCOMPARE(name().text(), reread.text());

    // A record of another size beside it, as a save stopped between the two
    // files leaves it: the name file still opens for the size it was saved
    // with.
    const QString savedSize = editor()->page().pageSize().sizeName;
    QCOMPARE(
        page::NameFiles::writeNameSizeRecord(ndbName, {LargeStrip, QStringLiteral("登録されていない短冊")}),
        QString());
    dialogs->files << path(QStringLiteral("NAME"));
    run(QStringLiteral("mnuFileOpen"));
    QVERIFY(messages->asked().isEmpty());
    QCOMPARE(editor()->page().pageSize().sizeName, savedSize);
    QCOMPARE(name().text(), reread.text());
}

// The two halves are saved under names of their own, each shown by the
// "*.nd2" filter, in the registered folder or the documents folder; neither
// kind of file replaces the other unasked.
void EditorFilesTest::theTwoHalvesSaveApart()
{
    composeEditJob();
    name().setSelText(QStringLiteral("様"));
    heading().setSelText(QStringLiteral("寿"));
    dialogs->files << ScriptedDialogs::Offered << ScriptedDialogs::Offered;
    run(QStringLiteral("mnuFileSaveAs"));
    run(QStringLiteral("mnuOfileSave"));
    QCOMPARE(dialogs->fileRequests[0].startFolder, dir->path());
    QCOMPARE(dialogs->fileRequests[0].fileName, QStringLiteral("山田太郎.nd2"));
    QCOMPARE(dialogs->fileRequests[1].fileName, path(QStringLiteral("山田太郎（表書き）.nd2")));
    QVERIFY(messages->asked().isEmpty());
    RichEdit nameFile;
    QVERIFY(nameFile.loadFile(path(QStringLiteral("山田太郎.nd2"))));
    QCOMPARE(nameFile.text(), name().text());
    QVERIFY(QFile::exists(path(QStringLiteral("山田太郎.ndb"))));
    RichEdit headingFile;
    QVERIFY(headingFile.loadFile(path(QStringLiteral("山田太郎（表書き）.nd2"))));
    QCOMPARE(headingFile.text(), heading().text());

    // Choosing the other kind's file asks which it is; No writes nothing.
    heading().setSelText(QStringLiteral("一"));
    name().setSelText(QStringLiteral("殿"));
    messages->script({MsgAnswer::No, MsgAnswer::No});
    dialogs->files << path(QStringLiteral("山田太郎.nd2")) << path(QStringLiteral("山田太郎（表書き）.nd2"));
    run(QStringLiteral("mnuOfileSave"));
    run(QStringLiteral("mnuFileSaveAs"));
    QCOMPARE(messages->asked().size(), 2);
    QCOMPARE(messages->asked()[0].text,
             QStringLiteral("「") + path(QStringLiteral("山田太郎.nd2"))
                 + QStringLiteral("」は名書きのファイルです。表書きで上書きしてもよろしいですか？"));
    QCOMPARE(messages->asked()[1].text,
             QStringLiteral("「") + path(QStringLiteral("山田太郎（表書き）.nd2"))
                 + QStringLiteral("」は表書きのファイルです。名書きで上書きしてもよろしいですか？"));
    QVERIFY(editor()->page().headingChanged());
    QVERIFY(editor()->page().nameChanged());
    QVERIFY(nameFile.loadFile(path(QStringLiteral("山田太郎.nd2"))));
    QVERIFY(!nameFile.text().contains(QStringLiteral("殿"))
            && !nameFile.text().contains(QStringLiteral("一")));
    QVERIFY(!QFile::exists(path(QStringLiteral("山田太郎（表書き）.ndb"))));

    // A registered folder that is there is where the dialogs start; one
    // that is gone leaves them in the documents folder.
    QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("名書き")));
    for (const QString &registered : {path(QStringLiteral("名書き")), path(QStringLiteral("ない"))}) {
        state->vozovevFileFolder = registered;
        dialogs->files << std::nullopt << std::nullopt;
        run(QStringLiteral("mnuFileOpen"));
        run(QStringLiteral("mnuOfileOpen"));
        const QString expected = QFileInfo(registered).isDir() ? registered : dir->path();
        QCOMPARE(dialogs->fileRequests.last().startFolder, expected);
        QCOMPARE(dialogs->fileRequests[dialogs->fileRequests.size() - 2].startFolder, expected);
    }
}

void EditorFilesTest::headingFiles()
{
    composeEditJob();
    heading().setSelText(QStringLiteral("寿"));
    dialogs->files << path(QStringLiteral("heading.nd2"));
    run(QStringLiteral("mnuOfileSave"));
    QCOMPARE(dialogs->fileRequests.last().startFolder, dir->path());
    QVERIFY(!editor()->page().headingChanged());

    dialogs->files << Fixtures + QStringLiteral("/heading-richedit.nd2");
    run(QStringLiteral("mnuOfileOpen"));
    QVERIFY(heading().text().contains(QStringLiteral("御 祝")));
    for (const FormattedRun &run : heading().formattedText().runs)
        QCOMPARE(run.format.fontName, QStringLiteral("@ＭＳ 明朝"));
    QVERIFY(heading().isVertical());
    QCOMPARE(heading().selStart(), int(heading().text().size()));
    QVERIFY(!editor()->page().headingChanged());

    // A file that does not read leaves the half as it was, and says so.
    const QString before = heading().text();
    dialogs->files << path(QStringLiteral("missing.nd2"));
    run(QStringLiteral("mnuOfileOpen"));
    QCOMPARE(heading().text(), before);
    QVERIFY(messages->asked().last().text.startsWith(QStringLiteral("読み込めませんでした。")));

    // A file far larger than a page half holds is refused before it is read.
    QFile huge(path(QStringLiteral("huge.nd2")));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(RichEdit::LargestFileBytes + 1));
    huge.close();
    dialogs->files << huge.fileName();
    run(QStringLiteral("mnuOfileOpen"));
    QCOMPARE(heading().text(), before);
    QVERIFY2(messages->asked().last().text.contains(QStringLiteral("大きすぎます（8 MB まで）")),
             qPrintable(messages->asked().last().text));

    // A small file beyond what a half holds names that limit: 40,000
    // characters in 40 KB.
    QFile many(path(QStringLiteral("many.nd2")));
    QVERIFY(many.open(QIODevice::WriteOnly));
    many.write("{\\rtf1 " + QByteArray("a").repeated(40000) + "}");
    many.close();
    dialogs->files << many.fileName();
    run(QStringLiteral("mnuOfileOpen"));
    QCOMPARE(heading().text(), before);
    QCOMPARE(messages->asked().last().text,
             QStringLiteral("読み込めませんでした。\n文字数が多すぎます（32766 文字まで）。"));
}

// Pictures that do not decode show as grey frames; the open says so once,
// with how many for each reason: ten clear pictures of 2000 pixels shown
// 60 mm wide decode at 8 MB each, and four do not fit; a metafile and a 12-bit
// JPEG are not drawn.
void EditorFilesTest::picturesLeftOutAreToldOnceAtTheOpen()
{
    composeEditJob();
    QImage picture(2000, 2000, QImage::Format_ARGB32);
    picture.fill(0);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"));
    QFile twelveBit(Fixtures + QStringLiteral("/pictures/twelve-bit.jpg"));
    QVERIFY(twelveBit.open(QIODevice::ReadOnly));
    const QByteArray rtf = "{\\rtf1 "
        + ("{\\pict\\pngblip\\picwgoal3402\\pichgoal3402 " + png.toHex() + "}").repeated(10)
        + "{\\pict\\wmetafile8\\picw100\\pich100 0100090000}"
        + "{\\pict\\jpegblip\\picwgoal1417\\pichgoal1417 " + twelveBit.readAll().toHex() + "}}";
    for (const QString &file : {path(QStringLiteral("heading.nd2")), path(QStringLiteral("name.nd2"))}) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(rtf);
    }
    QVERIFY(QFile::copy(Fixtures + QStringLiteral("/name-richedit.ndb"), path(QStringLiteral("name.ndb"))));
    const MessageBoxRequest told{
        MsgIcon::Information, CheckTitle,
        QStringLiteral("図 4 個は大きすぎるため、代わりに灰色の枠を表示し、印刷します"
                       "（図を表示するメモリは合わせて 48 MB まで）。"
                       "図 2 個は表示できない形式か壊れているため、代わりに灰色の枠を表示し、印刷します。"
                       "図のデータはそのまま保存されます。")};
    const struct
    {
        QString file;
        QString action;
        RichEdit &half;
    } opens[] = {{path(QStringLiteral("heading.nd2")), QStringLiteral("mnuOfileOpen"), heading()},
                 {path(QStringLiteral("name.nd2")), QStringLiteral("mnuFileOpen"), name()}};
    for (const auto &open : opens) {
        messages->clear();
        dialogs->files << open.file;
        run(open.action);
        QCOMPARE(messages->asked(), QList<MessageBoxRequest>{told});
        QCOMPARE(open.half.pictureStandIns(),
                 (platform::PictureStandInCounts{{platform::PictureStandIn::OverBudget, 4},
                                                 {platform::PictureStandIn::CannotDecode, 2}}));
    }
}

// The page has the focus when the editor opens, so Ctrl+A asks for a name
// file's name rather than selecting the text of a tool bar box.
void EditorFilesTest::theSaveShortcutWorksAsSoonAsTheEditorOpens()
{
    composeEditJob();
    QVERIFY(QTest::qWaitForWindowActive(editor()));
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(focused);
    QCOMPARE(focused->objectName(), QStringLiteral("RichTextBox1"));

    dialogs->files << std::nullopt; // the user cancels the dialog
    QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(dialogs->fileRequests.size(), 1);
    QCOMPARE(dialogs->fileRequests[0].title, QStringLiteral("名前を付けて保存"));
    QVERIFY(!control<QLineEdit>(QStringLiteral("Text5"))->hasSelectedText());
    QCOMPARE(heading().selLength(), 0);
}

QTEST_MAIN(EditorFilesTest)
#include "EditorFilesTest.moc"
