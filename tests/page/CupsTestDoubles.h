#pragma once

#include "tests/page/CupsTestServer.h"

#include "page/model/PagePrinter.h"
#include "platform/printing/SaveFileChooser.h"

#include <QFont>
#include <QPainter>

#include <gtest/gtest.h>

#include <unistd.h>

namespace testsupport {

// The built-in PDF printer's save dialog, always cancelled.
class NoSaveDialog : public platform::printing::SaveFileChooser
{
public:
    std::optional<QString> chooseSaveFile(const QString &, const QString &) override { return std::nullopt; }
};

// Stands in for the rich-text halves: a line of text a little inside the band.
class TextHalves : public page::HalfRenderer
{
public:
    void drawHalf(QPainter &painter, page::PageHalf half,
                  const platform::printing::BandTarget &target) override
    {
        QFont font(QStringLiteral("IPAMincho"));
        font.setPixelSize(int(target.dpiY * 16 / 72)); // 16 points
        painter.setFont(font);
        const double mm = target.dpiX / 25.4;
        const QPointF at = target.rect.topLeft() + QPointF(10 * mm, 30 * mm);
        painter.drawText(at, half == page::PageHalf::Heading ? QStringLiteral("御祝") : QStringLiteral("山田太郎"));
    }
};

// A test suite with a scheduler of its own for all its tests; the suite
// adds its queues in a static addQueues(CupsTestServer &).
template <class Suite>
class CupsSuite : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        server = new CupsTestServer;
        if (server->start())
            Suite::addQueues(*server);
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    void SetUp() override
    {
        if (server->running() && server->reason().isEmpty())
            return;
        // CI runs as root, where the scheduler must start: there a failure
        // to start is a failure, elsewhere a skip.
        if (::geteuid() == 0)
            FAIL() << "no CUPS scheduler: " << server->reason().toStdString();
        GTEST_SKIP() << "no CUPS scheduler: " << server->reason().toStdString();
    }

    static inline CupsTestServer *server = nullptr;
    NoSaveDialog chooser;
};

} // namespace testsupport
