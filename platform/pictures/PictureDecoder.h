#pragma once

#include "platform/pictures/PictureProtocol.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

// Decodes the pictures of one document read (a load, a paste, an embed) in
// the decoder program hoshifudekan-picture-decoder, so that no decoder
// runs in the program: whatever a picture makes it do, the program keeps
// only the image handed back, once its reply is checked. Each read has a
// decoder of its own, taken from the one kept started ahead when there is
// one, else started at the first picture (or before the read, startEarly);
// it serves the read's pictures. One that crashes or is killed leaves that
// picture a stand-in and a fresh one goes on with the next. The kernel
// bounds what it does (its processor time to TimeLimitMs here, its data
// size in the decoder itself, no core file); the program bounds the time it
// waits. All the pictures of the read together have TimeLimitMs of the
// clock; the picture that runs out of it, and every one after it, is
// TooMuchWork.
class PictureDecoder
{
public:
    PictureDecoder();
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder &) = delete;
    PictureDecoder &operator=(const PictureDecoder &) = delete;

    // Starts the decoder now without waiting for it, so that its start
    // overlaps what the caller reads before the first picture. The time
    // limit still runs from the first decode.
    void startEarly();
    PictureReply decode(const PictureRequest &request);

    // Enough for every picture a document within the budget holds (a
    // picture of 17 MB decodes in a tenth of a second), and short enough
    // that no file keeps the program from the user for long.
    static constexpr int TimeLimitMs = 4000;
    static constexpr const char *ProgramName = "hoshifudekan-picture-decoder";

    // Where the program looks for the decoder: beside its own libraries
    // (bin/../lib/hoshifudekan), installed and in the build tree alike.
    static QString defaultProgram();
    // The program a decode starts: the one named for tests, else the default.
    static QString program();
    // Tests, benchmarks and fuzzing run from folders of their own: they
    // name the build tree's decoder, or a program in its place, here.
    static void setProgramForTests(const QString &program, const QStringList &arguments = {});

private:
    class ReplySocket;
    struct Running;

    static std::unique_ptr<Running> spawn();
    // One decoder is kept started ahead, so that a read seldom waits for
    // a decoder to start (some 40 ms, most of it loading Qt's libraries).
    static Running *&spareSlot();
    static void startSpare();
    static std::unique_ptr<Running> takeSpare();
    static void dropSpare();

    bool launch();
    bool waitStarted(qint64 leftMs);
    bool sendRequest(const PictureRequest &request);
    void stop();
    qint64 leftMs() const;

    std::unique_ptr<Running> m_running;
    QElapsedTimer m_clock;
    bool m_missing = false;
    bool m_outOfTime = false;
};

} // namespace platform
