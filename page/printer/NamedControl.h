#pragma once

#include <QString>

#include <utility>

namespace page {

// A control made with its design name as its object name, so that the
// program's other windows and the tests find it as the user sees it.
template <class Control, class... Args>
Control *namedControl(const QString &name, Args &&...args)
{
    auto *control = new Control(std::forward<Args>(args)...);
    control->setObjectName(name);
    return control;
}

} // namespace page
