#include "platform/printing/PrintingModule.h"

#include "platform/base/ErrorCause.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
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
    // The user is told why in Japanese, for the first file that was there;
    // the loader's own (English) words go to the log.
    QString cause;
    for (const QString &file : files) {
        // A file named with its folder that is not there is passed over in
        // silence.
        const bool named = file.contains(u'/');
        if (named && !QFileInfo::exists(file))
            continue;
        // Never closed: the libraries it brings keep state for the process's
        // life. Bound lazily, as the libraries linked to the program are, so
        // that the first print does not resolve every symbol they hold.
        void *handle = dlopen(QFile::encodeName(file).constData(), RTLD_LAZY | RTLD_LOCAL);
        if (!handle) {
            qWarning("The printing module could not be loaded: %s", dlerror());
            // A file looked for on the search path that does not load is
            // taken as not there: the loader tells the two apart only in
            // its own words.
            if (named && cause.isEmpty())
                cause = QStringLiteral("ファイルが壊れているか、必要なライブラリーが足りません");
            continue;
        }
        using Entry = PrintingModule *(*)();
        if (auto entry = reinterpret_cast<Entry>(dlsym(handle, EntryPoint))) {
            if (PrintingModule *module = entry())
                return module;
        }
        if (cause.isEmpty())
            cause = QStringLiteral("%1 に %2 がありません").arg(file, QLatin1String(EntryPoint));
    }
    if (failure) {
        if (cause.isEmpty())
            cause = ErrorCause::of(ENOENT, ErrorCause::Access::Read);
        *failure = QStringLiteral("印刷機能のモジュール（%1）を読み込めません（%2）。").arg(FileName, cause);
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
