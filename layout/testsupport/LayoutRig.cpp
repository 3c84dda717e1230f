#include "layout/testsupport/LayoutRig.h"

#include "layout/LayoutMeasure.h"

#include <algorithm>

using core::BuildPaperKindCatalogue;
using core::FindPaperKind;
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
    , headingHalf(preparedHalfFormat(inputs.SpacerFontName))
    , nameHalf(preparedHalfFormat(inputs.SpacerFontName))
{
    inputs.paper.kindName = kindName;
    inputs.inscription = QStringLiteral("御祝");
    inputs.nameStyle = QStringLiteral("１行印刷");
    inputs.fontName = FontBoxName;

    BuildPaperKindCatalogue(catalogue);
    const int row = FindPaperKind(catalogue, kindName, 0, PaperKindLastIndex);
    if (row <= PaperKindLastIndex) {
        const PaperKind &kind = catalogue.row(row);
        inputs.paper.PaperKindIndex = static_cast<int16_t>(row);
        inputs.paper.PaperWidthMm = kind.DefaultWidthMm;
        inputs.paper.PaperHeightMm = kind.DefaultHeightMm;
        inputs.paper.BoxWidthMm = std::min<int16_t>(kind.DefaultWidthMm, 105);
    }
    measureSpacerLineWidth();
}

void LayoutRig::measureSpacerLineWidth()
{
    LayoutContext measuring = context();
    job.SpacerLineWidth = MeasureCharExtent(measuring, job.SpacerFontSize);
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
