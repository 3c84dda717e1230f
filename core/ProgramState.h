#pragma once

#include "core/CommonTexts.h"
#include "core/InscriptionList.h"
#include "core/PaperKindCatalogue.h"
#include "core/RegisteredSizeTable.h"
#include "platform/base/OsInfo.h"

#include <QString>

#include <cstdint>

namespace core {

// How this run's tables came from the setup data file; decides whether the
// file is rewritten at exit.
enum class SetupDataLoad {
    NotRead,    // no read in this run
    Read,       // read whole and sound
    Missing,    // no file: the tables started empty
    Damaged,    // read in part: the tables hold what was read completely
    Unreadable, // the file exists but could not be read
};

// The shared tables and settings of one run of the program. One object,
// owned by the application and handed to the windows through their
// constructors.
class ProgramState
{
public:
    static inline const QString ApplicationTitle = QStringLiteral("Hoshifude Brushworks");

    ProgramState() = default;
    // Windows share this one object by reference; a copy would split the tables.
    ProgramState(const ProgramState &) = delete;
    ProgramState &operator=(const ProgramState &) = delete;

    // The shared tables.
    PaperKindCatalogue catalogue; // empty until buildPaperKindCatalogue runs
    RegisteredSizeTable sizes;
    InscriptionList inscriptions;

    // The operating-system family ("NT/XP" or "98/Me", read by every routine
    // that measures text) and the version text, decided at start-up.
    platform::OsInfo os = platform::OsInfo::nt();

    // Printer position corrections in whole millimetres, to the left and
    // downward. The horizontal default (5 on "NT/XP", else 0) is set when the
    // settings are loaded.
    int16_t printerOffsetXMm = 0;
    int16_t printerOffsetYMm = 0;

    // Grey-ink colour, 0x00BBGGRR; black counts as no colour chosen.
    uint32_t grayInkColor = DefaultGrayInkColor;
    // Where the editor's file dialogs start; empty for none.
    QString vozovevFileFolder;
    // Company-name files for "祝のし" and "仏のし".
    QString celebrationCompanyNameFile;
    QString condolenceCompanyNameFile;
    // Carried from the settings store and back; nothing else uses them.
    bool companyPrintSetA = true;
    bool companyPrintSetB = true;
    // Scheme and host of the support site, without a trailing slash; the
    // online pages are found under it. Empty: the program has no support site.
    QString webSiteBase;
    // The printer chosen at start-up, by device name.
    QString savedPrinterName;
    // The font chosen on the set-up wizard's font page.
    QString wizardFontName;

    // The first line of the setup data file as read.
    QString dataFileHeader;
    // How the tables were loaded, and their file form at that moment, so the
    // exit can tell whether they changed.
    SetupDataLoad setupDataLoad = SetupDataLoad::NotRead;
    QString setupDataAsLoaded;

    static constexpr uint32_t DefaultGrayInkColor = 12632256; // &HC0C0C0
};

} // namespace core
