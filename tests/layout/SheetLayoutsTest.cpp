#include "LayoutTestRuns.h"

#include "layout/JointNamesLimit.h"

#include <gtest/gtest.h>

#include <functional>

using core::buildPaperKindCatalogue;
using core::PaperKindCatalogue;
using core::RegisteredSize;

using namespace layout;

using namespace testsupport;

namespace {

// A run list as one line of text, for whole-job comparisons: each run is
// its font ("S" the spacer font, "F" the font box's), its size, "b" when
// bold and "g" when not black, then its text with ⏎ for a line break, ␣ for
// a half-width blank and ×n for a character repeated n times.
QString transcript(const QList<RecordedRun> &runs)
{
    QStringList parts;
    for (const RecordedRun &run : runs) {
        QString tag = run.fontName == SpacerFont ? QStringLiteral("S")
                      : run.fontName == FontBox  ? QStringLiteral("F")
                                                 : run.fontName;
        tag += QString::number(run.sizePt);
        if (run.bold)
            tag += u'b';
        if (run.color != 0)
            tag += u'g';

        QString text = run.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("⏎")).replace(u' ', u'␣');
        QString shown;
        for (qsizetype i = 0; i < text.size();) {
            qsizetype end = i;
            while (end < text.size() && text.at(end) == text.at(i))
                ++end;
            shown += text.at(i);
            if (end - i >= 2)
                shown += u'×' + QString::number(end - i);
            i = end;
        }
        parts.append(tag + u':' + shown);
    }
    return parts.join(u' ');
}

// Three jobs that between them reach every step of a sheet layout.

// "１行印刷": "特大" heading with a title, shifts, a four-character name
// with trailing blanks of both widths under "特大", a furigana, grey ink,
// a bold name and three address lines.
void arrangeOneLine(LayoutRig &rig)
{
    LayoutInputs &in = rig.inputs;
    in.nameStyle = QStringLiteral("１行印刷");
    in.inscription = QStringLiteral("御祝");
    in.headingSizeClass = SizeClass::ExtraLarge;
    in.headingOptions.titleRight = QStringLiteral("株式会社");
    in.name = QStringLiteral("山田花子　 ");
    in.nameSizeClass = SizeClass::ExtraLarge;
    in.nameBold = true;
    in.nameOptions.furigana = QStringLiteral("やまだ");
    in.nameOptions.postalCode = QStringLiteral("〒123");
    in.nameOptions.addressLines[0] = QStringLiteral("東京都");
    in.nameOptions.telephone = QStringLiteral("TEL 45");
    rig.job.headingDownShift = 1;
    rig.job.sidewaysShift = 2;
    rig.job.nameDownShift = 1;
    rig.job.inkColor = 0x00C0C0C0;
}

// "２行印刷": a two-line heading under "大きめ", a company with blanks of
// both widths at its ends, the title "部長" (which allows seven characters)
// and a two-character name under "小さめ", moved up one step.
void arrangeTwoLine(LayoutRig &rig)
{
    LayoutInputs &in = rig.inputs;
    in.nameStyle = QStringLiteral("２行印刷");
    in.headingSizeClass = SizeClass::Larger;
    in.headingOptions.headingRight = QStringLiteral("御結婚");
    in.headingOptions.headingLeft = QStringLiteral("御祝");
    in.twoLineName = {QStringLiteral("　株式会社星筆 "), QStringLiteral("部長"),
                      QStringLiteral("山田"), 7};
    in.nameSizeClass = SizeClass::Smaller;
    rig.job.nameDownShift = -1;
}

// "連名印刷": a five-character inscription under "特大", two names under
// "大きめ" with the standard spacing, and a FAX line only.
void arrangeJointNames(LayoutRig &rig)
{
    LayoutInputs &in = rig.inputs;
    in.nameStyle = QStringLiteral("連名印刷");
    in.inscription = QStringLiteral("御結婚御祝");
    in.headingSizeClass = SizeClass::ExtraLarge;
    in.nameSizeClass = SizeClass::Larger;
    in.jointNames.names[0] = QStringLiteral("山 田");
    in.jointNames.names[1] = QStringLiteral("一二三四五六");
    in.jointNameCount = 2;
    in.nameOptions.fax = QStringLiteral("FAX 67");
}

} // namespace

// Every run of both halves, per sheet kind and name style, worked out by
// hand from each kind's constants with a surface of 0.25 mm per point
// (spacer lines 1 mm wide) in a 105-mm box.
TEST(SheetLayouts, GoldenJobs)
{
    const struct {
        const char *kind;
        void (*arrange)(LayoutRig &);
        const char *heading;
        const char *name;
    } cases[] = {
        {"Ａ６判　縦　　", arrangeOneLine,
         "S4:⏎×34 F10:␣×2 F23g:株式会社⏎ F4g:⏎ F10g:␣×2 F23g:　×3⏎ F4g:⏎ S10g:␣×8 F52g:御␣祝⏎ F12g:⏎×20",
         "S4g:⏎×46 S12g:␣×10 F12bg:やまだ⏎ F4bg:⏎ S10bg:␣×4 F36bg:山 F10bg:␣ F36bg:田 F10bg:␣ F36bg:花 "
         "F10bg:␣ F36bg:子⏎ S5bg:⏎　×10 F6bg:〒123⏎ S5bg:　×10 F8bg:東京都⏎ S5bg:　×10 F7bg:TEL␣45⏎×2 "
         "F12bg:⏎×20"},
        {"Ａ６判　縦　　", arrangeTwoLine,
         "S4:⏎×44 S10:␣×4 F30:御結婚⏎ S12:⏎ S10:␣×4 F30:御祝⏎ S10:␣×7 F40:　×3⏎ F12:⏎×20",
         "S4:⏎×47 S10:␣×6 F14:株式会社星筆⏎ F10:⏎ S10:␣×8 F9:部長␣ F18:山 F10:␣×4 F18:田⏎ S5:⏎　×8 "
         "F6:⏎×2 F12:⏎×20"},
        {"Ａ６判　縦　　", arrangeJointNames,
         "S4:⏎×48 S10:␣×4 F32:御結婚御祝⏎ F12:⏎×20",
         "S4:⏎×44 S10:␣×8 F36:山␣田⏎ F10:⏎ S10:␣×8 F24:一二三四五六⏎ F10:⏎×2 S5:⏎　×9 F6:⏎ S5:　×9 "
         "F7:FAX␣67⏎×2 F12:⏎×20"},
        {"Ａ５判　縦　　", arrangeOneLine,
         "S4:⏎×27 F10:␣×5 F34g:株式会社⏎ F4g:⏎ F10g:␣×5 F34g:　×3⏎ F4g:⏎ S10g:␣×12 F64g:御␣祝⏎ F12g:⏎×20",
         "S4g:⏎×43 S14g:␣×13 F14bg:やまだ⏎ F6bg:⏎ S10bg:␣×7 F50bg:山 F10bg:␣ F50bg:田 F10bg:␣ F50bg:花 "
         "F10bg:␣ F50bg:子⏎ S5bg:⏎　×18 F7bg:〒123⏎ S5bg:　×18 F11bg:東京都⏎ S5bg:　×18 "
         "F10bg:TEL␣45⏎×2 F12bg:⏎×20"},
        {"Ａ５判　縦　　", arrangeTwoLine,
         "S4:⏎×41 S10:␣×10 F40:御結婚⏎ S12:⏎ S10:␣×10 F40:御祝⏎ S10:␣×11 F52:　×3⏎ F12:⏎×20",
         "S4:⏎×46 S10:␣×13 F18:株式会社星筆⏎ F12:⏎ S10:␣×15 F12:部長␣ F22:山 F10:␣×6 F22:田⏎ S5:⏎　×16 "
         "F7:⏎×2 F12:⏎×20"},
        {"Ａ５判　縦　　", arrangeJointNames,
         "S4:⏎×47 S10:␣×7 F44:御結婚御祝⏎ F12:⏎×20",
         "S4:⏎×41 S10:␣×13 F50:山␣田⏎ F10:⏎ S10:␣×13 F35:一二三四五六⏎ F10:⏎×2 S5:⏎　×17 F7:⏎ "
         "S5:　×17 F10:FAX␣67⏎×2 F12:⏎×20"},
        {"Ｂ５判　縦　　", arrangeOneLine,
         "S4:⏎×23 F10:␣×7 F38g:株式会社⏎ F4g:⏎ F10g:␣×7 F38g:　×3⏎ F4g:⏎ S10g:␣×16 F80g:御␣祝⏎ F12g:⏎×70",
         "S4g:⏎×43 S14g:␣×19 F14bg:やまだ⏎ F6bg:⏎ S10bg:␣×10 F56bg:山 F10bg:␣×2 F56bg:田 F10bg:␣×2 "
         "F56bg:花 F10bg:␣×2 F56bg:子⏎ S5bg:⏎　×28 F9bg:〒123⏎ S5bg:　×28 F12bg:東京都⏎ S5bg:　×28 "
         "F10bg:TEL␣45⏎×2 F12bg:⏎×70"},
        {"Ｂ５判　縦　　", arrangeTwoLine,
         "S4:⏎×40 S10:␣×14 F44:御結婚⏎ S12:⏎ S10:␣×14 F44:御祝⏎ S10:␣×17 F64:　×3⏎ F12:⏎×70",
         "S4:⏎×45 S10:␣×16 F23:株式会社星筆⏎ F14:⏎ S10:␣×18 F14:部長␣ F28:山 F10:␣×6 F28:田⏎ S5:⏎　×26 "
         "F9:⏎×2 F12:⏎×70"},
        {"Ｂ５判　縦　　", arrangeJointNames,
         "S4:⏎×46 S10:␣×9 F52:御結婚御祝⏎ F12:⏎×70",
         "S4:⏎×38 S10:␣×16 F60:山␣田⏎ F12:⏎ S10:␣×16 F42:一二三四五六⏎ F12:⏎×2 S5:⏎　×27 F9:⏎ "
         "S5:　×27 F10:FAX␣67⏎×2 F12:⏎×70"},
        {"Ａ４判　縦　　", arrangeOneLine,
         "S4:⏎×19 F10:␣×8 F43g:株式会社⏎ F4g:⏎ F10g:␣×8 F43g:　×3⏎ F4g:⏎ S10g:␣×16 F92g:御␣祝⏎ F12g:⏎×70",
         "S4g:⏎×39 S16g:␣×19 F16bg:やまだ⏎ F8bg:⏎ S10bg:␣×10 F76bg:山 F10bg:␣×2 F76bg:田 F10bg:␣×2 "
         "F76bg:花 F10bg:␣×2 F76bg:子⏎ S5bg:⏎　×28 F9bg:〒123⏎ S5bg:　×28 F14bg:東京都⏎ S5bg:　×28 "
         "F12bg:TEL␣45⏎×72"},
        {"Ａ４判　縦　　", arrangeTwoLine,
         "S4:⏎×38 S10:␣×16 F48:御結婚⏎ S12:⏎ S10:␣×16 F48:御祝⏎ S10:␣×17 F74:　×3⏎ F12:⏎×70",
         "S4:⏎×45 S10:␣×16 F22:株式会社星筆⏎ F14:⏎ S10:␣×18 F16:部長␣ F30:山 F10:␣×6 F30:田⏎ S5:⏎　×26 "
         "F9:⏎×2 F12:⏎×70"},
        {"Ａ４判　縦　　", arrangeJointNames,
         "S4:⏎×45 S10:␣×8 F60:御結婚御祝⏎ F12:⏎×70",
         "S4:⏎×36 S10:␣×18 F70:山␣田⏎ F12:⏎ S10:␣×18 F48:一二三四五六⏎ F12:⏎×2 S5:⏎　×27 F9:⏎ "
         "S5:　×27 F12:FAX␣67⏎×72"},
        // The test kind: the A4 layout with its own inscription sizes.
        {"Ａ４　テスト用", arrangeOneLine,
         "S4:⏎×21 F10:␣×8 F43g:株式会社⏎ F4g:⏎ F10g:␣×8 F43g:　×3⏎ F4g:⏎ S10g:␣×16 F74g:御␣祝⏎ F12g:⏎×70",
         "S4g:⏎×39 S16g:␣×19 F16bg:やまだ⏎ F8bg:⏎ S10bg:␣×10 F76bg:山 F10bg:␣×2 F76bg:田 F10bg:␣×2 "
         "F76bg:花 F10bg:␣×2 F76bg:子⏎ S5bg:⏎　×28 F9bg:〒123⏎ S5bg:　×28 F14bg:東京都⏎ S5bg:　×28 "
         "F12bg:TEL␣45⏎×72"},
        {"Ｂ４判　縦　　", arrangeOneLine,
         "S4:⏎×19 F10:␣×10 F44g:株式会社⏎ F4g:⏎ F10g:␣×10 F44g:　×3⏎ F4g:⏎ S10g:␣×19 F94g:御␣祝⏎ F12g:⏎×70",
         "S4g:⏎×40 S16g:␣×20 F16bg:やまだ⏎ F8bg:⏎ S10bg:␣×9 F70bg:山 F10bg:␣×2 F70bg:田 F10bg:␣×2 "
         "F70bg:花 F10bg:␣×2 F70bg:子⏎ S5bg:⏎　×31 F9bg:〒123⏎ S5bg:　×31 F14bg:東京都⏎ S5bg:　×31 "
         "F12bg:TEL␣45⏎×72"},
        {"Ｂ４判　縦　　", arrangeTwoLine,
         "S4:⏎×39 S10:␣×20 F48:御結婚⏎ S12:⏎ S10:␣×20 F48:御祝⏎ S10:␣×20 F74:　×3⏎ F12:⏎×70",
         "S4:⏎×45 S10:␣×19 F24:株式会社星筆⏎ F14:⏎ S10:␣×21 F14:部長␣ F30:山 F10:␣×6 F30:田⏎ S5:⏎　×29 "
         "F9:⏎×2 F12:⏎×70"},
        {"Ｂ４判　縦　　", arrangeJointNames,
         "S4:⏎×45 S10:␣×8 F60:御結婚御祝⏎ F12:⏎×70",
         "S4:⏎×34 S10:␣×21 F86:山␣田⏎ F12:⏎ S10:␣×21 F50:一二三四五六⏎ F12:⏎×2 S5:⏎　×30 F9:⏎ "
         "S5:　×30 F12:FAX␣67⏎×72"},
        // A3 shares the B4 layout and its inscription sizes.
        {"Ａ３判　縦　　", arrangeJointNames,
         "S4:⏎×45 S10:␣×8 F60:御結婚御祝⏎ F12:⏎×70",
         "S4:⏎×34 S10:␣×21 F86:山␣田⏎ F12:⏎ S10:␣×21 F50:一二三四五六⏎ F12:⏎×2 S5:⏎　×30 F9:⏎ "
         "S5:　×30 F12:FAX␣67⏎×72"},
    };
    for (const auto &c : cases) {
        LayoutRig rig(QString::fromUtf8(c.kind));
        c.arrange(rig);
        SCOPED_TRACE(std::string(c.kind) + " " + rig.inputs.nameStyle.toStdString());
        const LayoutOutcome outcome = rig.compose();
        ASSERT_TRUE(outcome.composed) << outcome.failure.value_or(QString()).toStdString();
        EXPECT_EQ(transcript(rig.headingHalf.runs()), QString::fromUtf8(c.heading));
        EXPECT_EQ(transcript(rig.nameHalf.runs()), QString::fromUtf8(c.name));
    }
}

// The sheets trim full-width blanks as well as half-width ones, and the
// boxes keep the trimmed texts.
TEST(SheetLayouts, TrimmedTextsAreWrittenBack)
{
    LayoutRig oneLine(QStringLiteral("Ａ６判　縦　　"));
    arrangeOneLine(oneLine);
    ASSERT_TRUE(oneLine.compose().composed);
    EXPECT_TRUE(oneLine.writeBack.writes().contains({LayoutControl::NameBox, QStringLiteral("山田花子")}));
    EXPECT_EQ(oneLine.inputs.name, QStringLiteral("山田花子"));

    LayoutRig twoLine(QStringLiteral("Ｂ５判　縦　　"));
    arrangeTwoLine(twoLine);
    ASSERT_TRUE(twoLine.compose().composed);
    EXPECT_TRUE(twoLine.writeBack.writes().contains({LayoutControl::CompanyName, QStringLiteral("株式会社星筆")}));
    EXPECT_EQ(twoLine.inputs.twoLineName.company, QStringLiteral("株式会社星筆"));
}

// B5 measures a name of ten or more characters as a 26-point character and
// writes it at 28 points; A4 measures and writes such a name at 30.
TEST(SheetLayouts, LongOneLineNameMeasuredApartOnB5)
{
    const struct { const char *kind; int length; float measured; double written; int spacerLines; } cases[] = {
        {"Ｂ５判　縦　　", 10, 26, 28, 49}, // (105 - 6.5) / 2 = 49.25
        {"Ｂ５判　縦　　", 18, 26, 28, 49},
        {"Ａ４判　縦　　", 10, 30, 30, 49}, // 48.75
    };
    for (const auto &c : cases) {
        LayoutRig rig(QString::fromUtf8(c.kind));
        rig.inputs.name = nameOfLength(c.length);
        rig.inputs.nameSizeClass = SizeClass::ExtraLarge; // no effect from six characters on
        ASSERT_TRUE(rig.compose().composed);
        SCOPED_TRACE(std::string(c.kind) + " length " + std::to_string(c.length));
        EXPECT_EQ(rig.job.measureFontSize, c.measured);
        EXPECT_EQ(fontBoxSize(nameColumns(rig.nameHalf.runs())), c.written);
        EXPECT_EQ(spacerLinesOf(rig.nameHalf.runs()), c.spacerLines);
    }
}

// The joint-names form is held to three names with narrow spacing on the
// B5 strip sheets and on sizes registered narrower than 100 mm; a width of
// 0 counts as narrow, even where the kind's default width is wider.
TEST(JointNamesLimit, ByKindAndRegisteredWidth)
{
    PaperKindCatalogue catalogue;
    buildPaperKindCatalogue(catalogue);
    const struct { const char *kind; int16_t width; bool limited; } cases[] = {
        {"Ａ６判　縦　　", 0, true},    // 105 mm by default, but 0 as registered
        {"Ａ４判　縦　　", 0, true},
        {"Ａ４判　縦　　", 99, true},
        {"Ａ４判　縦　　", 100, false},
        {"熨斗袋　　　　", 0, true},    // 106 mm by default
        {"短冊小　　　　", 0, true},    // 46 mm by default
        {"短冊小　　　　", 120, false},
        {"短冊Ｂ５／５Ｐ", 0, true},
        {"短冊Ｂ５／６Ｐ", 150, true},
        {"短冊Ｂ５／３Ｐ", 150, true},
        {"Ａ４判　縦", 0, true},        // not a catalogue kind
        {"Ａ４判　縦", 150, false},
    };
    for (const auto &c : cases) {
        const RegisteredSize size = RegisteredSize::make(QString::fromUtf8(c.kind),
                                                         QStringLiteral("登録"), c.width, 0);
        EXPECT_EQ(limitsJointNamesToThree(catalogue, size), c.limited) << c.kind << " " << c.width;
    }
}
