#pragma once

#include "platform/pictures/PictureDecoder.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/types.h>
#include <unistd.h>

namespace testsupport {

// Runs a test's decodes with another program in the decoder's place.
class DecoderInPlace
{
public:
    DecoderInPlace(const QString &program, const QStringList &arguments)
        : m_saved(platform::PictureDecoder::program())
    {
        platform::PictureDecoder::setProgramForTests(program, arguments);
    }
    ~DecoderInPlace() { platform::PictureDecoder::setProgramForTests(m_saved); }
    DecoderInPlace(const DecoderInPlace &) = delete;
    DecoderInPlace &operator=(const DecoderInPlace &) = delete;

private:
    QString m_saved;
};

// Shell scripts in the decoder's place, each run with the build tree's
// decoder as $0. Before its own lines, each writes its process number to a
// log, and that of a process it starts that sleeps (as whatever a decoder
// might start), so that a test can see them all end.
class StandInDecoders
{
public:
    StandInDecoders()
        : m_log(m_dir.filePath(QStringLiteral("started")))
    {
    }

    // The arguments of /bin/sh for a stand-in running script.
    QStringList arguments(const QString &script) const
    {
        return {
            QStringLiteral("-c"),
            QStringLiteral("sleep 300 </dev/null >/dev/null 2>&1 & echo $! >> \"$1\"; echo $$ >> \"$1\"; ")
                + script,
            platform::PictureDecoder::program(), m_log};
    }
    // A stand-in that runs the decoder.
    QStringList decoder() const { return arguments(QStringLiteral("exec \"$0\"")); }

    // Every process the stand-ins logged, each stand-in's own after the one
    // it started.
    QList<pid_t> logged() const
    {
        QList<pid_t> processes;
        QFile file(m_log);
        if (file.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : file.readAll().split('\n')) {
                if (!line.isEmpty())
                    processes.append(pid_t(line.toInt()));
            }
        }
        return processes;
    }
    // How many stand-ins started so far (that got as far as their log).
    qsizetype started() const { return logged().size() / 2; }

    // Whether none of the logged processes runs any more (gone, or ended
    // and not yet reaped).
    bool allEnded() const
    {
        for (const pid_t process : logged()) {
            if (!hasEnded(process))
                return false;
        }
        return true;
    }

    // The bytes waiting in a process's standard input, when it is a pipe.
    static int bytesWaitingFor(pid_t process)
    {
        const int input = ::open(QStringLiteral("/proc/%1/fd/0").arg(process).toLocal8Bit().constData(),
                                 O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (input < 0)
            return -1;
        int waiting = 0;
        if (::ioctl(input, FIONREAD, &waiting) != 0)
            waiting = -1;
        ::close(input);
        return waiting;
    }

    static bool hasEnded(pid_t process)
    {
        QFile status(QStringLiteral("/proc/%1/stat").arg(process));
        if (!status.open(QIODevice::ReadOnly))
            return true;
        const QByteArray stat = status.readAll();
        return stat.mid(stat.lastIndexOf(')') + 2, 1) == "Z";
    }

private:
    QTemporaryDir m_dir;
    QString m_log;
};

} // namespace testsupport
