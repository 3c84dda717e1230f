#pragma once

#include <QPageSize>

namespace platform {

// Between the program's paper size codes and Qt's page sizes.
namespace printing {

// The page size of a paper code: a standard paper 1 to 41, else the size
// Qt knows under that code; invalid for codes neither knows (256 included).
QPageSize pageSizeForCode(int code);

// The paper code of a page size: Qt's code for it, else the standard paper
// of exactly that size; 0 when there is none.
int paperCodeFor(const QPageSize &size);

// A page of the user's own size, given in twips (1440 per inch).
QPageSize userPageSize(int widthTwips, int heightTwips);

// Two page sizes within half a millimetre of each other.
bool sameSize(const QPageSize &a, const QPageSize &b);

} // namespace printing

} // namespace platform
