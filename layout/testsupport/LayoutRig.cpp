#include "layout/testsupport/LayoutRig.h"

#include "layout/LayoutMeasure.h"
#include "layout/testsupport/CatalogueStandIn.h"

#include <algorithm>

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
    inputs.kindName = kindName;
    inputs.inscription = QStringLiteral("御祝");
    inputs.nameStyle = QStringLiteral("１行印刷");
    inputs.fontName = FontBoxName;
    inputs.HeadingSizeByLength = catalogueHeadingSizes();

    const int row = catalogueRowOf(kindName);
    if (row >= 0) {
        const CatalogueRow &kind = catalogueRows()[row];
        inputs.PaperKindIndex = static_cast<int16_t>(row);
        inputs.PaperWidthMm = kind.defaultWidthMm;
        inputs.PaperHeightMm = kind.defaultHeightMm;
        inputs.BoxWidthMm = std::min<int16_t>(kind.defaultWidthMm, 105);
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
    return LayoutContext{job, inputs, surface, headingHalf, nameHalf, writeBack};
}

LayoutOutcome LayoutRig::compose()
{
    LayoutContext composing = context();
    return composeInscription(composing);
}
