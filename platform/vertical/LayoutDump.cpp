/*
 * Turns a laid-out box into text. It writes a header with the box's size, then for each column its
 * position, thickness, used length, text range and whether it ends a paragraph. Under each column
 * come its runs, with orientation, font family, size, text slice and format flags, then each run's
 * glyphs, then the column's placed objects. Every length goes through mm, so it prints with three
 * decimals.
 */
#include "platform/vertical/LayoutDump.h"

#include <QTextStream>

namespace platform {

namespace {

QString mm(double value)
{
    // "-0.000" and "0.000" are the same length; keep the dump stable.
    if (value > -0.0005 && value < 0.0005)
        value = 0;
    return QString::number(value, 'f', 3);
}

// Flags appear in a fixed order: bold, italic, underline, strike. Bold is marked synthetic when
// the run's font fakes it. A non-empty result starts with a blank so it can follow the quoted text
// directly.
QString flagsOf(const GlyphRun &run)
{
    QStringList flags;
    if (run.format().bold)
        flags << (run.font().syntheticBold ? QStringLiteral("bold(synthetic)") : QStringLiteral("bold"));
    if (run.format().italic)
        flags << QStringLiteral("italic");
    if (run.format().underline)
        flags << QStringLiteral("underline");
    if (run.format().strikeThru)
        flags << QStringLiteral("strike");
    return flags.isEmpty() ? QString() : QLatin1Char(' ') + flags.join(QLatin1Char(' '));
}

} // namespace

QString dumpLayout(const LaidOutBox &box)
{
    QString out;
    QTextStream stream(&out);
    stream << "box " << mm(box.widthMm) << " x " << mm(box.columnLengthMm) << '\n';
    for (qsizetype c = 0; c < box.columns.size(); ++c) {
        const LaidOutColumn &column = box.columns[c];
        // The text range is start..end with end exclusive. "paragraph" or "wrapped" tells whether
        // the column ends at a paragraph break.
        stream << "column " << c << " right " << mm(column.rightMm) << " thickness " << mm(column.thicknessMm)
               << " used " << mm(column.usedLengthMm) << " text " << column.textStart << ".." << column.textEnd
               << (column.endsParagraph ? " paragraph" : " wrapped") << '\n';
        for (const GlyphRun &run : column.runs) {
            // A run with textStart 4 and textLength 3 prints "4..7", and the three characters from
            // offset 4 are sliced from the box's own text.
            stream << "  run " << (run.orientation() == GlyphOrientation::Upright ? "upright " : "sideways ")
                   << run.font().face->familyName() << ' ' << run.format().sizePt << "pt text "
                   << run.textStart << ".." << run.textStart + run.textLength << " \""
                   << QStringView(box.text).mid(run.textStart, run.textLength) << '"' << flagsOf(run) << '\n';
            for (const PlacedGlyph &glyph : run.glyphs)
                stream << "    glyph " << glyph.glyphId << " advance " << mm(run.advanceMm(glyph))
                       << " along " << mm(run.offsetAlongMm(glyph)) << " across "
                       << mm(run.offsetAcrossMm(glyph)) << '\n';
        }
        // Objects are listed after all of a column's runs, whatever their text position.
        for (const PlacedObject &object : column.objects)
            stream << "  object at " << object.textPosition << ' ' << mm(object.rectMm.width()) << " x "
                   << mm(object.rectMm.height()) << '\n';
    }
    return out;
}

} // namespace platform
