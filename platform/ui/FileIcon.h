#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

namespace platform {

// An icon kept in a picture file and read from it only when first drawn:
// the program's window icon then costs nothing at start where the platform
// never draws it, and no image reader is woken to learn the file's format.
// The icon is null when the file does not exist.
QIcon fileIconReadWhenDrawn(const QString &path, QSize size);

} // namespace platform
