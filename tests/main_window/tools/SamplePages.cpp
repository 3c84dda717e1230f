/*
 * Builds the table of sample heading pages and writes each one as a vertical rich-text file.
 * samplePages builds its list once, on the first call, and hands back that same list.
 * writeSamplePage lays a page into one half as three runs: filler line breaks, then ASCII blanks,
 * then the heading, each at its own point size. It returns the status of the save.
 */
#include "SamplePages.h"

#include "layout/LayoutText.h"
#include "layout/RichEditPageHalf.h"
#include "platform/richtext/RichEdit.h"

using platform::RichEdit;
using platform::RichTextStatus;
using layout::LayoutText;
using layout::RichEditPageHalf;

const QList<SamplePage> &samplePages()
{
    const QString towel = QStringLiteral("粗　品");
    const QString handTowel = QStringLiteral("御挨拶");
    static const QList<SamplePage> pages{
        {QStringLiteral("SampleT1.nd2"), towel, 10, 2, 6, 5, 24},
        {QStringLiteral("SampleT2.nd2"), handTowel, 12, 2, 12, 5, 16},
        {QStringLiteral("Sample1xp.nd2"), towel, 31, 4, 10, 10, 48},
        {QStringLiteral("Sample1.nd2"), towel, 37, 4, 10, 10, 48},
        {QStringLiteral("Sample2xp.nd2"), handTowel, 18, 4, 6, 10, 28},
        {QStringLiteral("Sample2.nd2"), handTowel, 22, 4, 6, 10, 28},
    };
    return pages;
}

RichTextStatus writeSamplePage(const SamplePage &page, const QString &path)
{
    const QString face = QStringLiteral("ＭＳ 明朝");
    RichEdit box;
    box.setVertical(true);
    box.setDefaultFontName(face);
    RichEditPageHalf half(box);
    half.setSelFontName(face);
    half.setSelColor(qRgb(0, 0, 0));
    half.setSelBold(false);
    // Each size is set before its text is inserted, so that run takes the size just set.
    half.setSelFontSize(page.spacerPoints);
    half.setSelText(LayoutText::lineBreaks(page.spacerLines));
    half.setSelFontSize(page.blankPoints);
    half.setSelText(LayoutText::asciiBlanks(page.topBlanks));
    half.setSelFontSize(page.headingPoints);
    half.setSelText(page.heading);
    return box.saveFile(path);
}
