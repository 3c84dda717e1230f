#include "platform/printing/CupsQueues.h"

#include <QFile>

#include <cups/cups.h>

namespace platform {

namespace printing {

namespace {

// Whether the scheduler answers at all. A refused job does not say so
// itself: with the scheduler gone libcups reports an internal error carrying
// the socket's system error ("No such file or directory").
bool schedulerReachable()
{
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
}

// Why the scheduler refused the job, from the status libcups kept; its
// text is English, or the system's error text for a socket or file.
QueueRefusal::Cause refusalCause(ipp_status_t status, const QByteArray &queue)
{
    using Cause = QueueRefusal::Cause;
    if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || !schedulerReachable())
        return Cause::Unreachable;
    switch (status) {
    case IPP_STATUS_ERROR_NOT_FOUND:
        return Cause::NoSuchQueue;
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
    case IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED:
        return Cause::NotAccepting;
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
    case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
    case IPP_STATUS_ERROR_CUPS_ACCOUNT_INFO_NEEDED:
    case IPP_STATUS_ERROR_CUPS_ACCOUNT_CLOSED:
    case IPP_STATUS_ERROR_CUPS_ACCOUNT_LIMIT_REACHED:
    case IPP_STATUS_ERROR_CUPS_ACCOUNT_AUTHORIZATION_FAILED:
        return Cause::NotPermitted;
    case IPP_STATUS_ERROR_BUSY:
    case IPP_STATUS_ERROR_TOO_MANY_JOBS:
        return Cause::Busy;
    default:
        break;
    }
    // A queue deleted meanwhile may show up as an internal error with
    // whatever the system said last: ask whether the queue is still there.
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), nullptr);
    if (!dest)
        return Cause::NoSuchQueue;
    cupsFreeDests(1, dest);
    return Cause::Other;
}

} // namespace

int CupsQueues::maxCopies(const QByteArray &queue)
{
    int maxCopies = 0;
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), nullptr);
    if (!dest)
        return maxCopies;
    if (cups_dinfo_t *info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        ipp_attribute_t *copies = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, "copies");
        if (copies && ippGetValueTag(copies) == IPP_TAG_RANGE) {
            int upper = 0;
            ippGetRange(copies, 0, &upper);
            if (upper > 0)
                maxCopies = upper;
        }
        cupsFreeDestInfo(info);
    }
    cupsFreeDests(1, dest);
    return maxCopies;
}

std::optional<QString> CupsQueues::paperSource(const QByteArray &queue)
{
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), nullptr);
    if (!dest)
        return std::nullopt;
    // The queue's own option first, else the default the printer reports
    // (a driver's default input slot arrives as media-source).
    QString source = QString::fromUtf8(cupsGetOption("media-source", dest->num_options, dest->options));
    if (source.isEmpty())
        source = QString::fromUtf8(cupsGetOption("InputSlot", dest->num_options, dest->options));
    if (source.isEmpty()) {
        if (cups_dinfo_t *info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
            if (ipp_attribute_t *value = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "media-source"))
                source = QString::fromUtf8(ippGetString(value, 0, nullptr));
            cupsFreeDestInfo(info);
        }
    }
    cupsFreeDests(1, dest);
    return source;
}

QueueSubmission CupsQueues::submit(const QByteArray &queue, const QString &pdfFile, const QString &title,
                                   const QByteArray &media, bool landscape)
{
    cups_option_t *options = nullptr;
    // The user's own options for the queue (lpoptions: colour mode,
    // resolution...) first, as the print system's own commands take them.
    int optionCount = 0;
    if (cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), nullptr)) {
        for (int i = 0; i < dest->num_options; ++i)
            optionCount = cupsAddOption(dest->options[i].name, dest->options[i].value, optionCount, &options);
        cupsFreeDests(1, dest);
    }
    optionCount = cupsAddOption("media", media.constData(), optionCount, &options);
    if (landscape)
        optionCount = cupsAddOption("landscape", "", optionCount, &options);
    // Copies are pages of their own: on a queue that prints both sides by
    // default, copy 2 must never land on the back of copy 1.
    optionCount = cupsAddOption("sides", "one-sided", optionCount, &options);
    // A print given up on while the print system did not answer takes its
    // file with it: when the print system answers again, no job is made for
    // it, rather than one the program may no longer be there to cancel.
    if (!QFile::exists(pdfFile)) {
        cupsFreeOptions(optionCount, options);
        return {false, QueueRefusal::Cause::FileGone, 0};
    }
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.constData(), QFile::encodeName(pdfFile).constData(),
                                   title.toUtf8().constData(), optionCount, options);
    cupsFreeOptions(optionCount, options);
    QueueSubmission submission;
    submission.accepted = job != 0;
    if (!submission.accepted) {
        const ipp_status_t status = cupsLastError();
        submission.status = int(status);
        submission.refusal = refusalCause(status, queue);
    }
    return submission;
}

} // namespace printing

} // namespace platform
