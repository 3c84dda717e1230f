#include "platform/printing/PrintingModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace platform {

namespace printing {

const QString PrintingModule::FileName = QStringLiteral("libhoshifudekan-printing.so");

namespace {

struct Loaded
{
    PrintingModule *module = nullptr;
    QString failure;
};

QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

} // namespace

QStringList PrintingModule::defaultFiles()
{
    const QString libFolder = QDir(programFolder()).absoluteFilePath(QStringLiteral("../lib/hoshifudekan"));
    return {QDir::cleanPath(libFolder + u'/' + FileName), FileName};
}

PrintingModule *PrintingModule::loadFrom(const QStringList &files, QString *failure)
{
    QStringList reasons;
    for (const QString &file : files) {
        // A file named with its folder that is not there is passed over in
        // silence; the search path's answer is told.
        if (file.contains(u'/') && !QFileInfo::exists(file))
            continue;
        // Never closed: the libraries it brings keep state for the process's
        // life. Bound lazily, as the libraries linked to the program are, so
        // that the first print does not resolve every symbol they hold.
        void *handle = dlopen(QFile::encodeName(file).constData(), RTLD_LAZY | RTLD_LOCAL);
        if (!handle) {
            reasons << QString::fromLocal8Bit(dlerror());
            continue;
        }
        using Entry = PrintingModule *(*)();
        if (auto entry = reinterpret_cast<Entry>(dlsym(handle, EntryPoint))) {
            if (PrintingModule *module = entry())
                return module;
        }
        reasons << QStringLiteral("%1: %2 がありません").arg(file, QLatin1String(EntryPoint));
    }
    if (failure) {
        *failure = QStringLiteral("印刷機能のモジュール（%1）を読み込めません。").arg(FileName);
        if (!reasons.isEmpty())
            *failure += u'\n' + reasons.join(u'\n');
    }
    return nullptr;
}

PrintingModule *PrintingModule::instance(QString *failure)
{
    // Loaded once, whatever thread asks first; a module that failed to load
    // is not looked for again.
    static const Loaded loaded = [] {
        Loaded result;
        result.module = loadFrom(defaultFiles(), &result.failure);
        return result;
    }();
    if (!loaded.module && failure)
        *failure = loaded.failure;
    return loaded.module;
}

} // namespace printing

} // namespace platform
