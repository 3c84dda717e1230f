#pragma once

#include <QString>

#include <optional>

namespace platform {

class SettingsStore;

namespace printing {

class PrinterDevice;

// The paper the user chose for this program on each printer, by device
// name. It is the program's own: the print system's defaults for the
// printer, which other programs and other users share, are never touched.
// The choices are kept in the settings store, so they hold in the next run.
class PrinterPaperChoices
{
public:
    static inline const QString Section = QStringLiteral("PrinterPaper");

    PrinterPaperChoices(SettingsStore &store, QString appName);

    // The paper code chosen for the printer; none when nothing (or nothing
    // readable) is stored.
    std::optional<int> paperFor(const QString &deviceName) const;
    void choose(const QString &deviceName, int code);
    // Sets the chosen paper on the printer; false when none is chosen or the
    // driver refuses it (the printer's paper then stays).
    bool applyTo(PrinterDevice &device) const;

private:
    static QString keyOf(const QString &deviceName);

    SettingsStore &m_store;
    QString m_appName;
};

} // namespace printing

} // namespace platform
