#pragma once

#include <QString>

namespace core {
class ProgramState;
} // namespace core

namespace platform {
class WindowRegistry;
} // namespace platform

namespace mainwindow {

class MainWindow;
struct SummarySelection;

// The name preview: the name in the chosen name style (with furigana for
// one name), then the postal code, address, TEL and FAX lines, rebuilt from
// nothing in the main window's lower preview box from the entries and the
// name input forms as they stand. It has constants and an ink of its own
// and writes nothing into the page or a file. A file named for insertion is
// shown by its path alone.
//
// Run as the main window's namePreview hook.
class NamePreview
{
public:
    explicit NamePreview(platform::WindowRegistry &windows);

    void operator()(MainWindow &main) const;

    // Whether the selected size, under the selected name style, is of the
    // kind "短冊（特殊）　". An index that names no registered size (none
    // matched the size box) is no such size; nothing outside the table is read.
    static bool isSpecialStrip(const core::ProgramState &state, const SummarySelection &selection);

private:
    platform::WindowRegistry *m_windows;
};

} // namespace mainwindow
