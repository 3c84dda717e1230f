/*
 * Builds a composition context over its own members: a catalogue, a fake surface, two recording
 * halves that start in the spacer font, and a recording write-back. The constructor fills the
 * inputs for the named kind and then measures the spacer width. compose hands a fresh context to
 * composeInscription.
 */
#include "layout/testsupport/LayoutRig.h"

#include "layout/LayoutMeasure.h"

#include <algorithm>

using core::buildPaperKindCatalogue;
using core::findPaperKind;
using core::PaperKind;
using core::PaperKindLastIndex;

namespace layout {

namespace {

CharFormat preparedHalfFormat(const QString &spacerFontName)
{
    CharFormat format;
    format.fontName = spacerFontName;
    return format;
}

} // namespace

LayoutRig::LayoutRig(const QString &kindName, float widthMmPerPoint, float heightMmPerPoint)
    : surface(widthMmPerPoint, heightMmPerPoint)
    , headingHalf(preparedHalfFormat(inputs.spacerFontName))
    , nameHalf(preparedHalfFormat(inputs.spacerFontName))
{
    inputs.paper.kindName = kindName;
    inputs.inscription = QStringLiteral("御祝");
    inputs.nameStyle = QStringLiteral("１行印刷");
    inputs.fontName = FontBoxName;

    buildPaperKindCatalogue(catalogue);
    const int row = findPaperKind(catalogue, kindName, 0, PaperKindLastIndex);
    // Only a row up to PaperKindLastIndex sets the paper. The box width is the default width
    // capped at 105 mm; for example, a width of 210 gives 105.
    if (row <= PaperKindLastIndex) {
        const PaperKind &kind = catalogue.row(row);
        inputs.paper.paperKindIndex = static_cast<int16_t>(row);
        inputs.paper.paperWidthMm = kind.defaultWidthMm;
        inputs.paper.paperHeightMm = kind.defaultHeightMm;
        inputs.paper.boxWidthMm = std::min<int16_t>(kind.defaultWidthMm, 105);
    }
    measureSpacerLineWidth();
}

void LayoutRig::measureSpacerLineWidth()
{
    LayoutContext measuring = context();
    job.spacerLineWidth = measureCharExtent(measuring, job.spacerFontSize);
    // Clearing the log leaves only the sizes that a test's own composition measures.
    surface.forgetMeasuredSizes();
}

LayoutContext LayoutRig::context()
{
    return LayoutContext{job, inputs, catalogue, surface, headingHalf, nameHalf, writeBack};
}

LayoutOutcome LayoutRig::compose()
{
    LayoutContext composing = context();
    return composeInscription(composing);
}

} // namespace layout
