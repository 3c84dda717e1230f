/*
 * Runs the name preview in the lower preview box from a fresh snapshot of the entries and forms.
 * It also decides whether the selected size is a special strip, a fact the snapshot records for
 * the layouts.
 */
#include "main_window/previews/NamePreview.h"

#include "core/ProgramState.h"
#include "core/StepFailures.h"
#include "layout/NamePreviewLayout.h"
#include "main_window/MainWindow.h"
#include "main_window/previews/PreviewCommon.h"
#include "platform/richtext/RichEdit.h"

using platform::WindowRegistry;
using core::NameStyleCount;
using core::PrintRoute;
using core::printRouteOf;
using core::ProgramState;
using core::skipOnFailure;
using layout::NamePreviewLayout;

namespace mainwindow {

NamePreview::NamePreview(WindowRegistry &windows)
    : m_windows(&windows)
{
}

void NamePreview::operator()(MainWindow &main) const
{
    if (!PreviewCommon::beginRun(main))
        return;
    PreviewCommon::PreviewRun run(main, *m_windows, main.namePreviewText());

    skipOnFailure([&] { PreviewCommon::prepareBox(main, run.box); });
    skipOnFailure([&] { PreviewCommon::clearSurface(main); });
    main.showNamePreview();
    // When write reports false, the repaint and the caret reset below are skipped.
    if (!NamePreviewLayout(main.previewScratch(), run.inputs, run.half, run.writeBack).write())
        return;
    skipOnFailure([&] {
        main.repaintNamePreview();
        // Puts the caret back at the start once the preview has been repainted.
        run.box.setSelStart(0);
    });
}

bool NamePreview::isSpecialStrip(const ProgramState &state, const SummarySelection &selection)
{
    const int index = selection.sizeIndex;
    const int style = selection.nameStyle;
    // Both indexes are range-checked before sizes.at and style are read: a sizeIndex of -1, or a
    // nameStyle equal to NameStyleCount, gives false.
    if (index < 0 || index >= state.sizes.count() || style < 0 || style >= NameStyleCount)
        return false;
    return printRouteOf(state.catalogue, state.sizes.at(index).style(style).kindName)
        == PrintRoute::SpecialStrip;
}

} // namespace mainwindow
