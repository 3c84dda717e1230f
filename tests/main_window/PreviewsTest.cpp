// The heading and name previews on the real main window: what the
// adapters take from the entries and forms reaches the boxes, fills go back
// into the forms, sample pages and the drawn box width. The arithmetic of
// the previews is tested headless in tests/layout.

#include "MainWindowRig.h"
#include "tests/main_window/drivers/MainWindowDriver.h"

#include "main_window/InputForms.h"
#include "main_window/PictureBox.h"
#include "tests/main_window/drivers/JointNamesDriver.h"
#include "tests/main_window/drivers/TwoLineNameDriver.h"
#include "main_window/previews/HeadingPreview.h"
#include "main_window/previews/NamePreview.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using platform::FormattedRun;
using platform::LaidOutBox;
using platform::LaidOutColumn;
using platform::OsInfo;
using platform::RichEdit;
using platform::RichTextStatus;
using core::buildPaperKindCatalogue;
using core::ProgramState;
using core::RegisteredSize;
using layout::LayoutControl;

using namespace mainwindow;
using testsupport::controlsOf;
using testsupport::MainWindowDriver;

namespace {

// The expected runs name these two fonts to tell padding from content: the name preview's padding
// and TEL/FAX spacer runs use Spacer, while Font is the face openWindow puts in the font box.
const QString Spacer = QStringLiteral("ＭＳ 明朝");
const QString Font = QStringLiteral("ＭＳ ゴシック");
// Written in the lower-case #rrggbb form that QColor::name() gives, so it matches runs in grey
// ink.
const QString Grey = QStringLiteral("#c0c0c0");

// One run as the tests write it: line ends as "↵", ASCII blanks as "␣".
QString run(const QString &text, const QString &font, double points, bool bold = false,
            const QString &color = QStringLiteral("#000000"))
{
    // Line ends and ASCII blanks are made visible, so a failing comparison shows where the padding
    // differs. Full-width blanks are left as they are.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("↵")).replace(u' ', u'␣');
    // For example, run("寿\r\n", Font, 44, true, Grey) gives "寿↵ | ＭＳ ゴシック 44pt bold #c0c0c0".
    // QString::number(44.0) prints no decimals.
    return QStringLiteral("%1 | %2 %3pt%4 %5")
        .arg(shown, font, QString::number(points), bold ? QStringLiteral(" bold") : QString(), color);
}

// n CRLF pairs. blanks(n) gives n ASCII spaces, and TenBlanks is ten full-width spaces.
QString lines(int n)
{
    return QStringLiteral("\r\n").repeated(n);
}

QString blanks(int n)
{
    return QStringLiteral(" ").repeated(n);
}

const QString TenBlanks = QStringLiteral("　").repeated(10);

// Turns a box's formatted runs into run() strings so whole previews compare as lists. The colour
// passes through QColor, so it takes the same #rrggbb form as the expected strings.
QStringList runsOf(const RichEdit &box)
{
    QStringList runs;
    for (const FormattedRun &r : box.formattedText().runs)
        runs << run(r.text, r.format.fontName, r.format.sizePt, r.format.bold, QColor(r.format.color).name());
    return runs;
}

// The TEL and FAX lines that end every name block, empty.
QStringList emptyTelAndFax(bool bold = false, const QString &color = QStringLiteral("#000000"))
{
    // A 2 pt spacer run of ten full-width blanks and a 5 pt line end, twice. Bold and colour are
    // passed in, so grey ink or bold must reach these runs too.
    return {run(TenBlanks, Spacer, 2, bold, color), run(lines(1), Font, 5, bold, color),
            run(TenBlanks, Spacer, 2, bold, color), run(lines(1), Font, 5, bold, color)};
}

} // namespace

// openWindow builds a fresh rig and cleanup drops it, so every slot starts with new settings,
// forms and previews.
class PreviewsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowRig> rig;
    // Points into the window the rig owns. cleanup resets both together, so it is never left
    // dangling for the next slot.
    MainWindow *w = nullptr;

    // Both withInputForms and the OS info are set before open(), so the forms and previews are the
    // real ones. The font and size boxes are then filled so the previews have a face and a size to
    // lay out.
    void openWindow(const QString &os)
    {
        rig = std::make_unique<MainWindowRig>();
        rig->withInputForms = true;
        rig->os = os == "98/Me" ? OsInfo::win9x() : OsInfo::nt();
        w = rig->open();
        controlsOf(w).fontBox().setEditText(Font);
        controlsOf(w).sizeBox().setEditText("小短冊");
    }

    // The preview widgets' models hold the formatted text the checks read.
    RichEdit &headingBox() const { return *controlsOf(w).headingPreviewBox().model(); }
    RichEdit &nameBox() const { return *controlsOf(w).namePreviewBox().model(); }

private slots:
    // Runs after every slot, including a failed one, so no window stays open into the next test.
    void cleanup()
    {
        rig.reset();
        w = nullptr;
    }

    // Entries and forms through the window: the heading's title fill and
    // the two-line name's trimmed company go back into their forms.
    void wiring()
    {
        openWindow("NT/XP");
        controlsOf(w).headingSmallerOption().setChecked(true);
        controlsOf(w).nameSmallerOption().setChecked(true);
        writeFormControl(rig->windows, LayoutControl::TitleRight, "代表取締役社長");
        auto *twoLineForm = rig->windows.touch<TwoLineNameDialog>();
        QVERIFY(twoLineForm);
        const testsupport::TwoLineNameDriver twoLine{*twoLineForm};
        // The company is given with ASCII blanks around it; the check further down expects the
        // form to hold it trimmed.
        twoLine.company()->setText(" ほしふで商事株式会社本店 ");
        pick(twoLine.title(), "代表取締役");
        twoLine.name()->setText("星野一郎");
        controlsOf(w).nameStyleBox().setEditText(MainWindow::NameStyleTexts[1]);
        controlsOf(w).inscriptionBox().setEditText("御中元");
        controlsOf(w).namePreviewButton().click();

        QVERIFY(!controlsOf(w).headingPreviewBox().isHidden());
        QVERIFY(!controlsOf(w).namePreviewBox().isHidden());
        // Both boxes get the same right margin of 91 in the RichEdit's units.
        QCOMPARE(headingBox().rightMargin(), 91.0);
        QCOMPARE(nameBox().rightMargin(), 91.0);
        // The right title is at 7 pt after a 5 pt padding run, the left-title line is three
        // full-width blanks at 9 pt, and the inscription is at 22 pt after eight blanks.
        QCOMPARE(runsOf(headingBox()),
                 (QStringList{run(blanks(2), Font, 5), run("代表取締役社長\r\n", Font, 7), run(lines(1), Font, 2),
                              run(blanks(2), Font, 5), run("　　　\r\n", Font, 9), run(blanks(8), Font, 5),
                              run("御中元\r\n", Font, 22)}));
        // The heading filled the empty left title with three full-width blanks and wrote that fill
        // back into the heading form.
        QCOMPARE(readHeadingOptions(rig->windows).titleLeft, QStringLiteral("　　　"));
        // The name is split into one 11 pt run per character with 5 pt blank runs between them, so
        // 星野一郎 becomes seven runs.
        QCOMPARE(runsOf(nameBox()),
                 (QStringList{run(lines(4), Spacer, 4), run(blanks(5), Spacer, 5),
                             run("ほしふで商事株式会社本店\r\n", Font, 9), run(lines(1) + blanks(7), Spacer, 5),
                             run("代表取締役 ", Font, 5), run("星", Font, 11), run(" ", Font, 5), run("野", Font, 11),
                             run(" ", Font, 5), run("一", Font, 11), run(" ", Font, 5), run("郎\r\n", Font, 11)}
                  + emptyTelAndFax()));
        QCOMPARE(twoLine.company()->text(), QStringLiteral("ほしふで商事株式会社本店"));
        // The caret is back at the start after the preview fills the box.
        QCOMPARE(nameBox().selStart(), 0);
        // The previews' working values are their own, apart from any job's.
        QCOMPARE(w->previewScratch().headingSizeOffset, -2);
        QCOMPARE(w->previewScratch().nameSizeOffset, -2);
    }

    // The grey-ink box and the bold boxes reach both previews.
    void inkAndBold()
    {
        // Runs under the 98/Me OS info, so that branch of the previews is covered too.
        openWindow("98/Me");
        controlsOf(w).headingBoldBox().setChecked(true);
        controlsOf(w).greyInkBox().setChecked(true);
        controlsOf(w).nameStyleBox().setEditText(MainWindow::NameStyleTexts[0]);
        controlsOf(w).nameBox().setText("寿");
        controlsOf(w).inscriptionBox().setEditText("寿");
        // Bold reaches only the heading, while grey ink reaches both, so the name run is grey but
        // not bold.
        QCOMPARE(runsOf(headingBox()).last(), run("寿\r\n", Font, 44, true, Grey));
        QCOMPARE(runsOf(nameBox()).at(2), run("寿\r\n", Font, 23, false, Grey));
    }

    void nothingWithoutASize()
    {
        openWindow("NT/XP");
        controlsOf(w).inscriptionBox().setEditText("御祝");
        controlsOf(w).namePreviewButton().click();
        controlsOf(w).sizeBox().setEditText(QString());
        controlsOf(w).banner().printLine("バナー");
        controlsOf(w).calendarItem().trigger();
        QVERIFY(controlsOf(w).calendarShown());
        controlsOf(w).inscriptionBox().setEditText("寿");
        controlsOf(w).namePreviewButton().click();
        QVERIFY(controlsOf(w).calendar().isHidden());
        // The heading still holds the layout made for 御祝 while a size was chosen: seven line ends,
        // eight blanks and the inscription spaced out. The later 寿 changed nothing.
        QCOMPARE(headingBox().text(), lines(7) + blanks(8) + "御 祝\r\n");
        QVERIFY(controlsOf(w).banner().printedLines().contains("バナー"));
    }

    void samplePages_data()
    {
        QTest::addColumn<QString>("inscription");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("shipped");
        // Each inscription is tied to a sample page file. The last row does not copy the file into
        // the program folder.
        QTest::newRow("タオル") << "タオル" << "SampleT1.nd2" << true;
        QTest::newRow("お手拭") << "お手拭" << "SampleT2.nd2" << true;
        QTest::newRow("タオル, file missing") << "タオル" << "SampleT1.nd2" << false;
    }

    // A sample page is shown as it is, whatever title or two-line heading is set.
    void samplePages()
    {
        QFETCH(QString, inscription);
        QFETCH(QString, page);
        QFETCH(bool, shipped);
        openWindow("NT/XP");
        // The page is looked up in the rig's program folder, so the test copies it there from the
        // resources.
        const QString folder = rig->folders->programFolder();
        QDir().mkpath(folder);
        if (shipped)
            QVERIFY(QFile::copy(QStringLiteral(HF_RESOURCE_DIR "/") + page, folder + "/" + page));
        writeFormControl(rig->windows, LayoutControl::TitleRight, "代表");
        writeFormControl(rig->windows, LayoutControl::TwoLineHeadingRight, "寿");
        controlsOf(w).inscriptionBox().setEditText(inscription);

        QVERIFY(!controlsOf(w).headingPreviewBox().isHidden());
        // Without the file, the heading box is still shown but holds no text.
        if (!shipped) {
            QCOMPARE(headingBox().text(), QString());
        } else {
            RichEdit expected;
            QVERIFY(expected.loadFile(folder + "/" + page));
            QCOMPARE(runsOf(headingBox()), runsOf(expected));
        }
        // Unlike in wiring, the left title is not filled and written back while a sample page is
        // shown.
        QCOMPARE(readHeadingOptions(rig->windows).titleLeft, QString());
    }

    // Every page the program ships loads and holds its heading.
    void shippedSamplePages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("heading");
        QTest::newRow("SampleT1") << "SampleT1.nd2" << "粗　品";
        QTest::newRow("SampleT2") << "SampleT2.nd2" << "御挨拶";
        QTest::newRow("Sample1") << "Sample1.nd2" << "粗　品";
        QTest::newRow("Sample1xp") << "Sample1xp.nd2" << "粗　品";
        QTest::newRow("Sample2") << "Sample2.nd2" << "御挨拶";
        QTest::newRow("Sample2xp") << "Sample2xp.nd2" << "御挨拶";
    }

    // Loads each resource file straight into a RichEdit, with no window. RichTextStatus tests true
    // on success and carries the error text otherwise.
    void shippedSamplePages()
    {
        QFETCH(QString, page);
        RichEdit box;
        const RichTextStatus status = box.loadFile(QStringLiteral(HF_RESOURCE_DIR "/") + page);
        QVERIFY2(status, qPrintable(status.error));
        // Whitespace around the heading text is ignored.
        QTEST(box.text().trimmed(), "heading");
    }

    // Every joint name, up to seven, stands in the preview box.
    void jointNamesAllInView()
    {
        // Each round checks that every name is laid out in a column starting at 0 mm or more. The
        // largest name option gives the widest columns.
        openWindow("NT/XP");
        controlsOf(w).nameLargerOption().setChecked(true); // "大きめ": the largest names
        controlsOf(w).nameStyleBox().setEditText(MainWindow::NameStyleTexts[2]);
        for (const int count : {3, 5, 7}) {
            // true opens the form for all seven names. whileModal fills the form during its modal
            // wait and returns false if no modal window came.
            QVERIFY(whileModal([&] { showJointNamesForm(rig->windows, true); }, [&](QWidget *modal) {
                auto *window = qobject_cast<JointNamesDialog *>(modal);
                QVERIFY(window);
                const testsupport::JointNamesDriver form{*window};
                // Names past the count are cleared, so the names from an earlier, larger round do
                // not remain.
                for (int i = 1; i <= 7; ++i)
                    form.name(i)->setText(i <= count ? QStringLiteral("山田") : QString());
                form.ok()->click();
            }));
            controlsOf(w).namePreviewButton().click();
            const LaidOutBox &box = controlsOf(w).namePreviewBox().displayedLayout();
            int names = 0;
            for (const LaidOutColumn &column : box.columns) {
                // A column's text is the slice of the box text from textStart up to textEnd.
                if (box.text.mid(column.textStart, column.textEnd - column.textStart).contains(QStringLiteral("山"))) {
                    ++names;
                    QVERIFY2(column.leftMm() >= 0, qPrintable(QStringLiteral("%1 names: column at %2 mm")
                                                                  .arg(count)
                                                                  .arg(column.leftMm())));
                }
            }
            QCOMPARE(names, count);
        }
    }

    void specialStripHasNoTopBlanks()
    {
        rig = std::make_unique<MainWindowRig>();
        rig->withInputForms = true;
        w = rig->open();
        // The size is registered after open(), so fillSizeList is called to bring it into the size
        // box before it is picked.
        rig->state.sizes.append(RegisteredSize::make(QStringLiteral("短冊（特殊）　"), "特殊", 0, 0));
        w->fillSizeList();
        controlsOf(w).fontBox().setEditText(Font);
        controlsOf(w).nameStandardOption().setChecked(true);
        pick(&controlsOf(w).sizeBox(), "特殊"); // makes it the current size
        controlsOf(w).nameStyleBox().setEditText(MainWindow::NameStyleTexts[0]);
        controlsOf(w).nameBox().setText("山田");
        // Eight 2 pt line ends come before the 22 pt name, with no blank run between them.
        const QStringList expected =
            QStringList{run(lines(8), Spacer, 2), run("山 田\r\n", Font, 22)} + emptyTelAndFax();
        QCOMPARE(runsOf(nameBox()), expected);
    }

    // The current size's kind is read only from a registered size.
    void specialStripLookUp_data()
    {
        QTest::addColumn<int>("sizeIndex");
        QTest::addColumn<int>("nameStyle");
        QTest::addColumn<bool>("special");
        QTest::newRow("registered special") << 1 << 2 << true;
        QTest::newRow("registered other") << 0 << 0 << false;
        // Index 2 equals the number of registered sizes. Index 101 and −1 lie outside the list,
        // and style 3 is past the styles used here.
        QTest::newRow("no match (the count)") << 2 << 0 << false;
        QTest::newRow("beyond the table") << 101 << 0 << false;
        QTest::newRow("negative") << -1 << 0 << false;
        QTest::newRow("no such style") << 1 << 3 << false;
    }

    void specialStripLookUp()
    {
        QFETCH(int, sizeIndex);
        QFETCH(int, nameStyle);
        // Builds a ProgramState with no window: the paper kind catalogue plus two sizes, the
        // second of the special kind. NamePreview::isSpecialStrip is then asked directly.
        ProgramState state;
        buildPaperKindCatalogue(state.catalogue);
        state.sizes.append(RegisteredSize::make(QStringLiteral("短冊（大）　　"), "大", 0, 0));
        state.sizes.append(RegisteredSize::make(QStringLiteral("短冊（特殊）　"), "特殊", 0, 0));
        SummarySelection selection;
        selection.sizeIndex = int16_t(sizeIndex);
        selection.nameStyle = int16_t(nameStyle);
        QTEST(NamePreview::isSpecialStrip(state, selection), "special");
    }
};

// Same entry point as the other test files: it runs every private slot of PreviewsTest.
QTEST_MAIN(PreviewsTest)
#include "PreviewsTest.moc"
