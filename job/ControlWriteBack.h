#pragma once

#include "layout/LayoutWriteBack.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace job {

// The texts a composition writes back, kept in order while the layout runs;
// the window writes them into its controls once the job is over.
class ControlWriteBack : public layout::LayoutWriteBack
{
public:
    using Writes = std::vector<std::pair<layout::LayoutControl, QString>>;

    void write(layout::LayoutControl control, const QString &text) override;

    // The last text kept for a control; none when the layout wrote nothing
    // into it.
    std::optional<QString> pending(layout::LayoutControl control) const;

    const Writes &writes() const { return m_writes; }

private:
    Writes m_writes;
};

} // namespace job
