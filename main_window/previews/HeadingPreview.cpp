#include "main_window/previews/HeadingPreview.h"

#include "core/StepFailures.h"
#include "layout/HeadingPreviewLayout.h"
#include "layout/RichEditPageHalf.h"
#include "main_window/DropDownComboBox.h"
#include "main_window/NoshiMain.h"
#include "main_window/previews/PreviewCommon.h"
#include "platform/richtext/RichEdit.h"
#include "platform/vertical/VerticalRichTextBox.h"

#include <QCalendarWidget>

namespace {

// A missing or unreadable sample page leaves the box empty.
bool showSamplePage(RichEdit &box, const QString &inscription, const ProgramFolders &folders)
{
    const QString page = HeadingPreview::samplePageFor(inscription);
    if (page.isEmpty())
        return false;
    skipOnFailure([&] { box.LoadFile(folders.programFolderFile(page)); });
    return true;
}

} // namespace

HeadingPreview::HeadingPreview(WindowRegistry &windows, ProgramFolders folders)
    : m_windows(&windows)
    , m_folders(std::move(folders))
{
}

void HeadingPreview::operator()(NoshiMain &main) const
{
    main.MonthView1->hide();
    if (main.Combo1->currentText().isEmpty())
        return;
    const PreviewInputs inputs = previewcommon::snapshot(main, *m_windows);
    RichEdit &box = *main.RichTextBox1->model();
    RichEditPageHalf half(box);
    previewcommon::FormWriteBack writeBack(*m_windows);
    HeadingPreviewLayout layout(main.layoutJob(), inputs, half, writeBack);

    skipOnFailure([&] { layout.setSizeOffset(); });
    skipOnFailure([&] { previewcommon::clearSurface(main); });
    skipOnFailure([&] {
        previewcommon::prepareBox(main, box);
        main.RichTextBox1->show();
    });
    if (showSamplePage(box, inputs.entries.inscription, m_folders))
        return;
    layout.write();
}

QString HeadingPreview::samplePageFor(const QString &inscription)
{
    if (inscription == QStringLiteral("タオル"))
        return TowelSamplePage;
    if (inscription == QStringLiteral("お手拭"))
        return HandTowelSamplePage;
    return {};
}
