// Loaded into a program through LD_PRELOAD by bench/window-start.sh: ends the
// process as soon as its first window has been exposed and has painted
// itself, so that the process's wall time is its time to a window on screen.
// Ended at once, without the program's own exit, which would add its
// clean-up. It prints the processor time spent until then ("cpu" and
// milliseconds, user and system together: on a busy machine it varies less
// than the wall time) and, with HF_PROBE_LIBRARIES set, the file of every
// shared object then loaded, one a line.

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <cstdio>

#include <link.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

int printObject(dl_phdr_info *info, size_t, void *)
{
    // The program itself has no name here; the kernel's vDSO names no file.
    if (info->dlpi_name && info->dlpi_name[0])
        std::printf("%s\n", info->dlpi_name);
    return 0;
}

double milliseconds(const timeval &time)
{
    return time.tv_sec * 1000.0 + time.tv_usec / 1000.0;
}

void endProcess()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("cpu %.1f\n", milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime));
    if (qEnvironmentVariableIsSet("HF_PROBE_LIBRARIES"))
        dl_iterate_phdr(printObject, nullptr);
    std::fflush(stdout);
    ::_exit(0);
}

class FirstExposure : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Expose && watched->isWindowType()
            && static_cast<QWindow *>(watched)->isExposed()) {
            m_seen = true;
            // Queued: the window paints what the expose asked for first.
            QMetaObject::invokeMethod(this, endProcess, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_seen = false;
};

void installProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstExposure);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
