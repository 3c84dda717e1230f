#include "main_window/previews/NamePreview.h"

#include "core/ProgramState.h"
#include "core/StepFailures.h"
#include "layout/NamePreviewLayout.h"
#include "layout/RichEditPageHalf.h"
#include "main_window/DropDownComboBox.h"
#include "main_window/NoshiMain.h"
#include "main_window/previews/PreviewCommon.h"
#include "platform/richtext/RichEdit.h"
#include "platform/vertical/VerticalRichTextBox.h"

#include <QCalendarWidget>

NamePreview::NamePreview(WindowRegistry &windows)
    : m_windows(&windows)
{
}

void NamePreview::operator()(NoshiMain &main) const
{
    main.MonthView1->hide();
    if (main.Combo1->currentText().isEmpty())
        return;
    const PreviewInputs inputs = previewcommon::snapshot(main, *m_windows);
    RichEdit &box = *main.RichTextBox2->model();
    RichEditPageHalf half(box);
    previewcommon::FormWriteBack writeBack(*m_windows);

    skipOnFailure([&] { previewcommon::prepareBox(main, box); });
    skipOnFailure([&] { previewcommon::clearSurface(main); });
    main.RichTextBox2->show();
    if (!NamePreviewLayout(main.layoutJob(), inputs, half, writeBack).write())
        return;
    skipOnFailure([&] {
        main.RichTextBox2->update();
        box.setSelStart(0);
    });
}

bool NamePreview::currentSizeIsSpecialStrip(const ProgramState &state)
{
    const int index = state.job.CurrentSizeIndex;
    const int style = state.job.CurrentNameStyle;
    if (index < 0 || index >= state.sizes.count() || style < 0 || style >= NameStyleCount)
        return false;
    return PrintRouteOf(state.catalogue, state.sizes.at(index).style(style).KindName) == PrintRoute::SpecialStrip;
}
