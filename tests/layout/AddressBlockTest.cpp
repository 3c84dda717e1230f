#include "LayoutTestRuns.h"

#include <gtest/gtest.h>

using namespace layout;

using namespace testsupport;

namespace {

const QString Noshi = QStringLiteral("熨斗袋　　　　");

// The address block: from its opening break to the end of the half,
// without the tail.
QList<RecordedRun> addressBlock(const QList<RecordedRun> &runs)
{
    qsizetype begin = 0;
    while (begin < runs.size() && !opensAddressBlock(runs.at(begin)))
        ++begin;
    return runs.mid(begin, runs.size() - begin - 1);
}

} // namespace

// Only some boxes filled: the postal-code line is always written, an empty
// address, TEL or FAX box writes nothing, not even its indent; every line
// stands below the same indent of 5-point full-width blanks, and the
// closing break takes the format of the last line.
TEST(AddressBlock, OnlySomeLinesFilled)
{
    const QRgb ink = qRgb(0xC0, 0xC0, 0xC0);
    const auto indent = [&](int count, bool bold) {
        return run(fullWidthBlanks(count), SpacerFont, 5, ink, bold);
    };
    const auto line = [&](const char *text, double size) {
        return run(QString::fromUtf8(text), FontBox, size, ink, true);
    };
    const struct {
        const char *what;
        int nameDownShift;
        const char *postalCode;
        const char *secondAddressLine;
        const char *fax;
        QList<RecordedRun> block;
    } cases[] = {
        {"second address line and FAX", 0, "", "千代田区一丁目", "ＦＡＸ 03-1234",
         {run(lines(1) + fullWidthBlanks(15), SpacerFont, 5), line("\r\n", 7), indent(15, true),
          line("千代田区一丁目\r\n", 10), indent(15, true), line("ＦＡＸ 03-1234\r\n\r\n", 9)}},
        {"shifted down", 3, "〒100-0001", "", "",
         {run(lines(1) + fullWidthBlanks(18), SpacerFont, 5), line("〒100-0001\r\n\r\n", 7)}},
        // -20 + 15 is -5: no indent and no failure.
        {"indent below 0", -20, "〒100-0001", "", "ＦＡＸ",
         {run(lines(1), SpacerFont, 5), line("〒100-0001\r\n", 7), line("ＦＡＸ\r\n\r\n", 9)}},
        // Blanks alone are text.
        {"blanks only", 0, "", " ", "　",
         {run(lines(1) + fullWidthBlanks(15), SpacerFont, 5), line("\r\n", 7), indent(15, true),
          line(" \r\n", 10), indent(15, true), line("　\r\n\r\n", 9)}},
    };
    for (const auto &c : cases) {
        LayoutRig rig(Noshi);
        rig.job.inkColor = 0x00C0C0C0;
        rig.inputs.nameBold = true;
        rig.inputs.nameStyle.clear();
        rig.job.nameDownShift = static_cast<int16_t>(c.nameDownShift);
        rig.inputs.nameOptions.postalCode = QString::fromUtf8(c.postalCode);
        rig.inputs.nameOptions.addressLines[1] = QString::fromUtf8(c.secondAddressLine);
        rig.inputs.nameOptions.fax = QString::fromUtf8(c.fax);
        ASSERT_TRUE(rig.compose().composed) << c.what;
        EXPECT_EQ(addressBlock(rig.nameHalf.runs()), c.block) << c.what;
    }
}

// Every line in order at its own size after the name, then the tail: on the
// five- and six-strip B5 sheets the name half gets 40 tail breaks and the
// heading half 30.
TEST(AddressBlock, AllLinesAndTailOnB5FiveSix)
{
    LayoutRig rig(QStringLiteral("短冊Ｂ５／５Ｐ"));
    rig.inputs.name = QStringLiteral("山田");
    NameOptionsForm &form = rig.inputs.nameOptions;
    form.postalCode = QStringLiteral("〒100");
    form.addressLines = {QStringLiteral("東京都"), QStringLiteral("一丁目")};
    form.telephone = QStringLiteral("ＴＥＬ 03");
    form.fax = QStringLiteral("ＦＡＸ 04");
    ASSERT_TRUE(rig.compose().composed);

    const QString indent = fullWidthBlanks(9);
    const QList<RecordedRun> block{
        run(lines(1) + indent, SpacerFont, 5),
        run(QStringLiteral("〒100\r\n"), FontBox, 6),
        run(indent, SpacerFont, 5),
        run(QStringLiteral("東京都\r\n"), FontBox, 8),
        run(indent, SpacerFont, 5),
        run(QStringLiteral("一丁目\r\n"), FontBox, 8),
        run(indent, SpacerFont, 5),
        run(QStringLiteral("ＴＥＬ 03\r\n"), FontBox, 7),
        run(indent, SpacerFont, 5),
        run(QStringLiteral("ＦＡＸ 04\r\n\r\n"), FontBox, 7),
    };
    const QList<RecordedRun> &name = rig.nameHalf.runs();
    EXPECT_EQ(addressBlock(name), block);
    EXPECT_EQ(name.last(), run(lines(40), FontBox, 12));
    EXPECT_EQ(rig.headingHalf.runs().last(), run(lines(30), FontBox, 12));
}
