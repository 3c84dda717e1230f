// Jobs from the main window's print and edit commands to the page: every
// paper kind reaching its layout, every kind and name style printed on the
// recording printer with the heading and the name on the page, the ink of
// a job kept through the layout's write-backs, and the halves' places.

#include "DispatchRig.h"
#include "tests/main_window/drivers/MainWindowDriver.h"

#include "layout/FontMeasuringSurface.h"
#include "layout/LayoutEntries.h"
#include "layout/LayoutMeasure.h"
#include "layout/RichEditPageHalf.h"
#include "layout/testsupport/RecordingWriteBack.h"
#include "main_window/DropDownComboBox.h"
#include "platform/richtext/RichEdit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <iterator>

using platform::RichEdit;
using core::findPaperKind;
using core::PaperKind;
using core::PaperKindLastIndex;
using core::ProgramState;
using layout::FontMeasuringSurface;
using layout::LayoutContext;
using layout::LayoutEntry;
using layout::LayoutInputs;
using layout::LayoutJob;
using layout::measureCharExtent;
using layout::RecordingWriteBack;
using layout::RichEditPageHalf;
using layout::SizeClass;
using layout::layoutNoshiEnvelope;
using layout::layoutSheetA4;
using layout::layoutSheetA5;
using layout::layoutSheetA6;
using layout::layoutSheetB4A3;
using layout::layoutSheetB5;
using layout::layoutSheetB6;
using layout::layoutVozovevB5FiveSix;
using layout::layoutVozovevB5Three;
using layout::layoutVozovevExtraLarge;
using layout::layoutVozovevLarge;
using layout::layoutVozovevMini;
using layout::layoutVozovevSmall;
using layout::layoutVozovevSpecial;

using namespace mainwindow;
using testsupport::controlsOf;
using testsupport::inked;
using testsupport::MainWindowDriver;

namespace {

struct KindEntry
{
    const char16_t *kind;
    LayoutEntry entry;
};

// Which layout each paper kind's name selects.
const KindEntry KindEntries[] = {
    {u"短冊小　　　　", layoutVozovevMini},      {u"短冊（大）　　", layoutVozovevLarge},
    {u"短冊（小）　　", layoutVozovevSmall},     {u"短冊（特大）　", layoutVozovevExtraLarge},
    {u"熨斗袋　　　　", layoutNoshiEnvelope},    {u"Ａ６判　縦　　", layoutSheetA6},
    {u"Ｂ６判　縦　　", layoutSheetB6},          {u"Ａ５判　縦　　", layoutSheetA5},
    {u"Ｂ５判　縦　　", layoutSheetB5},          {u"Ａ４判　縦　　", layoutSheetA4},
    {u"Ａ４　テスト用", layoutSheetA4},          {u"Ｂ４判　縦　　", layoutSheetB4A3},
    {u"Ａ３判　縦　　", layoutSheetB4A3},        {u"短冊Ｂ５／５Ｐ", layoutVozovevB5FiveSix},
    {u"短冊Ｂ５／６Ｐ", layoutVozovevB5FiveSix}, {u"短冊Ｂ５／３Ｐ", layoutVozovevB5Three},
    {u"短冊（特殊）　", layoutVozovevSpecial},
};

const QString SizeName = QStringLiteral("登録");
const QStringList Styles = {QStringLiteral("１行印刷"), QStringLiteral("２行印刷"), QStringLiteral("連名印刷")};

bool isStripSheet(const QString &kind)
{
    return kind.startsWith(QStringLiteral("短冊Ｂ５"));
}

// The names a style's job puts into the name half.
QStringList namesOf(const DispatchRig &rig, const QString &style)
{
    if (style == Styles[1])
        return {rig.twoLineName.company, rig.twoLineName.title, rig.twoLineName.personalName};
    if (style == Styles[2])
        return {rig.jointNames.names[0], rig.jointNames.names[1], rig.jointNames.names[2]};
    return {DispatchRig::Name};
}

// A half prepared as a job prepares it.
void prepare(RichEdit &half, float columnLength)
{
    half.setVertical(true);
    half.setRightMargin(columnLength);
    half.setDefaultFontName(QStringLiteral("ＭＳ 明朝"));
    half.setText(QString());
}

} // namespace

class JobPrintingTest : public QObject
{
    Q_OBJECT

private slots:
    void everyKindReachesItsLayout_data()
    {
        QTest::addColumn<int>("row");
        for (int row = 0; row < int(std::size(KindEntries)); ++row)
            QTest::newRow(QString::fromUtf16(KindEntries[row].kind).toUtf8()) << row;
    }

    // The page an edit job composes is the one the kind's own layout
    // writes from the same entries.
    void everyKindReachesItsLayout()
    {
        QFETCH(int, row);
        const QString kind = QString::fromUtf16(KindEntries[row].kind);
        DispatchRig rig;
        MainWindow *w = rig.load();
        rig.registerSize(kind, SizeName);
        rig.enter(SizeName);
        rig.edit();
        QVERIFY(rig.rig.messages.asked().isEmpty());

        const ProgramState &state = rig.rig.state;
        LayoutJob job;
        LayoutInputs inputs;
        inputs.inscription = DispatchRig::Inscription;
        inputs.nameStyle = Styles[0];
        inputs.fontName = controlsOf(w).fontBox().currentText();
        inputs.name = DispatchRig::Name;
        inputs.nameSizeClass = SizeClass::Standard;
        inputs.paper.kindName = kind;
        inputs.paper.paperKindIndex = int16_t(findPaperKind(state.catalogue, kind, 0, PaperKindLastIndex));
        const PaperKind &paper = state.catalogue.row(inputs.paper.paperKindIndex);
        inputs.paper.paperWidthMm = paper.defaultWidthMm;
        inputs.paper.paperHeightMm = paper.defaultHeightMm;
        inputs.paper.boxWidthMm = std::min<int16_t>(paper.defaultWidthMm, 105);
        RichEdit headingBox;
        RichEdit nameBox;
        const page::PageModel &page = *rig.page;
        prepare(headingBox, page.headingHalf().height());
        prepare(nameBox, page.nameHalf().height());
        RichEditPageHalf heading(headingBox);
        RichEditPageHalf name(nameBox);
        FontMeasuringSurface surface(rig.fonts);
        RecordingWriteBack writeBack;
        LayoutContext context{job, inputs, state.catalogue, surface, heading, name, writeBack};
        job.spacerLineWidth = measureCharExtent(context, 4);
        KindEntries[row].entry(context);

        QCOMPARE(page.headingHalf().edit().textRtf(), headingBox.textRtf());
        QCOMPARE(page.nameHalf().edit().textRtf(), nameBox.textRtf());
        QCOMPARE(inked(headingBox.text()), DispatchRig::Inscription);
    }

    // A kind found in the catalogue (trailing ASCII blanks aside) whose
    // name is not exactly a kind's has no layout: the job goes on with
    // both halves empty.
    void aKindWithoutLayoutLeavesThePageEmpty()
    {
        DispatchRig rig;
        rig.load();
        rig.registerSize(QStringLiteral("熨斗袋　　　　 "), SizeName);
        rig.enter(SizeName);
        rig.edit();
        QVERIFY(rig.rig.messages.asked().isEmpty());
        QVERIFY(rig.editorShown);
        QCOMPARE(rig.page->headingHalf().edit().text(), QString());
        QCOMPARE(rig.page->nameHalf().edit().text(), QString());
    }

    void everyKindAndStylePrints_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("style");
        for (const KindEntry &entry : KindEntries) {
            const QString kind = QString::fromUtf16(entry.kind);
            if (isStripSheet(kind))
                continue; // printed through their own dialogs
            for (const QString &style : Styles)
                QTest::newRow((kind + u' ' + style).toUtf8()) << kind << style;
        }
    }

    void everyKindAndStylePrints()
    {
        QFETCH(QString, kind);
        QFETCH(QString, style);
        DispatchRig rig;
        rig.load();
        rig.registerSize(kind, SizeName);
        fillNames(rig, style);
        rig.enter(SizeName, style);
        rig.print();

        QVERIFY2(rig.rig.messages.asked().isEmpty(), qPrintable(rig.messageTexts().join(u'\n')));
        const auto &documents = rig.recorder().documents();
        QCOMPARE(documents.size(), size_t(1));
        QCOMPARE(documents[0].pages.size(), size_t(1));
        const auto &bands = documents[0].pages[0].bands;
        QCOMPARE(bands.size(), size_t(2));
        // The print queue names the job by its inscription and name.
        QCOMPARE(documents[0].name.section(u' ', 0, 0), DispatchRig::Inscription);
        QVERIFY2(documents[0].name.size() > DispatchRig::Inscription.size() + 1, qPrintable(documents[0].name));

        // What the halves hold is what reaches the paper, glyph for glyph.
        const QString heading = inked(rig.composedPage().headingHalf().edit().text());
        const QString name = inked(rig.composedPage().nameHalf().edit().text());
        QCOMPARE(heading, DispatchRig::Inscription);
        for (const QString &part : namesOf(rig, style))
            QVERIFY2(name.contains(inked(part)), qPrintable(name + QStringLiteral(" / ") + part));
        const QList<QRgb> headingInk = glyphColours(bands[0].picture);
        const QList<QRgb> nameInk = glyphColours(bands[1].picture);
        QCOMPARE(headingInk.size(), heading.size());
        QCOMPARE(nameInk.size(), name.size());
        for (QRgb ink : headingInk + nameInk)
            QCOMPARE(ink, qRgb(0, 0, 0));
    }

    void theInkOfAJobSurvivesItsWriteBacks_data()
    {
        QTest::addColumn<bool>("twoLineHeading");
        QTest::newRow("trimmed name written back") << false;
        QTest::newRow("blank inscription written back") << true;
    }

    // A write-back into the name or inscription box would rebuild a preview,
    // which keeps an ink of its own; the job's ink stays on both halves.
    void theInkOfAJobSurvivesItsWriteBacks()
    {
        QFETCH(bool, twoLineHeading);
        DispatchRig rig;
        int previews = 0;
        // The previews work on values of their own: nothing they do reaches
        // the job's ink.
        const auto blackPreview = [&](MainWindow &) { ++previews; };
        rig.rig.hooks.headingPreview = blackPreview;
        rig.rig.hooks.namePreview = blackPreview;
        MainWindow *w = rig.load();
        rig.rig.state.grayInkColor = 0x00A0B0C0; // 0x00BBGGRR
        rig.registerSize(QStringLiteral("短冊（大）　　"), SizeName);
        rig.enter(SizeName, Styles[0], DispatchRig::Inscription, DispatchRig::Name + QStringLiteral("  "));
        if (twoLineHeading) {
            rig.headingOptions.headingRight = QStringLiteral("内祝");
            rig.headingOptions.headingLeft = QStringLiteral("御礼");
        }
        controlsOf(w).greyInkBox().setChecked(true);
        previews = 0;
        rig.print();

        QCOMPARE(controlsOf(w).nameBox().text(), DispatchRig::Name);
        QCOMPARE(controlsOf(w).inscriptionBox().currentText(),
                 twoLineHeading ? QStringLiteral("　　　") : DispatchRig::Inscription);
        QVERIFY(previews > 0);
        const auto &bands = rig.recorder().documents().at(0).pages.at(0).bands;
        for (const auto &band : bands) {
            const QList<QRgb> ink = glyphColours(band.picture);
            QVERIFY(!ink.isEmpty());
            for (QRgb colour : ink)
                QCOMPARE(colour, qRgb(0xC0, 0xB0, 0xA0));
        }
    }

    void theNameHalfStandsWhereTheKindPutsIt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("nameTopTwips");
        // Half of 191 mm keeps its fraction (95.5 mm); the special strip's
        // name half starts at 0.4 of the height.
        QTest::newRow("strip") << QStringLiteral("短冊（大）　　") << 191 << 5415;
        QTest::newRow("special strip") << QStringLiteral("短冊（特殊）　") << 300 << 6804;
    }

    void theNameHalfStandsWhereTheKindPutsIt()
    {
        QFETCH(QString, kind);
        QFETCH(int, height);
        DispatchRig rig;
        rig.load();
        rig.registerSize(kind, SizeName, 60, height);
        rig.enter(SizeName);
        rig.print();

        const auto &bands = rig.recorder().documents().at(0).pages.at(0).bands;
        const int topMargin = rig.recorder().physicalOffsetYTwips();
        QCOMPARE(bands.at(0).rc.top, -topMargin);
        QTEST(bands.at(1).rc.top + topMargin, "nameTopTwips");
    }
};

QTEST_MAIN(JobPrintingTest)
#include "JobPrintingTest.moc"
