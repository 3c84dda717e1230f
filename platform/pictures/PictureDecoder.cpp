#include "platform/pictures/PictureDecoder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <sys/resource.h>

#include <algorithm>

namespace platform {

namespace {

struct ProgramOverride
{
    QString program;
    QStringList arguments;
};

ProgramOverride &programOverride()
{
    static ProgramOverride named;
    return named;
}

QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

// A stopped decoder is waited for this long at most after it is killed.
constexpr int ReapWaitMs = 1000;

} // namespace

QString PictureDecoder::defaultProgram()
{
    return QDir::cleanPath(QDir(programFolder()).absoluteFilePath(QStringLiteral("../lib/hoshifudekan/"))
                           + u'/' + QLatin1String(ProgramName));
}

QString PictureDecoder::program()
{
    const QString &named = programOverride().program;
    return named.isEmpty() ? defaultProgram() : named;
}

void PictureDecoder::setProgramForTests(const QString &program, const QStringList &arguments)
{
    programOverride() = {program, arguments};
}

PictureDecoder::PictureDecoder() = default;

PictureDecoder::~PictureDecoder()
{
    stop();
}

qint64 PictureDecoder::leftMs() const
{
    return m_clock.isValid() ? TimeLimitMs - m_clock.elapsed() : TimeLimitMs;
}

void PictureDecoder::startEarly()
{
    if (!m_process && !m_missing)
        launch(TimeLimitMs);
}

bool PictureDecoder::launch(qint64 leftMs)
{
    const QString program = PictureDecoder::program();
    if (!QFileInfo(program).isExecutable()) {
        m_missing = true;
        return false;
    }
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(program);
    m_process->setArguments(programOverride().arguments);
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    m_process->setStandardErrorFile(QProcess::nullDevice());
    // Processor time for what is left of the time limit, in whole seconds:
    // the kernel signals at the soft limit (the decoder answers TooMuchWork)
    // and kills a second later. No core file of a decoder that crashes.
    const rlim_t seconds = rlim_t(std::max<qint64>(1, (leftMs + 999) / 1000));
    m_process->setChildProcessModifier([seconds] {
        const rlimit cpu{seconds, seconds + 1};
        setrlimit(RLIMIT_CPU, &cpu);
        const rlimit core{0, 0};
        setrlimit(RLIMIT_CORE, &core);
    });
    m_process->start(QIODevice::ReadWrite);
    return true;
}

bool PictureDecoder::waitStarted(qint64 leftMs)
{
    if (m_process->state() == QProcess::Running)
        return true;
    if (!m_process->waitForStarted(int(std::max<qint64>(1, leftMs)))) {
        m_missing = m_process->error() == QProcess::FailedToStart;
        stop();
        return false;
    }
    return true;
}

void PictureDecoder::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(ReapWaitMs);
    }
    m_process.reset();
}

PictureReply PictureDecoder::decode(const PictureRequest &request)
{
    if (m_missing)
        return {PictureOutcome::DecoderMissing, {}};
    if (!m_clock.isValid())
        m_clock.start();
    if (leftMs() <= 0)
        return {PictureOutcome::TooMuchWork, {}};
    // A decoder that ended after its last reply (out of processor time) is
    // followed by a fresh one.
    if (m_process && m_process->state() == QProcess::NotRunning)
        stop();
    if ((!m_process && !launch(leftMs())) || !waitStarted(leftMs()))
        return {m_missing ? PictureOutcome::DecoderMissing : PictureOutcome::TooMuchWork, {}};

    m_process->write(PictureProtocol::requestFrame(request));
    PictureProtocol::ReplyReader reader(request);
    while (reader.readFrom(*m_process) == PictureProtocol::ReplyReader::State::Incomplete) {
        if (m_process->bytesAvailable() > 0)
            continue;
        const qint64 left = leftMs();
        if (left <= 0 || !m_process->waitForReadyRead(int(left))) {
            // Out of time, or the decoder ended without a whole reply: it
            // crashed, or the kernel stopped it.
            const bool crashed = m_process->state() == QProcess::NotRunning && leftMs() > 0;
            stop();
            return {crashed ? PictureOutcome::CannotDecode : PictureOutcome::TooMuchWork, {}};
        }
    }
    if (reader.state() == PictureProtocol::ReplyReader::State::Refused) {
        // A decoder that says what cannot be is no longer trusted.
        stop();
        return {PictureOutcome::CannotDecode, {}};
    }
    PictureReply reply = reader.take();
    // A decoder out of processor time ends as it answers.
    if (reply.outcome == PictureOutcome::TooMuchWork)
        stop();
    return reply;
}

} // namespace platform
