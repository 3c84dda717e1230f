#pragma once

#include "layout/LayoutWriteBack.h"
#include "layout/PreviewInputs.h"
#include "layout/RichEditPageHalf.h"

namespace platform {
class RichEdit;
class WindowRegistry;
} // namespace platform

namespace mainwindow {

class MainWindow;

// What the heading and the name preview share: the snapshot of the window
// they lay out from, the box and surface they show in.
class PreviewCommon
{
public:
    // The main window's entries, the input forms as they stand, the shared
    // values, the previews' own ink (the grey-ink colour while grey ink is
    // checked, else black; never the job's) and the name box's drawn width.
    static layout::PreviewInputs snapshot(MainWindow &main, platform::WindowRegistry &windows);

    // Clears what is drawn on the preview surface (the start banner goes, the
    // picture stays) and leaves its text position 28 lines down and its text
    // colour white.
    static void clearSurface(MainWindow &main);

    // Empties a preview box and sets the spacer font for what follows and the
    // previews' column length.
    static void prepareBox(MainWindow &main, platform::RichEdit &box);

    // Writes the previews' fills straight into the input forms: a preview runs
    // outside any job, so there is nothing to hold them for.
    class FormWriteBack : public layout::LayoutWriteBack
    {
    public:
        explicit FormWriteBack(platform::WindowRegistry &windows);
        void write(layout::LayoutControl control, const QString &text) override;

    private:
        platform::WindowRegistry &m_windows;
    };

    // Hides the calendar, as every run does; false when no size is chosen and
    // there is nothing more to do.
    static bool beginRun(MainWindow &main);

    // One run's snapshot, its box as the layout writes it and the receiver of
    // its fills.
    struct PreviewRun
    {
        PreviewRun(MainWindow &main, platform::WindowRegistry &windows, platform::RichEdit &box);

        const layout::PreviewInputs inputs;
        platform::RichEdit &box;
        layout::RichEditPageHalf half;
        FormWriteBack writeBack;
    };

    PreviewCommon() = delete;
};

} // namespace mainwindow
