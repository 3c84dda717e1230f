#pragma once

#include "platform/base/IniSettings.h"

#include <QString>

#include <optional>

namespace platform {

// The per-user settings store: text values by application title, section
// and key, kept as an INI file in the user's configuration folder.
//
// The file is read whole into memory and written from there through the
// program's checked atomic write: no working copy on disk can come out short
// or be left behind. A file that cannot be read whole is never written over.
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
    // Writes pending changes to disk. False when they could not be written:
    // the file on disk is then the old one whole, the changes stay pending
    // for the next sync, and failure() says why.
    bool sync();
    // Why the last sync failed, in Japanese, naming the file; empty after
    // a sync that succeeded.
    QString failure() const { return m_failure; }
    // Why the settings file, which exists, could not be read whole when it
    // was opened, in Japanese and naming the file; empty when it was read
    // (or there was none). The store then runs on defaults and never writes
    // over it.
    QString readFailure() const { return m_readFailure; }

    QString filePath(const QString &appName) const;

private:
    IniSettings &settingsFor(const QString &appName) const;
    void readFile(const QString &appName) const;
    bool writeOut() const;

    QString m_folder;
    mutable std::optional<IniSettings> m_settings;
    mutable QString m_openApp;
    mutable bool m_changed = false;
    // The file exists but could not be read: writing over it would lose it.
    mutable QString m_readFailure;
    mutable QString m_failure;
};

} // namespace platform
