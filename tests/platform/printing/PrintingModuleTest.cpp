#include "platform/printing/PrintingModule.h"

#include "platform/base/ErrorCause.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

using namespace platform;

using namespace printing;

namespace {

const QString Unreadable = QStringLiteral("印刷機能のモジュール（libhoshifudekan-printing.so）を読み込めません（%1）。");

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

// What cannot be loaded is told in Japanese, with the cause for the first
// file that was there (the loader's English stays in the log); a file not
// there is passed over for the next one.
TEST(PrintingModule, WhatCannotBeLoadedIsToldInJapaneseAndTheNextFileIsTried)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("lib/hoshifudekan/libhoshifudekan-printing.so"));
    const QString notALibrary = dir.filePath(QStringLiteral("libhoshifudekan-printing.so"));
    QFile file(notALibrary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("not a library\n") > 0);
    file.close();
    const QString notThere = QStringLiteral("libhoshifudekan-printing-not-there.so");
    const QString damaged = QStringLiteral("ファイルが壊れているか、必要なライブラリーが足りません");

    const struct
    {
        QStringList files;
        QString cause; // empty: the module loads
    } cases[] = {
        // The module not installed: the lib folder empty, the search path finds none.
        {{missing, notThere}, ErrorCause::of(ENOENT, ErrorCause::Access::Read)},
        {{notALibrary, notThere}, damaged},
        // A library without the module's entry point.
        {{QStringLiteral("libm.so.6")},
         QStringLiteral("libm.so.6 に %1 がありません").arg(QLatin1String(PrintingModule::EntryPoint))},
        {{missing, QStringLiteral(HF_PRINTING_MODULE)}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.files.join(u' ').toStdString());
        QString failure;
        PrintingModule *module = PrintingModule::loadFrom(c.files, &failure);
        if (c.cause.isEmpty()) {
            EXPECT_NE(module, nullptr) << failure.toStdString();
            continue;
        }
        EXPECT_EQ(module, nullptr);
        EXPECT_EQ(failure, Unreadable.arg(c.cause)) << failure.toStdString();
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
