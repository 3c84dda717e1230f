#pragma once

#include "layout/LayoutWriteBack.h"
#include "main_window/MainWindowNamespace.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace mainwindow {

class MainWindow;

// The texts a composition writes back, kept in order while the layout runs
// and then written into the controls: the inscription and name boxes of
// the main window, every other box through the input forms.
class ControlWriteBack : public LayoutWriteBack
{
public:
    using FormWriter = std::function<void(LayoutControl, const QString &)>;

    void write(LayoutControl control, const QString &text) override;

    // Writes what was kept, once; a form box is skipped when there is no
    // form writer.
    // The last text kept for a control and not yet written; none when the
    // layout wrote nothing into it.
    std::optional<QString> pending(LayoutControl control) const;

    void applyTo(MainWindow &main, const FormWriter &writeFormControl);

private:
    std::vector<std::pair<LayoutControl, QString>> m_writes;
};

} // namespace mainwindow
