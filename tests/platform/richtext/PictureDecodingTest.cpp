// Pictures read from RTF, pasted or embedded are decoded in the decoder
// program, under its limits: what does not decode is a stand-in that says
// why and keeps its bytes.
#include "platform/pictures/PictureDecodeAction.h"
#include "platform/pictures/PictureDecoder.h"
#include "platform/richtext/RichEdit.h"
#include "platform/richtext/RichTextTexts.h"
#include "tests/support/PictureFiles.h"
#include "tests/support/StandInDecoders.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using testsupport::blankPng;
using testsupport::canvasGif;
using testsupport::claimingSize;
using testsupport::DecoderInPlace;
using testsupport::jpegOf;
using testsupport::PngPixels;
using testsupport::StandInDecoders;

namespace {

constexpr int Goal25mm = 1417; // twips: 591 dots at 600 dpi
const QSize Kept25mm(591, 591);

QByteArray pictShownAt(const QByteArray &blip, const QByteArray &bytes, int goalTwips)
{
    const QByteArray goal = QByteArray::number(goalTwips);
    return "{\\pict\\" + blip + "\\picwgoal" + goal + "\\pichgoal" + goal + " " + bytes.toHex() + "}";
}

QByteArray rtfOf(const QByteArray &pictures)
{
    return "{\\rtf1 " + pictures + "}";
}

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(HF_FIXTURES_DIR "/pictures/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The JPEG with a comment segment of bytes after its start.
QByteArray withComment(QByteArray jpeg, int bytes)
{
    const int length = bytes + 2;
    return jpeg.insert(2, QByteArray("\xFF\xFE", 2) + char(length >> 8) + char(length & 0xFF) + QByteArray(bytes, ' '));
}

QList<PictureStandIn> standInsOf(const RichEdit &box)
{
    QList<PictureStandIn> standIns;
    for (const qsizetype at : box.document().objectPositions())
        standIns.append(box.document().objectAt(at)->picture.standIn);
    return standIns;
}

// A square PNG of side pixels in colour with alpha, shown at its own size:
// decoded whole, at four bytes a pixel.
QByteArray rgbaPict(int side)
{
    return "{\\pict\\pngblip " + blankPng(side, PngPixels::Rgba, false).toHex() + "}";
}

qint64 rgbaBytes(int side)
{
    return qint64(side) * side * 4;
}

// The widths of the box's pictures that show their image.
QList<int> decodedWidths(const RichEdit &box)
{
    QList<int> widths;
    for (const qsizetype at : box.document().objectPositions()) {
        const EmbeddedPicture &picture = box.document().objectAt(at)->picture;
        if (picture.standIn == PictureStandIn::None)
            widths.append(picture.image.width());
    }
    return widths;
}

// Busy processes, more than there are processors, each spinning at the
// priority the test runs at, for as long as it lives.
class BusyProcessors
{
public:
    BusyProcessors()
    {
        const long processors = sysconf(_SC_NPROCESSORS_ONLN);
        for (long i = 0; i < processors + 2; ++i) {
            const pid_t busy = fork();
            if (busy == 0) {
                volatile bool spinning = true;
                while (spinning) { }
            }
            if (busy > 0)
                m_busy.push_back(busy);
        }
    }
    ~BusyProcessors()
    {
        for (const pid_t busy : m_busy) {
            ::kill(busy, SIGKILL);
            ::waitpid(busy, nullptr, 0);
        }
    }
    BusyProcessors(const BusyProcessors &) = delete;
    BusyProcessors &operator=(const BusyProcessors &) = delete;

private:
    std::vector<pid_t> m_busy;
};

} // namespace

// Each kind that would hold more than the decoder may, claims more than
// its data holds, or crashed the reader, is a stand-in that says why; the
// ordinary pictures beside them decode at the size they print at, whatever
// they hold on the way (the budget counts what is kept). Saved, each goes
// back with the bytes it came with.
TEST(PictureDecoding, EachHostileKindIsAToldStandIn)
{
    QImage white(64, 64, QImage::Format_RGB32);
    white.fill(Qt::white);
    const struct
    {
        const char *what;
        QByteArray pict;
        PictureStandIn standIn;
        QSize kept = {32, 32}; // the placeholder's
    } cases[] = {
        {"ordinary PNG", pictShownAt("pngblip", blankPng(2000, PngPixels::OneBitGrey, false), Goal25mm),
         PictureStandIn::None, Kept25mm},
        {"ordinary JPEG", pictShownAt("jpegblip", jpegOf(white, false), Goal25mm), PictureStandIn::None,
         QSize(64, 64)},
        // Decoded whole before it is scaled, and converted whole to scale
        // it (64 MB on its way), it keeps 1.4 MB.
        {"16-bit RGBA PNG of 2000 pixels",
         pictShownAt("pngblip", blankPng(2000, PngPixels::Rgba16, false), Goal25mm), PictureStandIn::None,
         Kept25mm},
        // It would decode its whole canvas (124 MB) for one pixel of data.
        {"GIF of a 5700-pixel canvas as PNG", pictShownAt("pngblip", canvasGif(5700), Goal25mm),
         PictureStandIn::OverBudget},
        // Its header claims a progressive picture whose coefficients take
        // 430 MB, more than the decoder may hold (16 KB of comment make it
        // data that could hold it).
        {"progressive JPEG of 12000 pixels",
         pictShownAt("jpegblip", claimingSize(withComment(jpegOf(white, true), 16384), 12000), Goal25mm),
         PictureStandIn::OverBudget},
        // The JPEG library refuses its header, and Qt's reader then answers
        // a format it never set.
        {"12-bit JPEG", pictShownAt("jpegblip", fixture(QStringLiteral("twelve-bit.jpg")), Goal25mm),
         PictureStandIn::CannotDecode},
        // Qt's reader refuses an image of 576 MB outright.
        {"1-bit PNG of 12000 pixels",
         pictShownAt("pngblip", blankPng(12000, PngPixels::OneBitGrey, false), Goal25mm),
         PictureStandIn::CannotDecode},
        {"metafile", "{\\pict\\wmetafile8\\picw100\\pich100 0100090000}", PictureStandIn::CannotDecode},
        {"enhanced metafile", "{\\pict\\emfblip\\picw100\\pich100 0100000064}", PictureStandIn::CannotDecode},
        {"device-independent bitmap", "{\\pict\\dibitmap0\\picw1\\pich1 2800000001}",
         PictureStandIn::CannotDecode},
        {"no picture at all", "{\\pict\\pngblip\\picwgoal1417\\pichgoal1417 00}",
         PictureStandIn::CannotDecode},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RichEdit box;
        ASSERT_TRUE(box.setTextRTF(rtfOf(c.pict)));
        const EmbeddedPicture &picture = box.document().objectAt(0)->picture;
        EXPECT_EQ(picture.standIn, c.standIn);
        EXPECT_EQ(picture.image.size(), c.kept);
        if (c.standIn == PictureStandIn::None)
            EXPECT_TRUE(box.pictureStandIns().empty());
        else
            EXPECT_EQ(box.pictureStandIns(), (PictureStandInCounts{{c.standIn, 1}}));
        RichEdit reread;
        ASSERT_TRUE(reread.setTextRTF(box.textRtf()));
        EXPECT_EQ(reread.document().objectAt(0)->picture.data, picture.data);
    }

    // The heading the RTF fuzz target crashed on opens with its stand-in.
    RichEdit heading;
    ASSERT_TRUE(heading.loadFile(QStringLiteral(HF_FIXTURES_DIR "/pictures/twelve-bit-jpeg.nd2")));
    EXPECT_EQ(standInsOf(heading), QList{PictureStandIn::CannotDecode});
}

// A box's decoded pictures share one budget, whatever brought them: a
// second paste of a picture of 31 MB does not fit beside the first, while a
// load starts the box afresh.
TEST(PictureDecoding, ABoxHasOneBudgetPasteAfterPaste)
{
    // 2800 pixels shown 120 mm wide: decoded whole, 31 MB.
    const QByteArray pict = pictShownAt("pngblip", blankPng(2800, PngPixels::Rgba, false), 6804);
    RichEdit box;
    ASSERT_TRUE(box.setSelRTF(rtfOf(pict)));
    EXPECT_TRUE(box.pastedStandIns().empty());
    ASSERT_TRUE(box.setSelRTF(rtfOf(pict)));
    EXPECT_EQ(standInsOf(box), (QList{PictureStandIn::None, PictureStandIn::OverBudget}));
    EXPECT_EQ(box.pastedStandIns(), (PictureStandInCounts{{PictureStandIn::OverBudget, 1}}));
    EXPECT_EQ(box.document().objectAt(0)->picture.image.size(), QSize(2800, 2800));

    ASSERT_TRUE(box.setTextRTF(rtfOf(pict)));
    EXPECT_EQ(standInsOf(box), QList{PictureStandIn::None});
    // Typing after the paste tells nothing more.
    ASSERT_TRUE(box.setSelText(QStringLiteral("a")));
    EXPECT_TRUE(box.pastedStandIns().empty());
}

// Embedding decodes in the decoder too, within what the box has left: an
// image that does not fit is refused, saying why, and changes nothing.
TEST(PictureDecoding, AnEmbeddedImageKeepsToTheBudget)
{
    static int argc = 1;
    static char name[] = "platform_picture_decoding_test";
    static char *argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QGuiApplication(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("図.png"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(blankPng(2400, PngPixels::Rgba, false)); // 23 MB decoded
    }
    RichEdit box;
    ASSERT_TRUE(box.setSelRTF(rtfOf(pictShownAt("pngblip", blankPng(2800, PngPixels::Rgba, false), 6804))));
    const QString before = box.text();
    const RichTextStatus refused = box.embedFile(path);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.error, RichTextTexts::embedRefused(PictureStandIn::OverBudget));
    EXPECT_EQ(box.text(), before);

    box.setText(QString());
    ASSERT_TRUE(box.embedFile(path));
    const EmbeddedPicture &embedded = box.document().objectAt(0)->picture;
    EXPECT_EQ(embedded.standIn, PictureStandIn::None);
    EXPECT_EQ(embedded.image.size(), QSize(2400, 2400));
}

// All the pictures of a read share PictureDecoder::TimeLimitMs: a
// progressive JPEG of 4000 pixels and 10,000 scans (100 KB) would keep the
// decoder busy far longer, and it and the picture after it are stand-ins
// that say so; the picture before it decodes.
TEST(PictureDecoding, PicturesBeyondTheTimeAreToldAsTooMuchWork)
{
    const QByteArray ordinary = pictShownAt("pngblip", blankPng(100, PngPixels::OneBitGrey, false), Goal25mm);
    const QByteArray slow = pictShownAt("jpegblip", testsupport::manyScanJpeg(4000, 10000), Goal25mm);
    RichEdit box;
    ASSERT_TRUE(box.setTextRTF(rtfOf(ordinary + slow + ordinary)));
    EXPECT_EQ(standInsOf(box),
              (QList{PictureStandIn::None, PictureStandIn::TooMuchWork, PictureStandIn::TooMuchWork}));
}

// A decoder that fails costs its pictures and no more than the time limit;
// the read goes on and says why, truly: one that crashes or is killed is a
// picture that cannot be decoded, one that sleeps, is stopped or spins
// without answering is too much work, one that cannot be run is missing.
// Each decoder, and what it started, has ended once the read is over.
TEST(PictureDecoding, ADecoderThatFailsLeavesToldStandIns)
{
    const QByteArray pict = pictShownAt("pngblip", blankPng(100, PngPixels::OneBitGrey, false), Goal25mm);
    QTemporaryDir dir;
    const QString notExecutable = dir.filePath(QStringLiteral("not executable"));
    const QString noInterpreter = dir.filePath(QStringLiteral("no interpreter"));
    for (const QString &path : {notExecutable, noInterpreter}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/nonexistent/interpreter\n");
    }
    ASSERT_TRUE(QFile::setPermissions(noInterpreter, QFile::ReadOwner | QFile::ExeOwner));
    const struct
    {
        const char *what;
        QString script; // for a stand-in; else program
        QString program;
        PictureStandIn standIn;
    } cases[] = {
        {"crashes at start", QStringLiteral("kill -SEGV $$"), {}, PictureStandIn::CannotDecode},
        {"ends at start", QStringLiteral("exit 0"), {}, PictureStandIn::CannotDecode},
        // It reads the request's head, says it has the request, and dies.
        {"is killed as it decodes",
         QStringLiteral("dd bs=24 count=1 of=/dev/null 2>/dev/null; printf HFPA; kill -KILL $$"),
         {},
         PictureStandIn::CannotDecode},
        {"answers nonsense",
         QStringLiteral("printf 'HFPR\\011\\000\\000\\000'; exec sleep 60"),
         {},
         PictureStandIn::CannotDecode},
        {"sleeps", QStringLiteral("exec sleep 60"), {}, PictureStandIn::TooMuchWork},
        {"is stopped", QStringLiteral("kill -STOP $$"), {}, PictureStandIn::TooMuchWork},
        {"spins", QStringLiteral("while :; do :; done"), {}, PictureStandIn::TooMuchWork},
        {"is missing",
         {},
         QStringLiteral("/nonexistent/hoshifudekan-picture-decoder"),
         PictureStandIn::DecoderMissing},
        {"may not be run", {}, notExecutable, PictureStandIn::DecoderMissing},
        {"cannot be run", {}, noInterpreter, PictureStandIn::DecoderMissing},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        StandInDecoders standIns;
        {
            const DecoderInPlace decoder(c.script.isEmpty() ? c.program : QStringLiteral("/bin/sh"),
                                         c.script.isEmpty() ? QStringList() : standIns.arguments(c.script));
            RichEdit box;
            ASSERT_TRUE(box.setTextRTF(rtfOf(pict.repeated(3))));
            EXPECT_EQ(standInsOf(box), QList<PictureStandIn>(3, c.standIn));
            EXPECT_EQ(box.document().objectAt(0)->picture.image.size(), QSize(32, 32));
        }
        // The one started ahead, too, has ended with its program named no more.
        EXPECT_TRUE(QTest::qWaitFor([&] { return standIns.allEnded(); }, 10000));
    }
    // A document without pictures starts no decoder at all, missing or not.
    const DecoderInPlace missing(QStringLiteral("/nonexistent/hoshifudekan-picture-decoder"), {});
    RichEdit plain;
    ASSERT_TRUE(plain.setTextRTF("{\\rtf1 a}"));
    EXPECT_TRUE(plain.pictureStandIns().empty());
}

// The decoder kept started ahead serves the next read; one that ended
// while it waited, whether or not the program has seen it end, does not
// cost the read its picture: it never acknowledges the request, which then
// goes to a fresh decoder.
TEST(PictureDecoding, ADecoderStartedAheadThatEndedIsNotUsed)
{
    const QByteArray png = blankPng(100, PngPixels::OneBitGrey, false);
    const QByteArray rtf = rtfOf(pictShownAt("pngblip", png, Goal25mm));
    for (const bool seenToEnd : {true, false}) {
        SCOPED_TRACE(seenToEnd ? "ended and gone" : "ends as the request is written");
        StandInDecoders standIns;
        const DecoderInPlace decoder(QStringLiteral("/bin/sh"), standIns.decoder());

        RichEdit first;
        ASSERT_TRUE(first.setTextRTF(rtf));
        EXPECT_EQ(standInsOf(first), QList{PictureStandIn::None});
        // The read's decoder and the one started ahead.
        ASSERT_TRUE(QTest::qWaitFor([&] { return standIns.started() == 2; }, 10000));
        RichEdit second;
        ASSERT_TRUE(second.setTextRTF(rtf));
        EXPECT_EQ(standInsOf(second), QList{PictureStandIn::None});
        ASSERT_TRUE(QTest::qWaitFor([&] { return standIns.started() == 3; }, 10000));
        const pid_t ahead = standIns.logged().last();

        std::atomic<bool> killed = false;
        std::thread killer;
        if (seenToEnd) {
            ASSERT_EQ(::kill(ahead, SIGKILL), 0);
            // Ended: a zombie until its process object reaps it.
            ASSERT_TRUE(QTest::qWaitFor([ahead] { return StandInDecoders::hasEnded(ahead); }, 10000));
        } else {
            // Stopped, so that it is still there when the request comes,
            // and killed once the request's bytes wait in its input.
            ASSERT_EQ(::kill(ahead, SIGSTOP), 0);
            killer = std::thread(
                [ahead, &killed, whole = int(PictureProtocol::RequestHeaderBytes + png.size())] {
                    while (StandInDecoders::bytesWaitingFor(ahead) < whole && !killed)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    ::kill(ahead, SIGKILL);
                    killed = true;
                });
        }
        RichEdit third;
        ASSERT_TRUE(third.setTextRTF(rtf));
        killed = true;
        if (killer.joinable())
            killer.join();
        EXPECT_EQ(standInsOf(third), QList{PictureStandIn::None});
    }
}

// What a decoder writes to its error output (a library's warning about a
// picture) goes to the program's own, where it can be read.
TEST(PictureDecoding, ADecodersErrorOutputIsTheProgramsOwn)
{
    StandInDecoders standIns;
    const DecoderInPlace decoder(
        QStringLiteral("/bin/sh"),
        standIns.arguments(QStringLiteral("echo 'decoder: a word' >&2; exec \"$0\"")));
    QTemporaryDir dir;
    QFile told(dir.filePath(QStringLiteral("stderr")));
    ASSERT_TRUE(told.open(QIODevice::ReadWrite));
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(told.handle(), STDERR_FILENO);
    RichEdit box;
    const bool read = bool(
        box.setTextRTF(rtfOf(pictShownAt("pngblip", blankPng(100, PngPixels::OneBitGrey, false), Goal25mm))));
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    ASSERT_TRUE(read);
    // The decoder wrote before it answered.
    EXPECT_EQ(standInsOf(box), QList{PictureStandIn::None});
    ASSERT_TRUE(told.seek(0));
    EXPECT_TRUE(told.readAll().contains("decoder: a word\n"));
}

// A busy machine costs no picture: a decoder waiting for a processor does
// no work, and the time limit counts the decoder's work. Beside more busy
// processes than there are processors, a decoder at a lower priority than
// theirs decodes ten ordinary pictures far slower than on an idle machine
// (more than the time limit by the clock), and all of them.
TEST(PictureDecoding, ABusyMachineLosesNoPicture)
{
    const QByteArray pict = pictShownAt("pngblip", blankPng(2000, PngPixels::Rgba, false), Goal25mm);
    const DecoderInPlace decoder(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("exec nice -n 10 \"$0\""), PictureDecoder::program()});
    const BusyProcessors busy;
    RichEdit box;
    ASSERT_TRUE(box.setTextRTF(rtfOf(pict.repeated(10))));
    EXPECT_TRUE(box.pictureStandIns().empty());
    EXPECT_EQ(box.document().objectAt(9)->picture.image.size(), Kept25mm);
}

// The reads of one action share its decoder and its time limit: a read
// after one that used it up decodes nothing, where on its own it would
// decode; and a picture the action decoded once is not decoded again.
TEST(PictureDecoding, TheReadsOfOneActionShareItsTimeLimit)
{
    const QByteArray ordinary = pictShownAt("pngblip", blankPng(100, PngPixels::OneBitGrey, false), Goal25mm);
    const QByteArray slow = pictShownAt("jpegblip", testsupport::manyScanJpeg(4000, 10000), Goal25mm);
    {
        const PictureDecodeAction action;
        RichEdit first;
        ASSERT_TRUE(first.setTextRTF(rtfOf(slow)));
        EXPECT_EQ(standInsOf(first), QList{PictureStandIn::TooMuchWork});
        RichEdit second;
        ASSERT_TRUE(second.setTextRTF(rtfOf(ordinary)));
        EXPECT_EQ(standInsOf(second), QList{PictureStandIn::TooMuchWork});
    }
    RichEdit alone;
    ASSERT_TRUE(alone.setTextRTF(rtfOf(ordinary)));
    EXPECT_EQ(standInsOf(alone), QList{PictureStandIn::None});

    StandInDecoders standIns;
    const DecoderInPlace decoder(QStringLiteral("/bin/sh"), standIns.decoder());
    const PictureDecodeAction action;
    RichEdit first;
    ASSERT_TRUE(first.setTextRTF(rtfOf(ordinary)));
    // Every decoder stopped: the action's and the one started ahead.
    ASSERT_TRUE(QTest::qWaitFor([&] { return standIns.started() == 2; }, 10000));
    for (const pid_t process : standIns.logged())
        ::kill(process, SIGSTOP);
    RichEdit again;
    ASSERT_TRUE(again.setSelRTF(rtfOf(ordinary)));
    EXPECT_EQ(standInsOf(again), QList{PictureStandIn::None});
    EXPECT_EQ(again.document().objectAt(0)->picture.image, first.document().objectAt(0)->picture.image);
}

// The images the undo steps keep of deleted pictures take from the box's
// budget with those it shows: pasting a picture, deleting it and pasting
// again holds no image more at each round. The oldest steps that keep
// pictures are let go, as few as the budget needs: each paste still
// decodes, the latest deletions undo with their pictures, and the typing
// before them all still undoes.
TEST(PictureDecoding, TheUndoStepsKeepToTheBoxBudget)
{
    const struct
    {
        const char *what;
        int side;
        int rounds;
    } cases[] = {
        {"pictures of 46 MB", 3390, 5},
        {"pictures of 10 MB", 1600, 8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RichEdit box;
        ASSERT_TRUE(box.setSelText(QStringLiteral("a")));
        ASSERT_TRUE(box.setSelText(QStringLiteral("b")));
        // Each round's picture a pixel wider than the last, to tell them apart.
        QList<int> deletedLatestFirst;
        for (int round = 0;; ++round) {
            const int side = c.side + round;
            ASSERT_TRUE(box.setSelRTF(rtfOf(rgbaPict(side))));
            EXPECT_TRUE(box.pastedStandIns().empty());
            ASSERT_EQ(decodedWidths(box), QList{side});
            if (round == c.rounds)
                break;
            box.setSelStart(2);
            box.setSelLength(1);
            ASSERT_TRUE(box.setSelText(QString()));
            deletedLatestFirst.prepend(side);
        }

        // The latest deletions that fit beside the picture shown come back.
        QList<int> kept;
        qint64 fits = EmbeddedPicture::DecodeBudgetBytes - rgbaBytes(c.side + c.rounds);
        for (const int deleted : deletedLatestFirst) {
            if ((fits -= rgbaBytes(deleted)) < 0)
                break;
            kept.append(deleted);
        }
        ASSERT_TRUE(box.undo());
        EXPECT_EQ(box.text(), QStringLiteral("ab"));
        QList<int> undone;
        QStringList texts;
        while (box.undo()) {
            for (const int side : decodedWidths(box)) {
                if (!undone.contains(side))
                    undone.append(side);
            }
            texts.append(box.text());
        }
        EXPECT_EQ(undone, kept);
        ASSERT_GE(texts.size(), 2);
        EXPECT_EQ(texts.mid(texts.size() - 2), (QStringList{QStringLiteral("a"), QString()}));
    }
}

// An image that the box and its undo steps share counts once: typing beside
// a picture of 30 MB, then pasting one of 15 MB beside it, lets no step go.
TEST(PictureDecoding, AnImageTheUndoStepsShareCountsOnce)
{
    const int large = 2740;
    const int small = 1940;
    RichEdit box;
    ASSERT_TRUE(box.setSelRTF(rtfOf(rgbaPict(large))));
    for (int typed = 0; typed < 20; ++typed)
        ASSERT_TRUE(box.setSelText(QStringLiteral("字")));
    ASSERT_TRUE(box.setSelRTF(rtfOf(rgbaPict(small))));
    ASSERT_EQ(decodedWidths(box), (QList{large, small}));

    ASSERT_TRUE(box.undo());
    for (int typed = 20; typed > 0; --typed) {
        ASSERT_EQ(box.text(), RichDocument::ObjectChar + QString(typed, u'字'));
        EXPECT_EQ(decodedWidths(box), QList{large});
        ASSERT_TRUE(box.undo());
    }
    EXPECT_EQ(decodedWidths(box), QList{large});
    ASSERT_TRUE(box.undo());
    EXPECT_TRUE(box.text().isEmpty());
}

// A paste or an embed that the file limits refuse is refused before a
// decoder starts, however long its pictures would take: a picture is
// written with the bytes it came with, decoded or not, and an embedded
// file's package alone may pass the limit.
TEST(PictureDecoding, AnEditTheFileLimitsRefuseStartsNoDecoder)
{
    // Outlasts the time limit; padded after its end, 8.4 MB in hex.
    const QByteArray slowJpeg = testsupport::manyScanJpeg(4000, 10000);
    const QByteArray slow = pictShownAt("jpegblip", slowJpeg, Goal25mm);
    const QByteArray padded
        = pictShownAt("jpegblip", slowJpeg + QByteArray(4200000 - slowJpeg.size(), '\0'), Goal25mm);
    // A picture that decodes at once, written as 6.1 MB.
    const QByteArray large
        = pictShownAt("pngblip", blankPng(1, PngPixels::Rgba, false).leftJustified(3000000, '\0'), Goal25mm);
    const QByteArray metafile = "{\\pict\\wmetafile8\\picw100\\pich100 0100090000}";
    QTemporaryDir dir;
    const QString slowFile = dir.filePath(QStringLiteral("遅い図.jpg"));
    {
        QFile file(slowFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(slowJpeg.leftJustified(1500000, '\0'));
    }
    const auto paste
        = [](const QByteArray &rtf) { return [rtf](RichEdit &box) { return box.setSelRTF(rtf); }; };
    const QString tooLarge = QStringLiteral("ファイルが大きすぎます（8 MB まで）。");
    const struct
    {
        const char *what;
        QByteArray held;
        std::function<RichTextStatus(RichEdit &)> edit;
        QString refusal;
    } cases[] = {
        {"pasted, over 8 MB as written", rtfOf("a"), paste(rtfOf(padded)), tooLarge},
        {"pasted, past the characters", rtfOf(QByteArray(32700, 'a')),
         paste(rtfOf(QByteArray(100, 'b') + slow)), QStringLiteral("文字数が多すぎます（32766 文字まで）。")},
        {"pasted, past the objects", rtfOf(metafile.repeated(RichEdit::LargestObjects)), paste(rtfOf(slow)),
         QStringLiteral("図やオブジェクトが多すぎます（256 個まで）。")},
        {"embedded, over 8 MB as written", rtfOf("a" + large),
         [&slowFile](RichEdit &box) { return box.embedFile(slowFile); }, tooLarge},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RichEdit box;
        box.setHeldToFileLimits(true);
        ASSERT_TRUE(box.setTextRTF(c.held));
        box.setSelStart(1);
        const QString before = box.text();
        const StandInDecoders standIns;
        const DecoderInPlace decoder(QStringLiteral("/bin/sh"), standIns.decoder());
        const RichTextStatus refused = c.edit(box);
        EXPECT_FALSE(refused);
        EXPECT_EQ(refused.error, c.refusal);
        EXPECT_EQ(box.text(), before);
        EXPECT_TRUE(standIns.logged().isEmpty());

        // A paste within the limits starts one, and decodes.
        box.setSelStart(0);
        box.setSelLength(int(box.text().size()));
        ASSERT_TRUE(box.setSelRTF(rtfOf(rgbaPict(10))));
        EXPECT_TRUE(box.pastedStandIns().empty());
        EXPECT_GE(standIns.started(), 1);
    }
}

TEST(PictureDecoding, TheNoticeNamesEachReason)
{
    EXPECT_EQ(RichTextTexts::standInNotice({}), QString());
    EXPECT_EQ(RichTextTexts::standInNotice({{PictureStandIn::OverBudget, 2},
                                            {PictureStandIn::TooMuchWork, 1},
                                            {PictureStandIn::CannotDecode, 3},
                                            {PictureStandIn::DecoderMissing, 4}}),
              QStringLiteral(
                  "図 2 個は大きすぎるため、代わりに灰色の枠を表示し、印刷します"
                  "（図を表示するメモリは合わせて 48 MB まで）。"
                  "図 1 個は読み込みに時間がかかりすぎるため、代わりに灰色の枠を表示し、印刷します"
                  "（図の読み込みは合わせて 4 秒まで）。"
                  "図 3 個は表示できない形式か壊れているため、代わりに灰色の枠を表示し、印刷します。"
                  "図を読み込むプログラム（hoshifudekan-picture-decoder）が見つからないため、"
                  "図 4 個は代わりに灰色の枠を表示し、印刷します。プログラムをインストールし直してください。"
                  "図のデータはそのまま保存されます。"));
}
