/*
 * Converts between the 0x00BBGGRR stored form and Qt's QRgb; 0x00332211 becomes red 0x11, green
 * 0x22 and blue 0x33.
 */
#include "core/ColorValue.h"

namespace core {

QRgb ColorValue::toQRgb(uint32_t rgbValue)
{
    return qRgb(rgbValue & 0xFF, (rgbValue >> 8) & 0xFF, (rgbValue >> 16) & 0xFF);
}

uint32_t ColorValue::fromQRgb(QRgb color)
{
    return static_cast<uint32_t>(qRed(color)) | static_cast<uint32_t>(qGreen(color)) << 8
           | static_cast<uint32_t>(qBlue(color)) << 16;
}

} // namespace core
