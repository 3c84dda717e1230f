#include "platform/base/SettingsStore.h"

#include "platform/base/AtomicFile.h"
#include "platform/base/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

// Far beyond any settings file this program writes.
constexpr qint64 SettingsFileLimit = 4 * 1024 * 1024;

QString keyPath(const QString &section, const QString &key)
{
    return key.isEmpty() ? section : section + u'/' + key;
}

// A value as it was typed: one that INI parsing turned into a list (a text
// with ", " in it, read back from the file) is rejoined.
QString textOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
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

QSettings &SettingsStore::settingsFor(const QString &appName) const
{
    if (!m_settings || m_openApp != appName) {
        writeOut();
        openCopyOf(appName);
    }
    return *m_settings;
}

// QSettings reads and writes a private copy; only writeOut touches the file.
void SettingsStore::openCopyOf(const QString &appName) const
{
    m_settings.reset();
    if (!m_scratch)
        m_scratch = std::make_unique<QTemporaryDir>();
    const QString copy = m_scratch->filePath(QStringLiteral("settings.ini"));
    QFile::remove(copy);
    m_readFailure.clear();
    const QString path = filePath(appName);
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        const TextFile::BytesResult read = TextFile::readBytes(path, SettingsFileLimit);
        if (read.bytes) {
            QFile file(copy);
            if (file.open(QIODevice::WriteOnly))
                file.write(*read.bytes);
        } else {
            m_readFailure = read.error;
        }
    }
    m_settings = std::make_unique<QSettings>(copy, QSettings::IniFormat);
    m_openApp = appName;
    m_changed = false;
}

QString SettingsStore::getSetting(const QString &appName, const QString &section, const QString &key,
                                  const QString &defaultValue) const
{
    const QVariant value = settingsFor(appName).value(keyPath(section, key));
    return value.isValid() ? textOf(value) : defaultValue;
}

void SettingsStore::saveSetting(const QString &appName, const QString &section, const QString &key,
                                const QString &value)
{
    settingsFor(appName).setValue(keyPath(section, key), value);
    m_changed = true;
}

void SettingsStore::deleteSetting(const QString &appName, const QString &section, const QString &key)
{
    settingsFor(appName).remove(keyPath(section, key));
    m_changed = true;
}

bool SettingsStore::sync()
{
    return writeOut();
}

bool SettingsStore::writeOut() const
{
    if (!m_settings || !m_changed)
        return true;
    const QString path = filePath(m_openApp);
    QString cause = m_readFailure;
    if (cause.isEmpty()) {
        errno = 0;
        m_settings->sync();
        const int written = errno;
        // A full disk can leave the copy short without QSettings noticing.
        if (m_settings->status() != QSettings::NoError || !copyReadsBack())
            cause = AtomicSave::causeOf(written != 0 ? written : ENOSPC);
    }
    if (cause.isEmpty()) {
        const TextFile::BytesResult copy = TextFile::readBytes(m_settings->fileName(), SettingsFileLimit);
        QDir().mkpath(m_folder);
        cause = copy.bytes ? AtomicSave::write(path, *copy.bytes) : copy.error;
    }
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

// Whether the copy on disk holds every value the store holds.
bool SettingsStore::copyReadsBack() const
{
    const QSettings reread(m_settings->fileName(), QSettings::IniFormat);
    const QStringList keys = m_settings->allKeys();
    if (reread.status() != QSettings::NoError || reread.allKeys().size() != keys.size())
        return false;
    return std::all_of(keys.begin(), keys.end(), [&](const QString &key) {
        return textOf(reread.value(key)) == textOf(m_settings->value(key));
    });
}

} // namespace platform
