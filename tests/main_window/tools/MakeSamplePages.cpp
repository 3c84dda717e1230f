// Writes the shipped sample heading pages into a folder (the source tree's
// resources/ when they change): make_sample_pages <folder>

#include "SamplePages.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

using platform::RichTextStatus;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        err << "usage: make_sample_pages <folder>\n";
        return 2;
    }
    const QDir folder(args[1]);
    for (const SamplePage &page : samplePages()) {
        const RichTextStatus status = writeSamplePage(page, folder.filePath(page.fileName));
        if (!status) {
            err << page.fileName << ": " << status.error << "\n";
            return 1;
        }
    }
    return 0;
}
