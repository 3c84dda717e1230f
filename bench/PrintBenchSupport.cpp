#include "PrintBenchSupport.h"

#include <QByteArray>
#include <QFile>
#include <QPainter>

#include <cstdio>

namespace benchsupport {

void StandInHalves::drawHalf(QPainter &painter, page::PageHalf half, const printing::BandTarget &target)
{
    const double mm = target.dpiX / 25.4;
    QFont font(QStringLiteral("IPAMincho"));
    font.setPixelSize(int(24 * mm / 2.83)); // about 24 points
    painter.setFont(font);
    painter.drawRect(QRectF(target.rect.topLeft(), QSizeF(60 * mm, 90 * mm)));
    painter.drawText(target.rect.topLeft() + QPointF(20 * mm, 30 * mm),
                     half == page::PageHalf::Heading ? QStringLiteral("御祝") : QStringLiteral("山田太郎"));
}

long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

void resetPeakResident()
{
    if (FILE *refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

} // namespace benchsupport
