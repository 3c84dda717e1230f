#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace platform {

// Starts the desktop's own helper programs (a text editor, a calculator, a
// system-information tool). Programs are looked up by name on the search
// path and started on their own, without a shell and without arguments,
// so nothing read from a setting or a file can change what runs.
class ProgramStarter
{
public:
    virtual ~ProgramStarter() = default;
    // The program's full path, or empty when no program of that name is
    // on the search path.
    virtual QString findProgram(const QString &name) const = 0;
    // Starts the program detached; false when it could not be started.
    virtual bool startProgram(const QString &path) = 0;
};

class SystemProgramStarter : public ProgramStarter
{
public:
    QString findProgram(const QString &name) const override;
    bool startProgram(const QString &path) override;
};

// For tests: "installed" maps a program name to its path; every start is
// kept and answered with `startResult`.
class RecordingProgramStarter : public ProgramStarter
{
public:
    QString findProgram(const QString &name) const override;
    bool startProgram(const QString &path) override;

    QHash<QString, QString> installed;
    QStringList started;
    bool startResult = true;
};

// Starts the first program of the list that is installed. False when none
// is installed or the one found did not start; the later names are then
// not tried, as a program that is there but fails is not replaced by another.
bool startFirstInstalled(ProgramStarter &starter, const QStringList &names);

// The helper programs the program offers, in order of preference.
class HelperPrograms
{
public:
    static const QStringList &textEditors();
    static const QStringList &calculators();
    static const QStringList &systemInformation();

    HelperPrograms() = delete;
};

} // namespace platform
