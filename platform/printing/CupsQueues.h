#pragma once

#include "platform/printing/PrintingModule.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

namespace printing {

// The print system's queues asked through its client library directly, for
// what Qt does not tell: part of the printing module, which alone links the
// library.
class CupsQueues
{
public:
    static int maxCopies(const QByteArray &queue);
    static std::optional<QString> paperSource(const QByteArray &queue);
    static QueueSubmission submit(const QByteArray &queue, const QString &pdfFile, const QString &title,
                                  const QByteArray &media, bool landscape);
};

} // namespace printing

} // namespace platform
