#pragma once

#include "platform/pictures/DecoderWorkClock.h"
#include "platform/pictures/PictureProtocol.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

class PictureDecodeAction;

// Decodes the pictures of one document read (a load, a paste, an embed) in
// the decoder program hoshifudekan-picture-decoder, so that no decoder
// runs in the program: whatever a picture makes it do, the program keeps
// only the image handed back, once its reply is checked. Each read has a
// decoder of its own, taken from the one kept started ahead when there is
// one, else started at the first picture (or before the read, startEarly);
// it serves the read's pictures. A read made while a PictureDecodeAction
// lives on its thread decodes in that action's decoder instead, sharing its
// time limit with the action's other reads.
//
// The decoder acknowledges each request once it has read it whole. One
// that ends before that never worked on the picture (a decoder started
// ahead that ended while it waited): the picture goes to a fresh decoder,
// once; one that ends after it, or twice before it (a decoder that crashes
// at start), leaves that picture a stand-in, and a fresh one goes on with
// the next.
//
// The kernel bounds what it does (its processor time to TimeLimitMs here,
// its data size in the decoder itself, no core file); the program bounds
// the time it waits. All the pictures of the read together have
// TimeLimitMs of the decoder's work (DecoderWorkClock: its processor time
// and the time it is hung, asleep or stopped, not the time it waits for a
// processor on a busy machine); the picture that runs out of it, and every
// one after it, is TooMuchWork.
//
// A decoder ends with its read, or with its action, and whatever it
// started ends with it (it has a process group of its own); each ends too
// when the program ends, however it ends: it is killed as the thread that
// started it ends, and its group is killed by a guard in it (/bin/sh) once
// the program's end of the guard's pipe closes.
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
    struct Running;
    // What became of a request handed to a decoder.
    enum class Delivery { Taken, EndedBefore, OutOfTime, Missing, Refused };

    static std::unique_ptr<Running> spawn();
    // One decoder is kept started ahead, so that a read seldom waits for
    // a decoder to start (some 40 ms, most of it loading Qt's libraries).
    static Running *&spareSlot();
    static void startSpare();
    static std::unique_ptr<Running> takeSpare();
    static void dropSpare();

    PictureReply decodeHere(const PictureRequest &request);
    // Takes the decoder started ahead, unless fresh, or starts one.
    bool launch(bool fresh = false);
    Delivery deliver(const PictureRequest &request);
    bool waitStarted();
    bool sendRequest(const PictureRequest &request);
    PictureReply awaitReply(const PictureRequest &request);
    PictureReply outOfTime();
    bool spent() const { return m_work.chargedMs() >= TimeLimitMs; }
    void stop();

    PictureDecodeAction *m_action;
    std::unique_ptr<Running> m_running;
    DecoderWorkClock m_work;
    bool m_missing = false;
    bool m_outOfTime = false;
};

} // namespace platform
