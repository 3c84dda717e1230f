#pragma once

#include <QRgb>

#include <cstdint>

namespace core {

// The program stores colours as 32-bit RGB values laid out 0x00BBGGRR (red in
// the lowest byte), the form of the "rtfColor" setting.
class ColorValue
{
public:
    static constexpr uint32_t MaxRgbValue = 0x00FFFFFF;

    static QRgb toQRgb(uint32_t rgbValue);
    static uint32_t fromQRgb(QRgb color);

    ColorValue() = delete;
};

} // namespace core
