#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A CUPS scheduler of the test's own: its configuration, spool and logs in
// a temporary folder, listening on a socket there, with queues whose output
// lands in files. The process's print clients (libcups, Qt) are pointed at
// it while it runs, with a home and client configuration of their own, so
// that nothing the machine's user has chosen (lpoptions, PRINTER, LPDEST)
// changes what they see.
class CupsTestServer
{
public:
    CupsTestServer();
    ~CupsTestServer();

    // Starts the scheduler; false with the reason in reason().
    bool start();
    bool running() const;
    QString reason() const;

    // A file in the folder where queues write.
    QString outputPath(const QString &name) const;

    // A queue that writes every job as one PDF file (the generic PDF
    // printer's driver, output to a file: device).
    bool addFileQueue(const QString &queue, const QString &outputFile);
    // The queue stops accepting jobs.
    bool rejectJobs(const QString &queue);
    // The queue is deleted (lpadmin -x).
    bool deleteQueue(const QString &queue);
    // A default of the queue's own, "name=value" (lpadmin -o).
    bool setQueueDefault(const QString &queue, const QString &option);
    // The scheduler's default destination.
    bool setDefaultDestination(const QString &queue);
    // An attribute of the queue's newest job as text, empty when missing.
    QString newestJobAttribute(const QString &queue, const char *attribute) const;
    // Waits until the queue's jobs have ended; true when all completed.
    bool waitUntilDone(const QString &queue);

    // The scheduler stops answering as one stopped with SIGSTOP does (its
    // socket still takes connections), until resumed; a stopped one is
    // resumed before it is stopped for good.
    void pause();
    void resume();
    // The number of the queue's jobs that were printed.
    int completedJobCount(const QString &queue) const;
    // Every job the queue was given, ended or not, each as its number and
    // state ("3 pending-held"), as the scheduler lists them.
    QStringList jobs(const QString &queue) const;

    // The scheduler's error log, for failure messages.
    QString log() const;

    void stop();

private:
    QString socketPath() const;
    void isolateClients();
    bool writeConfiguration();
    bool waitForListening();
    bool runAdmin(const QString &program, const QStringList &arguments);

    QTemporaryDir m_root;
    QProcess m_cupsd;
    QString m_reason;
};

} // namespace testsupport
