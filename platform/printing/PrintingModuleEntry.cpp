// The printing module's entry: the one object the program asks for by name
// (PrintingModule::EntryPoint) when it loads the module.

#include "platform/printing/CupsQueues.h"
#include "platform/printing/PdfPostPass.h"
#include "platform/printing/PrintingModule.h"

namespace platform {

namespace printing {

namespace {

class CupsAndQpdf final : public PrintingModule
{
public:
    PostPassResult finishPdf(const QString &qtPdfPath, const PageGlyphTexts &pages, const PageRepeats &repeats,
                             QIODevice &output) override
    {
        return printing::finishPdf(qtPdfPath, pages, repeats, output);
    }
    int maxCopies(const QByteArray &queue) override { return CupsQueues::maxCopies(queue); }
    std::optional<QString> paperSource(const QByteArray &queue) override { return CupsQueues::paperSource(queue); }
    QueueSubmission submit(const QByteArray &queue, const QString &pdfFile, const QString &title,
                           const QByteArray &media, bool landscape) override
    {
        return CupsQueues::submit(queue, pdfFile, title, media, landscape);
    }
};

} // namespace

} // namespace printing

} // namespace platform

extern "C" Q_DECL_EXPORT platform::printing::PrintingModule *hoshifudekanPrintingModule()
{
    static platform::printing::CupsAndQpdf module;
    return &module;
}
