#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <stdexcept>

namespace testsupport {

// A window's control found by its object name, the way test drivers reach
// controls without touching the window's members. A control that is missing
// or of another type stops the test with its name, rather than handing a
// null pointer to the assertion that follows.
template <class Control>
Control &findControl(const QObject &window, const char *objectName)
{
    auto *control = window.findChild<Control *>(QString::fromLatin1(objectName));
    if (!control) {
        throw std::logic_error(QByteArray("no control named ")
                                   .append(objectName)
                                   .append(" in ")
                                   .append(window.objectName().toUtf8())
                                   .toStdString());
    }
    return *control;
}

} // namespace testsupport
