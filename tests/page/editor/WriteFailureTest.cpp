// Every file the program writes goes through one atomic write. A disk that
// fills up (simulated by a file-size limit in a child process, so no root
// is needed) must leave the old file byte for byte, tell the cause, and
// never report the write as done.
#include "tests/page/editor/WidgetsTestApp.h"

#include "core/ProgramState.h"
#include "core/SetupDataFile.h"
#include "page/editor/EditorDialogs.h"
#include "page/editor/EditorFileCommands.h"
#include "page/model/NameFiles.h"
#include "page/model/PageModel.h"
#include "platform/base/AtomicFile.h"
#include "platform/printing/PdfFileDevice.h"
#include "platform/printing/SaveFileChooser.h"
#include "platform/ui/ScriptedMessageBoxes.h"
#include "tests/support/FileSizeLimit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <vector>

using platform::AtomicSave;
using platform::MsgAnswer;
using platform::ScriptedMessageBoxes;
namespace printing = platform::printing;
using core::ProgramState;
using core::writeSetupDataFile;

using namespace page;
using testsupport::Outcome;
using testsupport::runWithFileSizeLimit;

namespace {

const auto *app = ::testing::AddGlobalTestEnvironment(new testsupport::WidgetsTestApp);

class NoDialogs : public page::EditorDialogs
{
public:
    explicit NoDialogs(QString answer)
        : m_answer(std::move(answer))
    {
    }
    std::optional<QString> chooseFile(const page::FileDialogRequest &, QWidget *) override
    {
        return m_answer;
    }
    std::optional<page::FontDialogValues> chooseFont(const page::FontDialogValues &, const QStringList &,
                                                     QWidget *) override
    {
        return std::nullopt;
    }
    std::optional<QRgb> chooseColor(QRgb, QWidget *) override { return std::nullopt; }

private:
    QString m_answer;
};

class AnswersWith : public printing::SaveFileChooser
{
public:
    explicit AnswersWith(QString path)
        : m_path(std::move(path))
    {
    }
    std::optional<QString> chooseSaveFile(const QString &, const QString &) override { return m_path; }

private:
    QString m_path;
};

// An editor save through its file commands, as the menu runs it.
Outcome editorSave(const QString &path, bool nameHalf)
{
    ProgramState state;
    page::PageModel page(state);
    NoDialogs dialogs(path);
    ScriptedMessageBoxes messages;
    // An old file (a regular one) has no size record beside it, so saving a
    // name over it asks first: the user goes on.
    if (nameHalf && QFileInfo(path).isFile())
        messages.script({MsgAnswer::Yes});
    page::EditorFileCommands commands({state, page, dialogs, messages, QDir::tempPath(), nullptr, {}, {}});
    const QString text = QString(400, QChar(0x5BFF));
    (nameHalf ? page.nameHalf() : page.headingHalf()).edit().setText(text);
    const page::SaveOutcome outcome = nameHalf ? commands.saveNameFile() : commands.saveHeadingFile();
    return {outcome == page::SaveOutcome::Saved,
            messages.asked().isEmpty() ? QString() : messages.asked().last().text};
}

Outcome dataFileWrite(const QString &path)
{
    ProgramState state;
    for (int i = 0; i < 50; ++i)
        state.inscriptions.append(QStringLiteral("御祝%1").arg(i));
    const QString message = writeSetupDataFile(state, path);
    return {message.isEmpty(), message};
}

Outcome pdfPrint(const QString &path)
{
    AnswersWith chooser(path);
    printing::PdfFileDevice pdf(chooser);
    const printing::TwipsRect page{0, 0, 5000, 5000};
    const bool drawn
        = pdf.drawBand({0, 0, 2000, 2000}, page, [](QPainter &painter, const printing::BandTarget &t) {
              painter.fillRect(t.rect, Qt::black);
          });
    const bool sent = drawn && pdf.endDoc();
    return {sent, pdf.lastFailure().detail};
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every writer of a file the user keeps, by the file it writes.
struct Writer
{
    const char *row;
    const char *fileName;
    std::function<Outcome(const QString &)> write;
};

std::vector<Writer> allWriters()
{
    return {
        {"data file", "VozovevData.LOG", dataFileWrite},
        {"name file .nd2", "NAME.nd2", [](const QString &path) { return editorSave(path, true); }},
        {"size record .ndb", "NAME.ndb",
         [](const QString &path) {
             const QString error = page::NameFiles::writeNameSizeRecord(
                 path, {QStringLiteral("短冊Ａ４"), QStringLiteral("のし紙サイズの名前")});
             return Outcome{error.isEmpty(), error};
         }},
        {"heading file", "HEAD.nd2", [](const QString &path) { return editorSave(path, false); }},
        {"PDF", "out.pdf", pdfPrint},
    };
}

} // namespace

TEST(WriteFailure, EveryWriterKeepsTheOldFileAndTellsTheCause)
{
    const std::vector<Writer> writers = allWriters();
    const QString tooBig = AtomicSave::causeOf(EFBIG);
    for (const auto &w : writers) {
        SCOPED_TRACE(w.row);
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromUtf8(w.fileName));
        const QByteArray old = "the old file, whole\r\n";
        QFile seed(path);
        ASSERT_TRUE(seed.open(QIODevice::WriteOnly));
        seed.write(old);
        seed.close();

        const std::optional<Outcome> outcome = runWithFileSizeLimit(16, [&] { return w.write(path); });
        ASSERT_TRUE(outcome) << "the writer did not finish";
        EXPECT_FALSE(outcome->done);
        EXPECT_TRUE(outcome->message.contains(tooBig)) << outcome->message.toStdString();
        EXPECT_EQ(bytesOf(path), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QString::fromUtf8(w.fileName)});

        // Without the limit the same writer succeeds.
        const Outcome sound = w.write(path);
        EXPECT_TRUE(sound.done) << sound.message.toStdString();
        EXPECT_NE(bytesOf(path), old);
    }
}

TEST(WriteFailure, AFolderThatIsNotThereIsTold)
{
    QTemporaryDir dir;
    EXPECT_EQ(AtomicSave::write(dir.filePath("missing/file.txt"), "x"), AtomicSave::causeOf(ENOENT));
}

// A target that is a FIFO, through a link, is neither opened nor replaced
// by any writer: each says so and reports nothing as written.
TEST(WriteFailure, EveryWriterRefusesATargetThatIsNoRegularFile)
{
    for (const Writer &w : allWriters()) {
        SCOPED_TRACE(w.row);
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("fifo"));
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString path = dir.filePath(QString::fromUtf8(w.fileName));
        ASSERT_TRUE(QFile::link(fifo, path));

        const Outcome outcome = w.write(path);
        EXPECT_FALSE(outcome.done);
        EXPECT_FALSE(outcome.message.isEmpty());
        EXPECT_TRUE(QFileInfo(path).isSymLink());
        struct stat status
        { };
        ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &status), 0);
        EXPECT_TRUE(S_ISFIFO(status.st_mode));
    }
}
