#pragma once

#include <QString>

namespace platform {
class SettingsStore;
} // namespace platform

namespace core {

class ProgramState;
struct MainWindowSettings;

// The program's values in the settings store: application title, the
// section "Settings", a key. The title is the running copy's own (a copy
// that could not reach the running one goes on as "unwanted instance").
class SettingsSection
{
public:
    explicit SettingsSection(platform::SettingsStore &store, QString appName = defaultAppName());

    QString get(const QString &key, const QString &defaultValue) const;
    void save(const QString &key, const QString &value);
    // Writes the saved values out; false when the store could not be written.
    bool sync();
    // Why the last write failed, for the user; empty after one that worked.
    QString failure() const;

    static QString defaultAppName();
    static inline const QString Section = QStringLiteral("Settings");

private:
    platform::SettingsStore &m_store;
    QString m_appName;
};

// The main window's load step reads the settings in three stages, with the
// operating-system family decided between the first two. A value that is
// missing takes its default; one that does not convert is skipped and the
// control or value keeps what it had.

// From "MainLeft" up to "NBold", then the empty-text rules of "rtfColor",
// "NFontSize" and "OFontSize".
void loadSettingsFirstPart(const SettingsSection &settings, MainWindowSettings &window, ProgramState &state);
// "PrOffsetX" (default 5 on "NT/XP", else 0) and "PrOffsetY" (default 0).
void loadSettingsPrinterOffsets(const SettingsSection &settings, ProgramState &state);
// Selects the size-class options from the two size-class choices; a choice
// other than 1..4 selects nothing and the group keeps its state.
void loadSettingsSizeClasses(MainWindowSettings &window);

// The three stages in order, for a caller whose osFamily is already decided.
void loadSettings(const SettingsSection &settings, MainWindowSettings &window, ProgramState &state);

// Writes every key at exit. Nothing at all when the font box is empty; no
// place, size or state of the window while it is minimised. The size-class
// choices follow the selected options, and keep their value when none is
// selected. Returns false when nothing was saved or the store could not be
// written; the previous values then remain.
bool saveMainSettings(SettingsSection &settings, MainWindowSettings &window, const ProgramState &state);

} // namespace core
