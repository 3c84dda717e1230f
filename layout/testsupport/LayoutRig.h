#pragma once

#include "layout/LayoutContext.h"
#include "layout/LayoutEntries.h"
#include "layout/testsupport/FakeMeasuringSurface.h"
#include "layout/testsupport/RecordingPageHalf.h"
#include "layout/testsupport/RecordingWriteBack.h"

namespace layout {

// One composition set up as the dispatcher leaves it: the built catalogue,
// the kind's row, paper and box width, the spacer values measured on the
// fake surface, the ink, and two empty halves in the spacer font. Tests
// change the inputs and then compose.
class LayoutRig
{
public:
    static inline const QString FontBoxName = QStringLiteral("ＭＳ Ｐ明朝");

    explicit LayoutRig(const QString &kindName, float widthMmPerPoint = 0.25f,
                       float heightMmPerPoint = 0.25f);

    // Measures the spacer width again, after osFamily changed.
    void measureSpacerLineWidth();

    LayoutContext context();
    LayoutOutcome compose();

    LayoutJob job;
    LayoutInputs inputs;
    core::PaperKindCatalogue catalogue;
    FakeMeasuringSurface surface;
    RecordingPageHalf headingHalf;
    RecordingPageHalf nameHalf;
    RecordingWriteBack writeBack;
};

} // namespace layout
