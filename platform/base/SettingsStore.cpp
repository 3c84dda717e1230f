#include "platform/base/SettingsStore.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace platform {

SettingsStore::SettingsStore(const QString &folder)
    : m_folder(folder.isEmpty()
                   ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                   : folder)
{
}

SettingsStore::~SettingsStore()
{
    if (m_settings)
        m_settings->sync();
}

QString SettingsStore::filePath(const QString &appName) const
{
    return QDir(m_folder).filePath(appName + QStringLiteral(".ini"));
}

QSettings &SettingsStore::settingsFor(const QString &appName) const
{
    if (!m_settings || m_openApp != appName) {
        if (m_settings)
            m_settings->sync();
        QDir().mkpath(m_folder);
        m_settings = std::make_unique<QSettings>(filePath(appName), QSettings::IniFormat);
        m_openApp = appName;
    }
    return *m_settings;
}

static QString keyPath(const QString &section, const QString &key)
{
    return key.isEmpty() ? section : section + u'/' + key;
}

QString SettingsStore::getSetting(const QString &appName, const QString &section, const QString &key,
                                  const QString &defaultValue) const
{
    const QVariant value = settingsFor(appName).value(keyPath(section, key));
    if (!value.isValid())
        return defaultValue;
    // A value that INI parsing turned into a list is rejoined as typed.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void SettingsStore::saveSetting(const QString &appName, const QString &section, const QString &key,
                                const QString &value)
{
    settingsFor(appName).setValue(keyPath(section, key), value);
}

void SettingsStore::deleteSetting(const QString &appName, const QString &section, const QString &key)
{
    settingsFor(appName).remove(keyPath(section, key));
}

bool SettingsStore::sync()
{
    if (!m_settings)
        return true;
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

} // namespace platform
