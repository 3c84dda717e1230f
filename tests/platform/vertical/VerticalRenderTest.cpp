/*
 * Checks that RichTextBlockRenderer draws laid-out vertical text where the layout puts it, clips
 * it to the band it is given, and can paint into a PDF. The raster checks paint onto white images
 * at ten pixels a millimetre, so one factor turns a rectangle in millimetres into pixels. They
 * then count ink, meaning pixels whose gray level is below 128, inside chosen rectangles.
 */
#include "VerticalTestSupport.h"

#include "platform/vertical/FontLibrary.h"
#include "platform/vertical/RichTextBlockRenderer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

using namespace platform;

using namespace testsupport;

namespace {

// Ten pixels a millimetre makes a 20 pt em (about 7.06 mm) some 70 pixels square, well above the
// ink thresholds of 200 used below.
constexpr int PixelsPerMm = 10;

QImage paper(int widthMm, int heightMm)
{
    QImage image(widthMm * PixelsPerMm, heightMm * PixelsPerMm, QImage::Format_RGB32);
    // The dots per metre match the pixel scale (10 px/mm is 10000 dots/m), so the image reports
    // the same resolution that the millimetre arithmetic assumes.
    image.setDotsPerMeterX(PixelsPerMm * 1000);
    image.setDotsPerMeterY(PixelsPerMm * 1000);
    image.fill(Qt::white);
    return image;
}

// Dark pixels inside a rectangle given in millimetres.
int inkIn(const QImage &image, const QRectF &mm)
{
    // The millimetre rectangle is scaled to pixels and cut to the image, so a rectangle running
    // past the paper, such as (0, 2em + 0.2, 40, 40), is counted only where it overlaps.
    const QRect pixels = QRectF(mm.topLeft() * PixelsPerMm, mm.size() * PixelsPerMm).toRect() & image.rect();
    int ink = 0;
    // QRect's bottom() and right() are inclusive, hence the <= bounds.
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    return ink;
}

} // namespace

TEST(RichTextBlockRenderer, DrawsTheBoxAsLaidOutAndOnlyInsideTheBand)
{
    FontLibrary fonts;
    RichTextBlockRenderer renderer(fonts);
    const double em = 20 * MmPerPoint; // 7.06 mm
    // Two characters in the first column at the box's right edge.
    const FormattedText heading = formatted({{QStringLiteral("御祝"), format(20)}}, format(20));

    QImage whole = paper(40, 40);
    {
        QPainter painter(&whole);
        // The band rectangle is in device pixels: 50 to 400 across (5 to 40 mm) and the full 40 mm
        // high; 30, 30 are the box width and right margin in millimetres.
        renderer.renderRichTextBlock(painter, heading, 30, 30,
                                     QRectF(5 * PixelsPerMm, 0, 35 * PixelsPerMm, 40 * PixelsPerMm));
    }
    // The box spans 5..35 mm; its first column 35 - 7.06 .. 35 mm, two ems long.
    EXPECT_GT(inkIn(whole, QRectF(35 - em, 0, em, em)), 200);
    EXPECT_GT(inkIn(whole, QRectF(35 - em, em, em, em)), 200);
    // Nothing may lie left of the first column; the 0.2 mm margin allows for antialiased edges.
    EXPECT_EQ(inkIn(whole, QRectF(0, 0, 35 - em - 0.2, 40)), 0);
    // Nothing may lie below the two characters either.
    EXPECT_EQ(inkIn(whole, QRectF(0, 2 * em + 0.2, 40, 40)), 0);

    // A band that ends after the first character cuts the second off.
    QImage cut = paper(40, 40);
    {
        QPainter painter(&cut);
        renderer.renderRichTextBlock(painter, heading, 30, 30,
                                     QRectF(5 * PixelsPerMm, 0, 35 * PixelsPerMm, em * PixelsPerMm));
    }
    EXPECT_GT(inkIn(cut, QRectF(35 - em, 0, em, em - 0.2)), 200);
    // Below the band's end plus 0.2 mm, the clip must leave no ink at all.
    EXPECT_EQ(inkIn(cut, QRectF(0, em + 0.2, 40, 40)), 0);
    renderer.release();
}

TEST(RichTextBlockRenderer, DrawsIntoAPdf)
{
    FontLibrary fonts;
    RichTextBlockRenderer renderer(fonts);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        QPainter painter(&writer);
        // The band covers the whole page through writer.width() and writer.height(); 100 and 148
        // are the box width and right margin in millimetres.
        renderer.renderRichTextBlock(painter, formatted({{QStringLiteral("御祝 AB"), format(20)}}), 100, 148,
                                     QRectF(0, 0, writer.width(), writer.height()));
    }
    // The painter and writer are destroyed at the closing brace above, which ends painting, so by
    // here the buffer should hold a PDF that starts with its header and is more than a trivial
    // size.
    EXPECT_TRUE(pdf.data().startsWith("%PDF"));
    EXPECT_GT(pdf.data().size(), 1000);
}
