/*
 * Maps the main window's settings record and the program state to keys of one settings section and
 * back. SettingsSection passes every get and save to the store under the application name and the
 * section "Settings". The load helpers read each key with a default and assign it only when it
 * converts; the save helpers write values as text, then sync once. Loading runs in three stages:
 * the printer offsets need the operating-system family in state.os, and the size classes read the
 * choices the first stage filled in. Saving also updates the record's size-class choices.
 */
#include "core/MainSettings.h"

#include "core/MainWindowSettings.h"
#include "core/ProgramState.h"
#include "core/SettingsValues.h"
#include "platform/base/SettingsStore.h"

using platform::SettingsStore;

namespace core {

// The store is held by reference, so it must outlive the section.
SettingsSection::SettingsSection(SettingsStore &store, QString appName)
    : m_store(store)
    , m_appName(std::move(appName))
{
}

QString SettingsSection::defaultAppName()
{
    return ProgramState::ApplicationTitle;
}

QString SettingsSection::get(const QString &key, const QString &defaultValue) const
{
    // A key missing from the store gives defaultValue, which load() then converts exactly like a
    // stored text.
    return m_store.getSetting(m_appName, Section, key, defaultValue);
}

void SettingsSection::save(const QString &key, const QString &value)
{
    m_store.saveSetting(m_appName, Section, key, value);
}

bool SettingsSection::sync()
{
    // Earlier saves only reach the store. A write failure shows up here, and saveMainSettings
    // returns this result.
    return m_store.sync();
}

QString SettingsSection::failure() const
{
    return m_store.failure();
}

namespace {

// Reads one key and assigns its converted value; a value that does not
// convert leaves the target alone.
template <typename Read, typename Assign>
void load(const SettingsSection &settings, const char *key, const QString &defaultValue, Read read,
          Assign assign)
{
    // Assign runs only when read yields a value, so a refused text leaves the window record or
    // state with what it held before.
    if (const auto value = read(settings.get(QLatin1String(key), defaultValue)))
        assign(*value);
}

std::optional<QString> readText(const QString &text)
{
    // Never refuses, so a text key always overwrites its target, even with an empty stored text.
    return text;
}

std::optional<int> readWindowState(const QString &text)
{
    const std::optional<int16_t> value = SettingsValues::readInteger(text);
    // Only 0 (Normal), 1 (Minimised) and 2 (Maximised) pass. A stored "5" converts as an integer
    // but is refused, and windowState keeps its value.
    if (value && *value >= MainWindowSettings::Normal && *value <= MainWindowSettings::Maximised)
        return *value;
    return std::nullopt;
}

void loadWindow(const SettingsSection &s, MainWindowSettings &w)
{
    load(s, "MainLeft", "0", SettingsValues::readNumber, [&](double v) { w.mainLeft = v; });
    load(s, "MainTop", "0", SettingsValues::readNumber, [&](double v) { w.mainTop = v; });
    load(s, "WindowState", "0", readWindowState, [&](int v) { w.windowState = v; });
    load(s, "Font", "ＭＳ 明朝", readText, [&](const QString &v) { w.fontName = v; });
}

void loadFoldersAndSizeClasses(const SettingsSection &s, MainWindowSettings &w, ProgramState &state)
{
    // An empty stored colour counts as missing.
    const QString grayInk = s.get(QStringLiteral("rtfColor"), {});
    if (grayInk.isEmpty())
        state.grayInkColor = ProgramState::DefaultGrayInkColor;
    else if (const auto color = SettingsValues::readColor(grayInk))
        state.grayInkColor = *color;
    // The key is spelled "FileParth" here and in saveValues alike; renaming one side would lose
    // the stored folder.
    load(s, "FileParth", {}, readText, [&](const QString &v) { state.vozovevFileFolder = v; });
    load(s, "PictureFile", {}, readText, [&](const QString &v) { w.previewPictureFile = v; });
    // The default "1" covers only a missing key; a stored empty text is turned into "1" by
    // applyEmptyTextRules.
    load(s, "NFontSize", "1", readText, [&](const QString &v) { w.nameSizeChoice = v; });
    load(s, "OFontSize", "1", readText, [&](const QString &v) { w.headingSizeChoice = v; });
}

void loadPlacementAndPassThrough(const SettingsSection &s, MainWindowSettings &w)
{
    // Order matters because a true option clears the other two. Example: Toffset4 stored "True"
    // selects trayCentre, but a missing Toffset5 takes its default "True" and then selects
    // guideRight, clearing trayCentre.
    load(s, "Toffset4", "False", SettingsValues::readBoolean,
         [&](bool v) { w.setPlacementOption(MainWindowSettings::Placement::TrayCentre, v); });
    load(s, "Toffset5", "True", SettingsValues::readBoolean,
         [&](bool v) { w.setPlacementOption(MainWindowSettings::Placement::GuideRight, v); });
    load(s, "Toffset6", "False", SettingsValues::readBoolean,
         [&](bool v) { w.setPlacementOption(MainWindowSettings::Placement::GuideLeft, v); });
    // Read as plain text and written back by saveOptionsAndPrinter without any other use.
    load(s, "Set7", "True", readText, [&](const QString &v) { w.keptCompanyPrintA = v; });
    load(s, "Set8", "False", readText, [&](const QString &v) { w.keptCompanyPrintB = v; });
}

void loadPrinterAndCompanyNames(const SettingsSection &s, ProgramState &state)
{
    // Goes into state.savedPrinterName, while the save writes the window's currentPrinterName
    // under the same key.
    load(s, "PrinterName", {}, readText, [&](const QString &v) { state.savedPrinterName = v; });
    load(s, "CoNameA", {}, readText, [&](const QString &v) { state.celebrationCompanyNameFile = v; });
    load(s, "CoNameB", {}, readText, [&](const QString &v) { state.condolenceCompanyNameFile = v; });
    load(s, "CoPrintSetA", "True", SettingsValues::readBoolean, [&](bool v) { state.companyPrintSetA = v; });
    load(s, "CoPrintSetB", "True", SettingsValues::readBoolean, [&](bool v) { state.companyPrintSetB = v; });
    load(s, "WebSiteBase", {}, readText, [&](const QString &v) { state.webSiteBase = v; });
}

void loadCheckBoxes(const SettingsSection &s, MainWindowSettings &w)
{
    load(s, "CoPrint", "0", readText, [&](const QString &v) { w.coPrint = v; });
    // Both go through setters that clear each other. If both are stored checked, PrintUnset is
    // read second and wins: tellPaperSize ends false and leaveDriverPaper true.
    load(s, "Printset", "0", SettingsValues::readCheckValue, [&](bool v) { w.setTellPaperSize(v); });
    load(s, "PrintUnset", "0", SettingsValues::readCheckValue, [&](bool v) { w.setLeaveDriverPaper(v); });
    load(s, "OBold", "0", SettingsValues::readCheckValue, [&](bool v) { w.headingBold = v; });
    load(s, "NBold", "0", SettingsValues::readCheckValue, [&](bool v) { w.nameBold = v; });
}

// An empty stored text stands for the default.
void applyEmptyTextRules(MainWindowSettings &w)
{
    if (w.nameSizeChoice.isEmpty())
        w.nameSizeChoice = QStringLiteral("1");
    if (w.headingSizeChoice.isEmpty())
        w.headingSizeChoice = QStringLiteral("1");
}

// The selected option's class, or the choice as it was when none is selected.
QString sizeChoiceFrom(int selectedClass, const QString &previous)
{
    // Example: class 3 gives "3", while class 0 (no option selected) keeps the previous choice,
    // say "2".
    return selectedClass >= 1 && selectedClass <= 4 ? QString::number(selectedClass) : previous;
}

void saveWindowPlace(SettingsSection &s, const MainWindowSettings &w)
{
    // While minimised, none of the five keys is written, so the place and state stored before
    // remain for the next start.
    if (w.windowState == MainWindowSettings::Minimised)
        return;
    s.save(QStringLiteral("MainLeft"), SettingsValues::writeNumber(w.mainLeft));
    s.save(QStringLiteral("MainTop"), SettingsValues::writeNumber(w.mainTop));
    s.save(QStringLiteral("MainWidth"), SettingsValues::writeNumber(w.mainWidth));
    s.save(QStringLiteral("MainHeight"), SettingsValues::writeNumber(w.mainHeight));
    s.save(QStringLiteral("WindowState"), QString::number(w.windowState));
}

void saveValues(SettingsSection &s, const MainWindowSettings &w, const ProgramState &state)
{
    s.save(QStringLiteral("Font"), w.fontName);
    s.save(QStringLiteral("rtfColor"), SettingsValues::writeColor(state.grayInkColor));
    // The offsets are written from the program state as whole millimetres; the load reads them
    // back with readInteger.
    s.save(QStringLiteral("PrOffsetX"), QString::number(state.printerOffsetXMm));
    s.save(QStringLiteral("PrOffsetY"), QString::number(state.printerOffsetYMm));
    s.save(QStringLiteral("FileParth"), state.vozovevFileFolder);
    s.save(QStringLiteral("PictureFile"), w.previewPictureFile);
}

void saveSizeClasses(SettingsSection &s, MainWindowSettings &w)
{
    // The record's choice is updated as well as written, which is why the window record is not
    // const here.
    w.nameSizeChoice = sizeChoiceFrom(w.nameSizeClass, w.nameSizeChoice);
    s.save(QStringLiteral("NFontSize"), w.nameSizeChoice);
    w.headingSizeChoice = sizeChoiceFrom(w.headingSizeClass, w.headingSizeChoice);
    s.save(QStringLiteral("OFontSize"), w.headingSizeChoice);
}

void saveOptionsAndPrinter(SettingsSection &s, const MainWindowSettings &w, const ProgramState &state)
{
    s.save(QStringLiteral("Toffset4"), SettingsValues::writeBoolean(w.trayCentre));
    s.save(QStringLiteral("Toffset5"), SettingsValues::writeBoolean(w.guideRight));
    s.save(QStringLiteral("Toffset6"), SettingsValues::writeBoolean(w.guideLeft));
    s.save(QStringLiteral("Set7"), w.keptCompanyPrintA);
    s.save(QStringLiteral("Set8"), w.keptCompanyPrintB);
    s.save(QStringLiteral("PrinterName"), w.currentPrinterName);
    s.save(QStringLiteral("CoNameA"), state.celebrationCompanyNameFile);
    s.save(QStringLiteral("CoNameB"), state.condolenceCompanyNameFile);
    s.save(QStringLiteral("CoPrintSetA"), SettingsValues::writeBoolean(state.companyPrintSetA));
    s.save(QStringLiteral("CoPrintSetB"), SettingsValues::writeBoolean(state.companyPrintSetB));
    s.save(QStringLiteral("WebSiteBase"), state.webSiteBase);
    s.save(QStringLiteral("CoPrint"), w.coPrint);
    s.save(QStringLiteral("Printset"), SettingsValues::writeCheckValue(w.tellPaperSize));
    s.save(QStringLiteral("PrintUnset"), SettingsValues::writeCheckValue(w.leaveDriverPaper));
    s.save(QStringLiteral("OBold"), SettingsValues::writeCheckValue(w.headingBold));
    s.save(QStringLiteral("NBold"), SettingsValues::writeCheckValue(w.nameBold));
}

} // namespace

// applyEmptyTextRules runs last so it sees the choices just loaded from the store.
void loadSettingsFirstPart(const SettingsSection &settings, MainWindowSettings &window, ProgramState &state)
{
    loadWindow(settings, window);
    loadFoldersAndSizeClasses(settings, window, state);
    loadPlacementAndPassThrough(settings, window);
    loadPrinterAndCompanyNames(settings, state);
    loadCheckBoxes(settings, window);
    applyEmptyTextRules(window);
}

void loadSettingsPrinterOffsets(const SettingsSection &settings, ProgramState &state)
{
    // A stored offset that does not convert leaves the family's default.
    const int16_t defaultX = state.os.isNt() ? 5 : 0;
    // Set before load because load assigns nothing for a refused text; without it, X would keep
    // whatever value it held before.
    state.printerOffsetXMm = defaultX;
    load(settings, "PrOffsetX", QString::number(defaultX), SettingsValues::readInteger,
         [&](int16_t v) { state.printerOffsetXMm = v; });
    load(settings, "PrOffsetY", "0", SettingsValues::readInteger,
         [&](int16_t v) { state.printerOffsetYMm = v; });
}

void loadSettingsSizeClasses(MainWindowSettings &window)
{
    // A choice readSizeClass refuses leaves the class as it was, by default 0 for the name and 1
    // for the heading.
    if (const auto nameClass = SettingsValues::readSizeClass(window.nameSizeChoice))
        window.nameSizeClass = *nameClass;
    if (const auto headingClass = SettingsValues::readSizeClass(window.headingSizeChoice))
        window.headingSizeClass = *headingClass;
}

void loadSettings(const SettingsSection &settings, MainWindowSettings &window, ProgramState &state)
{
    loadSettingsFirstPart(settings, window, state);
    // Must follow the first part and come after state.os is decided, since the default X depends
    // on the family.
    loadSettingsPrinterOffsets(settings, state);
    loadSettingsSizeClasses(window);
}

bool saveMainSettings(SettingsSection &settings, MainWindowSettings &window, const ProgramState &state)
{
    // Returns before any save, so no key in the store changes.
    if (window.fontName.isEmpty())
        return false;
    saveWindowPlace(settings, window);
    saveValues(settings, window, state);
    saveSizeClasses(settings, window);
    saveOptionsAndPrinter(settings, window, state);
    return settings.sync();
}

} // namespace core
