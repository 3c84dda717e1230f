#include "platform/printing/PrintingModule.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

using namespace printing;

namespace {

const QString Unreadable = QStringLiteral("印刷機能のモジュール（libhoshifudekan-printing.so）を読み込めません。");

} // namespace

// The program's own module, as printing asks for it: found in the build tree,
// and its post-pass answers (a file that is no PDF is refused, not crashed on).
TEST(PrintingModule, TheProgramsModuleLoadsAndRefusesWhatIsNoPdf)
{
    QString failure;
    PrintingModule *module = PrintingModule::instance(&failure);
    ASSERT_NE(module, nullptr) << failure.toStdString();
    EXPECT_TRUE(failure.isEmpty());
    EXPECT_EQ(PrintingModule::instance(), module);

    QTemporaryDir dir;
    const QString notPdf = dir.filePath(QStringLiteral("drawn.pdf"));
    QFile file(notPdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("not a PDF\n") > 0);
    file.close();
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    const PostPassResult result = module->finishPdf(notPdf, {}, {}, output);
    EXPECT_FALSE(result.finished);
    EXPECT_FALSE(result.detail.isEmpty());
}

// What cannot be loaded is told in words the user can pass on, with the
// system's own reason; a file not there is passed over for the next one.
TEST(PrintingModule, WhatCannotBeLoadedIsToldAndTheNextFileIsTried)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("lib/hoshifudekan/libhoshifudekan-printing.so"));
    const QString notALibrary = dir.filePath(QStringLiteral("libhoshifudekan-printing.so"));
    QFile file(notALibrary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("not a library\n") > 0);
    file.close();

    const struct
    {
        QStringList files;
        QString reasonMentions; // empty: the module loads
    } cases[] = {
        {{missing}, {}},
        {{notALibrary}, notALibrary},
        // A library without the module's entry point.
        {{QStringLiteral("libm.so.6")}, QString::fromLatin1(PrintingModule::EntryPoint)},
        {{missing, QStringLiteral(HF_PRINTING_MODULE)}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.files.join(u' ').toStdString());
        QString failure;
        PrintingModule *module = PrintingModule::loadFrom(c.files, &failure);
        if (c.files.last() == QStringLiteral(HF_PRINTING_MODULE)) {
            EXPECT_NE(module, nullptr) << failure.toStdString();
            continue;
        }
        EXPECT_EQ(module, nullptr);
        EXPECT_TRUE(failure.startsWith(Unreadable)) << failure.toStdString();
        if (!c.reasonMentions.isEmpty()) {
            EXPECT_TRUE(failure.contains(c.reasonMentions)) << failure.toStdString();
        }
    }
}

// The installed layout: the module beside the program's own libraries.
TEST(PrintingModule, IsLookedForInTheProgramsLibFolderFirst)
{
    const QStringList files = PrintingModule::defaultFiles();
    ASSERT_EQ(files.size(), 2);
    EXPECT_TRUE(files.first().endsWith(QStringLiteral("/lib/hoshifudekan/libhoshifudekan-printing.so")));
    EXPECT_FALSE(files.first().contains(QStringLiteral("/../")));
    EXPECT_EQ(files.last(), PrintingModule::FileName);
}
