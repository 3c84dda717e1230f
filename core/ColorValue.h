#pragma once

#include "core/CoreNamespace.h"

#include <QRgb>

#include <cstdint>

namespace core {

// The program stores colours as 32-bit RGB values laid out 0x00BBGGRR (red in
// the lowest byte), the form of the "rtfColor" setting.
namespace colorvalue {

constexpr uint32_t MaxRgbValue = 0x00FFFFFF;

QRgb toQRgb(uint32_t rgbValue);
uint32_t fromQRgb(QRgb color);

} // namespace colorvalue

} // namespace core
