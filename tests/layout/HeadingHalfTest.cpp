#include "LayoutTestRuns.h"

#include <gtest/gtest.h>

using namespace layout;

using namespace testsupport;

namespace {

const QString Noshi = QStringLiteral("熨斗袋　　　　");
const QString SheetB6 = QStringLiteral("Ｂ６判　縦　　");

// A job whose name style writes no name, so that the job record's working
// values, the measured sizes and the write-backs are the heading's own.
struct HeadingRig : LayoutRig
{
    explicit HeadingRig(const QString &kindName, float widthMmPerPoint = 0.25f,
                        float heightMmPerPoint = 0.25f)
        : LayoutRig(kindName, widthMmPerPoint, heightMmPerPoint)
    {
        inputs.nameStyle.clear();
    }
};

struct HeadingCase
{
    const char *kind;
    const char *inscription;
    SizeClass sizeClass;
    int headingDownShift;
    double size;
    int blanks;
    const char *written;
};

// Composes one heading and reads its inscription column back.
HeadingColumn composeHeading(const QString &kind, const QString &inscription, SizeClass sizeClass,
                             int headingDownShift = 0)
{
    LayoutRig rig(kind);
    rig.inputs.inscription = inscription;
    rig.inputs.headingSizeClass = sizeClass;
    rig.job.headingDownShift = static_cast<int16_t>(headingDownShift);
    const LayoutOutcome outcome = rig.compose();
    EXPECT_TRUE(outcome.composed) << outcome.failure.value_or(QString()).toStdString();
    return headingColumn(rig.headingHalf.runs());
}

} // namespace

TEST(HeadingHalf, SizeAndTopBlanksByKindLengthAndSizeClass)
{
    using enum SizeClass;
    const HeadingCase cases[] = {
        {"熨斗袋　　　　", "寿", Standard, 0, 88, 14, "寿"},
        {"熨斗袋　　　　", "御祝", Standard, 0, 52, 12, "御 祝"},
        {"熨斗袋　　　　", "御中元", Standard, 0, 46, 10, "御中元"},
        {"熨斗袋　　　　", "快気内祝", Standard, 0, 36, 8, "快気内祝"},
        {"熨斗袋　　　　", "一二三四五六七", Standard, 0, 36, 8, "一二三四五六七"},
        {"熨斗袋　　　　", "御結婚御祝", ExtraLarge, 0, 40, 6, "御結婚御祝"},
        {"熨斗袋　　　　", "御中元", ExtraLarge, 0, 58, 8, "御中元"},
        {"熨斗袋　　　　", "無　地", Standard, 0, 46, 10, "　　　"},
        {"熨斗袋　　　　", "　　　", Standard, 0, 46, 10, "　　　"},
        {"熨斗袋　　　　", "快気内祝", Standard, -20, 36, 0, "快気内祝"},
        {"熨斗袋　　　　", "快気内祝", Standard, 3, 36, 11, "快気内祝"},
        // A character outside the BMP counts as one and is never split.
        {"熨斗袋　　　　", "𠮷祝", Standard, 0, 52, 12, "𠮷 祝"},
        {"Ａ６判　縦　　", "御祝", Standard, 0, 46, 8, "御 祝"},
        {"Ａ６判　縦　　", "御祝", ExtraLarge, 0, 52, 7, "御 祝"},
        {"Ａ４判　縦　　", "御結婚御祝", ExtraLarge, 0, 60, 8, "御結婚御祝"},
        // The test kind takes its own catalogue sizes with the A4 profile.
        {"Ａ４　テスト用", "寿", Standard, 0, 88, 25, "寿"},
        {"短冊Ｂ５／３Ｐ", "寿", ExtraLarge, 0, 122, 10, "寿"},
        {"短冊（特殊）　", "寿", Larger, 0, 120, 13, "寿"},
        {"短冊（特殊）　", "寿", ExtraLarge, 0, 132, 13, "寿"},
        {"短冊（特殊）　", "寿", Smaller, 0, 108, 17, "寿"},
    };
    for (const HeadingCase &c : cases) {
        const QString kind = QString::fromUtf8(c.kind);
        const QString inscription = QString::fromUtf8(c.inscription);
        SCOPED_TRACE(QStringLiteral("%1 %2 class %3 shift %4")
                         .arg(kind, inscription)
                         .arg(int(c.sizeClass))
                         .arg(c.headingDownShift)
                         .toStdString());
        const HeadingColumn column = composeHeading(kind, inscription, c.sizeClass, c.headingDownShift);
        EXPECT_EQ(column.size, c.size);
        EXPECT_EQ(column.blanks, c.blanks);
        EXPECT_EQ(column.text, QString::fromUtf8(c.written));
    }
}

// The B6 sheet's table of inscription sizes and top blanks, by length and
// size class.
TEST(HeadingHalf, SheetB6ResultTable)
{
    const QString inscriptions[] = {QStringLiteral("寿"), QStringLiteral("御祝"),
                                    QStringLiteral("御中元"), QStringLiteral("快気内祝"),
                                    QStringLiteral("御結婚御祝")};
    const SizeClass classes[] = {SizeClass::Standard, SizeClass::Larger, SizeClass::Smaller,
                                 SizeClass::ExtraLarge};
    const int sizes[5][4] = {
        {86, 90, 82, 98}, {52, 56, 48, 64}, {46, 50, 42, 58}, {36, 40, 32, 48}, {36, 40, 32, 40},
    };
    const int blanks[5] = {11, 9, 8, 5, 5};
    for (int length = 0; length < 5; ++length) {
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(inscriptions[length].toStdString() + " class " + std::to_string(k + 1));
            const HeadingColumn column = composeHeading(SheetB6, inscriptions[length], classes[k]);
            EXPECT_EQ(column.size, sizes[length][k]);
            EXPECT_EQ(column.blanks, blanks[length] - (classes[k] == SizeClass::ExtraLarge ? 1 : 0));
        }
    }
}

// Every run of a whole job on the envelope, "御祝" and the name "山田", with
// grey ink and a bold heading: the spacer lines and blanks keep the colour
// and weight already in force, the tail keeps the ink but not the weight.
TEST(HeadingHalf, RunListOfAStandardJob)
{
    LayoutRig rig(Noshi);
    rig.inputs.headingBold = true;
    rig.inputs.name = QStringLiteral("山田");
    rig.job.inkColor = 0x00402010; // 0x00BBGGRR
    const QRgb ink = qRgb(0x10, 0x20, 0x40);

    ASSERT_TRUE(rig.compose().composed);

    // 52 pt measures 13 mm; (105 - 13) / 2 / 1 mm gives 46 spacer lines.
    const QList<RecordedRun> heading{
        run(lines(46), SpacerFont, 4),
        run(blanks(12), SpacerFont, 10),
        run(QStringLiteral("御 祝\r\n"), FontBox, 52, ink, true),
        run(lines(30), FontBox, 12, ink),
    };
    EXPECT_EQ(rig.headingHalf.runs(), heading);
    // The name at 44 pt: 11 mm, 47 spacer lines; 5 top and 6 short-name
    // blanks; the empty postal-code line and the closing break at 7 pt.
    const QList<RecordedRun> name{
        run(lines(47), SpacerFont, 4, ink),
        run(blanks(11), SpacerFont, 10, ink),
        run(QStringLiteral("山 田\r\n"), FontBox, 44, ink),
        run(lines(1) + QString(15, u'\u3000'), SpacerFont, 5, ink),
        run(lines(2), FontBox, 7, ink),
        run(lines(30), FontBox, 12, ink),
    };
    EXPECT_EQ(rig.nameHalf.runs(), name);
    // The name's working values are the ones left after the job.
    EXPECT_EQ(rig.job.spacerLineCount, 47);
    EXPECT_EQ(rig.job.topBlankCount, 5);
    EXPECT_EQ(rig.surface.measuredSizes(), (QList<float>{52, 44}));
    const QList<RecordingWriteBack::Write> writes{{LayoutControl::NameBox, QStringLiteral("山田")}};
    EXPECT_EQ(rig.writeBack.writes(), writes);
}

// The centring examples: a 52-pt column of 18.34 mm on the envelope and a
// 46-pt column of 16.23 mm on the A6 sheet, with 1.41-mm spacer lines.
TEST(HeadingHalf, CentringWithMeasuredExtents)
{
    const struct { const char *kind; float mmAtSize; float size; int spacerLines; } cases[] = {
        {"熨斗袋　　　　", 18.34f, 52, 31},
        {"Ａ６判　縦　　", 16.23f, 46, 31},
    };
    for (const auto &c : cases) {
        HeadingRig rig(QString::fromUtf8(c.kind), c.mmAtSize / c.size);
        rig.job.spacerLineWidth = 1.41f;
        ASSERT_TRUE(rig.compose().composed);
        EXPECT_EQ(rig.job.spacerLineCount, c.spacerLines) << c.kind;
        EXPECT_EQ(rig.headingHalf.runs().first().text, lines(c.spacerLines)) << c.kind;
    }
}

TEST(HeadingHalf, SidewaysShiftAddsToTheSpacerLines)
{
    const struct { int shift; int written; } cases[] = {{2, 48}, {-46, 0}, {-50, 0}};
    for (const auto &c : cases) {
        HeadingRig rig(Noshi);
        rig.job.sidewaysShift = static_cast<int16_t>(c.shift);
        ASSERT_TRUE(rig.compose().composed);
        const RecordedRun &first = rig.headingHalf.runs().first();
        const int written = first.sizePt == 4 ? int(first.text.count(u'\n')) : 0;
        EXPECT_EQ(written, c.written) << c.shift;
    }
}

// On "98/Me" the measuring takes the height of the character.
TEST(HeadingHalf, MeasuresHeightOn98Me)
{
    const struct { const char *family; int spacerLines; } cases[] = {
        {"NT/XP", 42},  // (105 - 22) / 2 / 1 = 41.5
        {"98/Me", 33},  // (105 - 26.4) / 2 / 1.2 = 32.75
    };
    for (const auto &c : cases) {
        HeadingRig rig(Noshi, 0.25f, 0.3f);
        rig.inputs.osFamily = QString::fromUtf8(c.family);
        rig.measureSpacerLineWidth();
        rig.inputs.inscription = QStringLiteral("寿");
        ASSERT_TRUE(rig.compose().composed);
        EXPECT_EQ(rig.job.spacerLineCount, c.spacerLines) << c.family;
    }
}

// A title typed only on the right: the left box is filled with three
// full-width blanks, the whole title block comes off the centring count, and
// the title columns stand right of the inscription.
TEST(HeadingHalf, TitleBlock)
{
    HeadingRig rig(Noshi);
    rig.inputs.headingBold = true;
    rig.job.inkColor = 0x00C0C0C0;
    const QRgb ink = qRgb(0xC0, 0xC0, 0xC0);
    rig.inputs.headingOptions.titleRight = QStringLiteral("株式会社");

    ASSERT_TRUE(rig.compose().composed);

    // Title block: 20, 4, 20, 4 pt = 5 + 1 + 5 + 1 mm = 12 spacer lines off 46.
    EXPECT_EQ(rig.surface.measuredSizes(), (QList<float>{52, 20, 4, 20, 4}));
    EXPECT_EQ(rig.job.measuredBlockWidth, 12.0f);
    EXPECT_EQ(rig.job.spacerLineCount, 34);
    const QList<RecordedRun> heading{
        run(lines(34), SpacerFont, 4),
        run(blanks(4), FontBox, 10),
        run(QStringLiteral("株式会社\r\n"), FontBox, 20, ink, true),
        run(lines(1), FontBox, 4, ink, true),
        run(blanks(4), FontBox, 10, ink, true),
        run(QStringLiteral("　　　\r\n"), FontBox, 20, ink, true),
        run(lines(1), FontBox, 4, ink, true),
        run(blanks(12), SpacerFont, 10, ink, true),
        run(QStringLiteral("御 祝\r\n"), FontBox, 52, ink, true),
        run(lines(30), FontBox, 12, ink),
    };
    EXPECT_EQ(rig.headingHalf.runs(), heading);
    const QList<RecordingWriteBack::Write> writes{{LayoutControl::TitleLeft, QStringLiteral("　　　")}};
    EXPECT_EQ(rig.writeBack.writes(), writes);
    EXPECT_EQ(rig.inputs.headingOptions.titleLeft, QStringLiteral("　　　"));
}

// Each title column is sized by its own length, measured and written alike.
TEST(HeadingHalf, TitleColumnSizeByLength)
{
    const struct { const char *right; const char *left; float rightSize; float leftSize; } cases[] = {
        {"一二三四五", "一二三四", 20, 20},
        {"一二三四五六", "一二三四五六七八", 16, 16},
        {"一二三四五六七八九", "", 12, 20},
        {"一二三四五 ", "一二三四五六七", 16, 16}, // a trailing ASCII blank counts
    };
    for (const auto &c : cases) {
        HeadingRig rig(Noshi);
        rig.inputs.headingOptions.titleRight = QString::fromUtf8(c.right);
        rig.inputs.headingOptions.titleLeft = QString::fromUtf8(c.left);
        ASSERT_TRUE(rig.compose().composed);
        EXPECT_EQ(rig.surface.measuredSizes(), (QList<float>{52, c.rightSize, 4, c.leftSize, 4}))
            << c.right;
        const QList<RecordedRun> &runs = rig.headingHalf.runs();
        EXPECT_EQ(runs.at(2).sizePt, c.rightSize) << c.right;
        EXPECT_EQ(runs.at(5).sizePt, c.leftSize) << c.right;
    }
}

// The title's base size takes half the heading offset: 22 under "大きめ" on
// the B6 sheet, after two blanks.
TEST(HeadingHalf, TitleBaseSizeFollowsTheHeadingClass)
{
    HeadingRig rig(SheetB6);
    rig.inputs.headingSizeClass = SizeClass::Larger;
    rig.inputs.headingOptions.titleRight = QStringLiteral("代表");
    rig.inputs.headingOptions.titleLeft = QStringLiteral("取締役");
    ASSERT_TRUE(rig.compose().composed);
    const QList<RecordedRun> &runs = rig.headingHalf.runs();
    EXPECT_EQ(runs.at(1), run(blanks(2), FontBox, 10));
    EXPECT_EQ(runs.at(2).sizePt, 22);
    EXPECT_EQ(runs.at(5).sizePt, 22);
    EXPECT_EQ(rig.job.titleFontSize, 22);
}

// A two-line heading takes the inscription's place: the block is measured
// at 28, 12 and 28 pt, the empty left box and the inscription box are filled
// with three full-width blanks, and the inscription column is blank at the
// three-character size, all in the job's ink.
TEST(HeadingHalf, TwoLineHeading)
{
    HeadingRig rig(Noshi);
    rig.job.inkColor = 0x00C0C0C0;
    const QRgb ink = qRgb(0xC0, 0xC0, 0xC0);
    rig.inputs.headingOptions.headingRight = QStringLiteral("御結婚");

    ASSERT_TRUE(rig.compose().composed);

    EXPECT_EQ(rig.surface.measuredSizes(), (QList<float>{28, 12, 28}));
    EXPECT_EQ(rig.job.spacerLineCount, 44); // (105 - 17) / 2
    const QList<RecordedRun> heading{
        run(lines(44), SpacerFont, 4),
        run(blanks(8), SpacerFont, 10),
        run(QStringLiteral("御結婚\r\n"), FontBox, 28, ink),
        run(lines(1), SpacerFont, 12, ink),
        run(blanks(8), SpacerFont, 10, ink),
        run(QStringLiteral("　　　\r\n"), FontBox, 28, ink),
        run(blanks(10), SpacerFont, 10, ink),
        run(QStringLiteral("　　　\r\n"), FontBox, 46, ink),
        run(lines(30), FontBox, 12, ink),
    };
    EXPECT_EQ(rig.headingHalf.runs(), heading);
    const QList<RecordingWriteBack::Write> writes{
        {LayoutControl::TwoLineHeadingLeft, QStringLiteral("　　　")},
        {LayoutControl::InscriptionBox, QStringLiteral("　　　")},
    };
    EXPECT_EQ(rig.writeBack.writes(), writes);
    EXPECT_EQ(rig.inputs.inscription, QStringLiteral("　　　"));
}

// The A4 sheet centres a two-line heading as if at base 42 and writes it at
// base 40.
TEST(HeadingHalf, TwoLineHeadingMeasuredAndWrittenApartOnA4)
{
    HeadingRig rig(QStringLiteral("Ａ４判　縦　　"));
    rig.inputs.headingOptions.headingRight = QStringLiteral("御結婚");
    rig.inputs.headingOptions.headingLeft = QStringLiteral("御祝");
    ASSERT_TRUE(rig.compose().composed);
    EXPECT_EQ(rig.surface.measuredSizes(), (QList<float>{42, 12, 42}));
    EXPECT_EQ(rig.job.spacerLineCount, 40); // (105 - 24) / 2 = 40.5
    const QList<RecordedRun> &runs = rig.headingHalf.runs();
    EXPECT_EQ(runs.at(2), run(QStringLiteral("御結婚\r\n"), FontBox, 40));
    EXPECT_EQ(runs.at(5), run(QStringLiteral("御祝\r\n"), FontBox, 40));
    EXPECT_TRUE(rig.writeBack.writes().contains({LayoutControl::InscriptionBox, QStringLiteral("　　　")}));
}

// With a file to embed the run ends after the heading column: no tail lines,
// and the name half stays empty. Any other name-style text still gets the
// tail lines.
TEST(HeadingHalf, RunEndsEarlyWithAnObjectFile)
{
    LayoutRig withObject(Noshi);
    withObject.inputs.nameOptions.embeddedFilePath = QStringLiteral("/home/user/挨拶状.doc");
    ASSERT_TRUE(withObject.compose().composed);
    EXPECT_EQ(withObject.headingHalf.runs().last(), run(QStringLiteral("御 祝\r\n"), FontBox, 52));
    EXPECT_TRUE(withObject.nameHalf.runs().isEmpty());

    LayoutRig noStyle(Noshi);
    noStyle.inputs.nameStyle.clear();
    ASSERT_TRUE(noStyle.compose().composed);
    EXPECT_EQ(noStyle.headingHalf.runs().last(), run(lines(30), FontBox, 12));
    // No name: the opening break, the empty postal-code line, the tail.
    const QList<RecordedRun> name{
        run(lines(1) + QString(15, u'\u3000'), SpacerFont, 5),
        run(lines(2), FontBox, 7),
        run(lines(30), FontBox, 12),
    };
    EXPECT_EQ(noStyle.nameHalf.runs(), name);
}

TEST(HeadingHalf, TailLinesByKind)
{
    const struct { const char *kind; double size; int heading; int name; } cases[] = {
        {"熨斗袋　　　　", 12, 30, 30},
        {"短冊（特大）　", 20, 70, 70},
        {"短冊Ｂ５／５Ｐ", 12, 30, 40},
        {"短冊Ｂ５／６Ｐ", 12, 30, 40},
        {"Ｂ６判　縦　　", 12, 20, 20},
        {"Ａ６判　縦　　", 12, 20, 20},
        {"Ａ５判　縦　　", 12, 20, 20},
        {"Ｂ５判　縦　　", 12, 70, 70},
    };
    for (const auto &c : cases) {
        LayoutRig rig(QString::fromUtf8(c.kind));
        // The block's closing break takes the FAX size, which differs from
        // the tail's, so the tail stands as a run of its own.
        rig.inputs.nameOptions.fax = QStringLiteral("ＦＡＸ 0");
        ASSERT_TRUE(rig.compose().composed) << c.kind;
        EXPECT_EQ(rig.headingHalf.runs().last(), run(lines(c.heading), FontBox, c.size)) << c.kind;
        EXPECT_EQ(rig.nameHalf.runs().last(), run(lines(c.name), FontBox, c.size)) << c.kind;
    }
}

// Failures end the job with a reason; what was written stays.
TEST(HeadingHalf, FailuresEndTheJob)
{
    const struct {
        const char *what;
        void (*arrange)(LayoutRig &);
        qsizetype runsLeft;
    } cases[] = {
        {"spacer width 0", [](LayoutRig &rig) { rig.job.spacerLineWidth = 0; }, 0},
        {"count beyond 16 bits", [](LayoutRig &rig) { rig.job.spacerLineWidth = 0.001f; }, 0},
        {"row past the table", [](LayoutRig &rig) { rig.inputs.paper.paperKindIndex = 101; }, 0},
        {"negative row", [](LayoutRig &rig) { rig.inputs.paper.paperKindIndex = -1; }, 0},
        {"sideways overflow", [](LayoutRig &rig) { rig.job.sidewaysShift = 32767; }, 0},
        {"down-shift overflow", [](LayoutRig &rig) { rig.job.headingDownShift = 32767; }, 1},
        // The centring count still fits; the 12-mm title block in spacer
        // lines does not.
        {"title width beyond 16 bits",
         [](LayoutRig &rig) {
             rig.inputs.headingOptions.titleRight = QStringLiteral("株式会社");
             rig.job.spacerLineWidth = 0.0003f;
             rig.inputs.paper.boxWidthMm = 0;
         },
         0},
    };
    for (const auto &c : cases) {
        LayoutRig rig(Noshi);
        c.arrange(rig);
        const LayoutOutcome outcome = rig.compose();
        EXPECT_FALSE(outcome.composed) << c.what;
        EXPECT_TRUE(outcome.failure.has_value()) << c.what;
        EXPECT_EQ(rig.headingHalf.runs().size(), c.runsLeft) << c.what;
        EXPECT_TRUE(rig.nameHalf.runs().isEmpty()) << c.what;
    }
}

TEST(HeadingHalf, UnknownKindComposesNothing)
{
    LayoutRig rig(QStringLiteral("熨斗袋"));
    const LayoutOutcome outcome = rig.compose();
    EXPECT_FALSE(outcome.composed);
    EXPECT_FALSE(outcome.failure.has_value());
    EXPECT_TRUE(rig.headingHalf.runs().isEmpty());
    EXPECT_TRUE(rig.nameHalf.runs().isEmpty());
}
