/*
 * Holds the steps both previews share. beginRun decides whether a run goes ahead, and PreviewRun
 * builds the input snapshot plus the helpers a layout needs. prepareBox and clearSurface reset
 * what is shown, and FormWriteBack passes a layout's control texts back to the input forms.
 */
#include "main_window/previews/PreviewCommon.h"

#include "core/ColorValue.h"
#include "core/CommonTexts.h"
#include "core/ProgramState.h"
#include "layout/PreviewProfiles.h"
#include "main_window/InputForms.h"
#include "main_window/MainWindow.h"
#include "main_window/previews/NamePreview.h"
#include "platform/richtext/RichEdit.h"

using platform::RichEdit;
using platform::WindowRegistry;
using core::ColorValue;
using core::CommonTexts;
using layout::LayoutControl;
using layout::PreviewInputs;
using layout::previewColumnLengthMm;

namespace mainwindow {

namespace {

QRgb ink(const MainWindow &main)
{
    // The grey ink colour is used only while the grey-ink item is chosen; otherwise the ink is
    // black.
    return main.greyInkChosen() ? ColorValue::toQRgb(main.state().grayInkColor) : qRgb(0, 0, 0);
}

} // namespace

PreviewInputs PreviewCommon::snapshot(MainWindow &main, WindowRegistry &windows)
{
    PreviewInputs inputs;
    inputs.entries = main.jobEntries();
    // Starts from the main window's entries, then lets the input forms fill in their parts.
    // osFamily is set after the forms are read.
    readInputForms(windows, inputs.entries);
    inputs.entries.osFamily = main.state().os.family;
    inputs.ink = ink(main);
    inputs.specialStrip = NamePreview::isSpecialStrip(main.state(), main.selection());
    inputs.nameBoxWidthMm = main.namePreviewWidthMm();
    return inputs;
}

void PreviewCommon::clearSurface(MainWindow &main)
{
    main.blankBannerSurface();
}

void PreviewCommon::prepareBox(MainWindow &main, RichEdit &box)
{
    box.setText(QString());
    box.setDefaultFontName(CommonTexts::SpacerFontName);
    // The right margin is the preview column length taken from the catalogue.
    box.setRightMargin(previewColumnLengthMm(main.state().catalogue));
}

PreviewCommon::FormWriteBack::FormWriteBack(WindowRegistry &windows)
    : m_windows(windows)
{
}

void PreviewCommon::FormWriteBack::write(LayoutControl control, const QString &text)
{
    writeFormControl(m_windows, control, text);
}

bool PreviewCommon::beginRun(MainWindow &main)
{
    // The calendar is hidden even when the run stops because no size name is chosen.
    main.hideCalendar();
    return !main.sizeName().isEmpty();
}

PreviewCommon::PreviewRun::PreviewRun(MainWindow &main, WindowRegistry &windows, RichEdit &box)
    : inputs(snapshot(main, windows))
    , box(box)
    , half(box)
    , writeBack(windows)
{
}

} // namespace mainwindow
