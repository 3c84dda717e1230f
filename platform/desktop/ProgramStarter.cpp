/*
 * Provides the real starter, which looks a name up on the search path with QStandardPaths and
 * starts the found file detached through QProcess. Alongside it is a recording double that answers
 * from its installed map and logs each start. startFirstInstalled walks a preference list from
 * HelperPrograms through either kind of starter.
 */
#include "platform/desktop/ProgramStarter.h"

#include <QProcess>
#include <QStandardPaths>

namespace platform {

QString SystemProgramStarter::findProgram(const QString &name) const
{
    return QStandardPaths::findExecutable(name);
}

bool SystemProgramStarter::startProgram(const QString &path)
{
    // QProcess starts the file itself (no shell), with no arguments.
    return QProcess::startDetached(path, {});
}

QString RecordingProgramStarter::findProgram(const QString &name) const
{
    // QHash::value gives an empty string for a name missing from the map, which callers read as
    // not installed.
    return installed.value(name);
}

bool RecordingProgramStarter::startProgram(const QString &path)
{
    started.append(path);
    return startResult;
}

bool startFirstInstalled(ProgramStarter &starter, const QStringList &names)
{
    for (const QString &name : names) {
        // Names are tried in list order; an empty list returns false without touching the starter.
        const QString path = starter.findProgram(name);
        if (!path.isEmpty())
            return starter.startProgram(path);
    }
    return false;
}

const QStringList &HelperPrograms::textEditors()
{
    // A function-local static is built once, on the first call, so the returned reference stays
    // valid afterwards.
    static const QStringList names{
        QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"),  QStringLiteral("kwrite"),
        QStringLiteral("kate"),              QStringLiteral("mousepad"), QStringLiteral("pluma"),
        QStringLiteral("xed"),               QStringLiteral("featherpad"), QStringLiteral("leafpad")};
    return names;
}

const QStringList &HelperPrograms::calculators()
{
    static const QStringList names{QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                   QStringLiteral("mate-calc"),        QStringLiteral("galculator"),
                                   QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};
    return names;
}

const QStringList &HelperPrograms::systemInformation()
{
    static const QStringList names{QStringLiteral("hardinfo"), QStringLiteral("kinfocenter"),
                                   QStringLiteral("cpu-x")};
    return names;
}

} // namespace platform
