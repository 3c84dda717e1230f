#pragma once

#include "page/PagePrinter.h"
#include "platform/printing/SaveFileChooser.h"

#include <QFont>
#include <QPainter>

namespace hf_test {

// The built-in PDF printer's save dialog, always cancelled.
class NoSaveDialog : public printing::SaveFileChooser
{
public:
    std::optional<QString> chooseSaveFile(const QString &, const QString &) override { return std::nullopt; }
};

// Stands in for the rich-text halves: a line of text a little inside the band.
class TextHalves : public page::HalfRenderer
{
public:
    void drawHalf(QPainter &painter, page::PageHalf half, const printing::BandTarget &target) override
    {
        QFont font(QStringLiteral("IPAMincho"));
        font.setPixelSize(int(target.dpiY * 16 / 72)); // 16 points
        painter.setFont(font);
        const double mm = target.dpiX / 25.4;
        const QPointF at = target.rect.topLeft() + QPointF(10 * mm, 30 * mm);
        painter.drawText(at, half == page::PageHalf::Heading ? QStringLiteral("御祝") : QStringLiteral("山田太郎"));
    }
};

} // namespace hf_test
