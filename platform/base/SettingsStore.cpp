/*
 * Holds one application's settings file in memory at a time. settingsFor loads the file on first
 * use, or when a different application name is asked for, after first writing out pending changes
 * of the current one. getSetting, saveSetting and deleteSetting all go through settingsFor, and
 * the last two set m_changed only when IniSettings reports a change. writeOut is reached from
 * sync, the destructor and a switch of application; it saves atomically unless the file could not
 * be read when it was opened. Mutable members let const lookups load and flush.
 */
#include "platform/base/SettingsStore.h"

#include "platform/base/AtomicFile.h"
#include "platform/base/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

namespace {

// Far beyond any settings file this program writes.
constexpr qint64 SettingsFileLimit = 4 * 1024 * 1024;

QString keyPath(const QString &section, const QString &key)
{
    // An empty key names the section itself, so deleteSetting removes every key under it.
    return key.isEmpty() ? section : section + u'/' + key;
}

QString readFailureText(const QString &path, const QString &cause)
{
    return QStringLiteral("設定ファイル「%1」を読み込めませんでした。\n%2\n"
                          "既定の設定で起動します。このファイルには書き込みません。")
        .arg(QDir::toNativeSeparators(path), cause);
}

} // namespace

SettingsStore::SettingsStore(const QString &folder)
    : m_folder(folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                                : folder)
{
}

SettingsStore::~SettingsStore()
{
    writeOut();
}

QString SettingsStore::filePath(const QString &appName) const
{
    return QDir(m_folder).filePath(appName + QStringLiteral(".ini"));
}

IniSettings &SettingsStore::settingsFor(const QString &appName) const
{
    // writeOut's result is not checked here; readFile then resets the settings in memory and
    // m_changed.
    if (!m_settings || m_openApp != appName) {
        writeOut();
        readFile(appName);
    }
    return *m_settings;
}

void SettingsStore::readFile(const QString &appName) const
{
    // Starts from empty settings, so a missing file or a failed read leaves the store on defaults.
    m_settings.emplace();
    m_readFailure.clear();
    m_openApp = appName;
    m_changed = false;
    const QString path = filePath(appName);
    // A dangling symlink is not treated as a missing file: readBytes refuses it, the read failure
    // is recorded, and writeOut will not replace it.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return;
    // Tested before reading so the message names the missing permission.
    if (QFileInfo(path).isFile() && !QFileInfo(path).isReadable()) {
        m_readFailure = readFailureText(path, QStringLiteral("読み取りの権限がありません。"));
        return;
    }
    const TextFile::BytesResult read = TextFile::readBytes(path, SettingsFileLimit);
    QString cause = read.error;
    if (read.bytes) {
        int badLine = 0;
        IniSettings parsed = IniSettings::parse(*read.bytes, badLine);
        // A file with any bad line is not used at all: the store stays on empty settings, and the
        // recorded failure blocks writes to it.
        if (badLine == 0)
            m_settings = std::move(parsed);
        else
            cause = QStringLiteral("%1 行目が設定の形になっていません。").arg(badLine);
    }
    if (!cause.isEmpty())
        m_readFailure = readFailureText(path, cause);
}

QString SettingsStore::getSetting(const QString &appName, const QString &section, const QString &key,
                                  const QString &defaultValue) const
{
    return settingsFor(appName).value(keyPath(section, key)).value_or(defaultValue);
}

void SettingsStore::saveSetting(const QString &appName, const QString &section, const QString &key,
                                const QString &value)
{
    if (settingsFor(appName).setValue(keyPath(section, key), value))
        m_changed = true;
}

void SettingsStore::deleteSetting(const QString &appName, const QString &section, const QString &key)
{
    if (settingsFor(appName).remove(keyPath(section, key)))
        m_changed = true;
}

bool SettingsStore::sync()
{
    return writeOut();
}

bool SettingsStore::writeOut() const
{
    // Nothing loaded or nothing changed counts as success without touching the disk.
    if (!m_settings || !m_changed)
        return true;
    const QString path = filePath(m_openApp);
    // m_changed stays set, so the changes remain pending.
    if (!m_readFailure.isEmpty()) {
        m_failure = QStringLiteral("設定ファイル「%1」は起動時に読み込めなかったため、"
                                   "設定を保存しませんでした。ファイルはそのまま残っています。")
                        .arg(QDir::toNativeSeparators(path));
        return false;
    }
    // Makes the configuration folder on the first save; the result of mkpath is not checked.
    QDir().mkpath(m_folder);
    const QString cause = AtomicSave::write(path, m_settings->toBytes());
    if (!cause.isEmpty()) {
        m_failure = QStringLiteral(
                        "設定ファイル「%1」に書き込めませんでした。\n%2\n以前の設定はそのまま残っています。")
                        .arg(QDir::toNativeSeparators(path), cause);
        return false;
    }
    m_failure.clear();
    m_changed = false;
    return true;
}

} // namespace platform
