#pragma once

#include "platform/base/ProgramFolders.h"

#include <QString>

namespace platform {
class WindowRegistry;
} // namespace platform

namespace mainwindow {

class MainWindow;

// The heading preview: the inscription with its title columns, or the
// two-line heading in its place, rebuilt from nothing in the main window's
// upper preview box from the entries and the heading options form as they
// stand. It has constants and an ink of its own, and writes nothing into
// the page or a file. The inscriptions "タオル" and "お手拭" show a sample
// page from the program's folder instead.
//
// Run as the main window's headingPreview hook; a step that fails is
// skipped and the next one runs.
class HeadingPreview
{
public:
    static inline const QString TowelSamplePage = QStringLiteral("SampleT1.nd2");
    static inline const QString HandTowelSamplePage = QStringLiteral("SampleT2.nd2");

    HeadingPreview(platform::WindowRegistry &windows, platform::ProgramFolders folders);

    void operator()(MainWindow &main) const;

    // The sample page an inscription shows, or the empty text.
    static QString samplePageFor(const QString &inscription);

private:
    platform::WindowRegistry *m_windows;
    platform::ProgramFolders m_folders;
};

} // namespace mainwindow
