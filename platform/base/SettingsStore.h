#pragma once

#include <QString>

#include <memory>

class QSettings;
class QTemporaryDir;

namespace platform {

// The per-user settings store: text values by application title, section
// and key, kept as an INI file in the user's configuration folder.
//
// QSettings works on a private copy of the file; a save writes that copy
// out through the program's checked atomic write. QSettings' own save would
// rename a short file over the settings when the disk is full, and would
// replace a device node or FIFO standing at the settings' path.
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

    QString filePath(const QString &appName) const;

private:
    QSettings &settingsFor(const QString &appName) const;
    void openCopyOf(const QString &appName) const;
    bool writeOut() const;
    bool copyReadsBack() const;

    QString m_folder;
    mutable std::unique_ptr<QTemporaryDir> m_scratch;
    mutable std::unique_ptr<QSettings> m_settings;
    mutable QString m_openApp;
    mutable bool m_changed = false;
    // The file exists but could not be read: writing over it would lose it.
    mutable QString m_readFailure;
    mutable QString m_failure;
};

} // namespace platform
