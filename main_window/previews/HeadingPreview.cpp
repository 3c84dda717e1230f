/*
 * Runs the heading preview. It takes a snapshot of the inputs and resets the upper preview box. It
 * then either loads a sample page for the two towel inscriptions or writes the heading layout.
 * Steps are wrapped in skipOnFailure so that one failing step does not stop the rest.
 */
#include "main_window/previews/HeadingPreview.h"

#include "core/StepFailures.h"
#include "layout/HeadingPreviewLayout.h"
#include "main_window/MainWindow.h"
#include "main_window/previews/PreviewCommon.h"
#include "platform/richtext/RichEdit.h"

using platform::ProgramFolders;
using platform::RichEdit;
using platform::WindowRegistry;
using core::skipOnFailure;
using layout::HeadingPreviewLayout;

namespace mainwindow {

namespace {

// A missing or unreadable sample page leaves the box empty.
bool showSamplePage(RichEdit &box, const QString &inscription, const ProgramFolders &folders)
{
    const QString page = HeadingPreview::samplePageFor(inscription);
    if (page.isEmpty())
        return false;
    // The page counts as shown even if loading fails, so the layout is never written over it.
    skipOnFailure([&] { box.loadFile(folders.programFolderFile(page)); });
    return true;
}

} // namespace

HeadingPreview::HeadingPreview(WindowRegistry &windows, ProgramFolders folders)
    : m_windows(&windows)
    , m_folders(std::move(folders))
{
}

void HeadingPreview::operator()(MainWindow &main) const
{
    // Nothing runs when no size name is chosen.
    if (!PreviewCommon::beginRun(main))
        return;
    PreviewCommon::PreviewRun run(main, *m_windows, main.headingPreviewText());
    HeadingPreviewLayout layout(main.previewScratch(), run.inputs, run.half, run.writeBack);

    // The size offset is set before the box is prepared and before write uses the layout.
    skipOnFailure([&] { layout.setSizeOffset(); });
    skipOnFailure([&] { PreviewCommon::clearSurface(main); });
    skipOnFailure([&] {
        PreviewCommon::prepareBox(main, run.box);
        main.showHeadingPreview();
    });
    // A sample page replaces the layout entirely; write is reached only for the other
    // inscriptions.
    if (showSamplePage(run.box, run.inputs.entries.inscription, m_folders))
        return;
    layout.write();
}

QString HeadingPreview::samplePageFor(const QString &inscription)
{
    // Matches the whole text exactly; "タオル " with a trailing space gives the empty text, and the
    // heading is laid out.
    if (inscription == QStringLiteral("タオル"))
        return TowelSamplePage;
    if (inscription == QStringLiteral("お手拭"))
        return HandTowelSamplePage;
    return {};
}

} // namespace mainwindow
