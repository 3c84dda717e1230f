#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace platform {

// The per-user settings store: text values by application title, section
// and key, kept as an INI file in the user's configuration folder.
class SettingsStore
{
public:
    // folder: where the INI files live; empty means the user's
    // configuration folder. Tests hand in a temporary folder.
    explicit SettingsStore(const QString &folder = {});
    ~SettingsStore();

    QString getSetting(const QString &appName, const QString &section, const QString &key,
                       const QString &defaultValue = {}) const;
    void saveSetting(const QString &appName, const QString &section, const QString &key,
                     const QString &value);
    // Deletes one key, or the whole section when key is empty.
    void deleteSetting(const QString &appName, const QString &section, const QString &key = {});
    // Writes pending changes to disk; false when the file could not be written.
    bool sync();

    QString filePath(const QString &appName) const;

private:
    QSettings &settingsFor(const QString &appName) const;

    QString m_folder;
    mutable std::unique_ptr<QSettings> m_settings;
    mutable QString m_openApp;
};

} // namespace platform
