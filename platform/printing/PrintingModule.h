#pragma once

#include "platform/printing/PdfPostPass.h"
#include "platform/printing/QueueRefusal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

namespace platform {

namespace printing {

// What a queue answered to a file handed to it.
struct QueueSubmission
{
    bool accepted = false;
    // Why it was refused.
    QueueRefusal::Cause refusal = QueueRefusal::Cause::Other;
    // The print system's status code for the refusal.
    int status = 0;
};

// The part of printing that needs the print system's client library and the
// PDF library. It is a module of its own, loaded from the program's lib
// folder the first time a print needs it, so that a start that prints
// nothing loads neither library nor the many they bring with them.
class PrintingModule
{
public:
    // The file of the module, beside the program's own libraries.
    static const QString FileName;
    // The function the module exports, which hands out its one object.
    static constexpr const char *EntryPoint = "hoshifudekanPrintingModule";

    // Inline, so that the module needs nothing from the program.
    virtual ~PrintingModule() = default;

    // The post-pass of PdfPostPass.h.
    virtual PostPassResult finishPdf(const QString &qtPdfPath, const PageGlyphTexts &pages,
                                     const PageRepeats &repeats, QIODevice &output)
        = 0;
    // The most copies the queue takes in one job; 0 when it does not say.
    virtual int maxCopies(const QByteArray &queue) = 0;
    // The paper source the queue takes unless told otherwise (its own
    // option, else the printer's default; empty when neither says); nothing
    // when the print system knows no such queue.
    virtual std::optional<QString> paperSource(const QByteArray &queue) = 0;
    // Hands a PDF to the queue as one job, with the user's own options for
    // the queue and then the paper, the orientation and one-sided copies.
    virtual QueueSubmission submit(const QByteArray &queue, const QString &pdfFile, const QString &title,
                                   const QByteArray &media, bool landscape)
        = 0;

    // The program's module, loaded on the first call and kept for the
    // process's life; null when it cannot be loaded, with the reason in
    // failure.
    static PrintingModule *instance(QString *failure = nullptr);
    // The module from the first of the files that loads; a file without a
    // folder goes through the dynamic linker's search path.
    static PrintingModule *loadFrom(const QStringList &files, QString *failure);
    // Where the program looks for its module: its lib folder
    // (bin/../lib/hoshifudekan), installed and in the build tree alike,
    // then the search path (the run path of a test program).
    static QStringList defaultFiles();
};

} // namespace printing

} // namespace platform
