/*
 * Tests how loadSettings turns the stored main-window keys into MainWindowSettings and
 * ProgramState, and how saveMainSettings writes them back. Each test works on its own
 * SettingsStore in a temporary folder. It writes raw key texts, loads them, and compares
 * everything through loaded(), which renders each field as text. The tests cover defaults on an
 * empty store for both OS families, an unchanged round trip, grey ink in decimal BGR, a per-key
 * fallback to the default when a stored text does not convert, the resolution of contradictory
 * states, and the cases in which a save writes nothing.
 */
#include "core/ColorValue.h"
#include "core/MainSettings.h"
#include "core/MainWindowSettings.h"
#include "core/ProgramState.h"
#include "platform/base/SettingsStore.h"

#include <QMap>
#include <QTemporaryDir>

#include "QtPrinters.h"

#include <gtest/gtest.h>

using platform::OsInfo;
using platform::SettingsStore;

using namespace core;

namespace {

using Values = QMap<QString, QString>;

// What each key ended up in after a load, in the key's own text form.
Values loaded(const MainWindowSettings &w, const ProgramState &s)
{
    // Booleans are rendered as "1" or "0", so a stored "True" or "False" appears as "1" or "0" in
    // the loaded form.
    const auto b = [](bool v) { return QString(v ? "1" : "0"); };
    return {
        {"MainLeft", QString::number(w.mainLeft)},
        {"MainTop", QString::number(w.mainTop)},
        {"WindowState", QString::number(w.windowState)},
        {"Font", w.fontName},
        {"rtfColor", QString::number(s.grayInkColor)},
        {"FileParth", s.vozovevFileFolder},
        {"PictureFile", w.previewPictureFile},
        {"NFontSize", w.nameSizeChoice + "/" + QString::number(w.nameSizeClass)},
        {"OFontSize", w.headingSizeChoice + "/" + QString::number(w.headingSizeClass)},
        {"Toffset4", b(w.trayCentre)},
        {"Toffset5", b(w.guideRight)},
        {"Toffset6", b(w.guideLeft)},
        {"Set7", w.keptCompanyPrintA},
        {"Set8", w.keptCompanyPrintB},
        {"PrinterName", s.savedPrinterName},
        {"CoNameA", s.celebrationCompanyNameFile},
        {"CoNameB", s.condolenceCompanyNameFile},
        {"CoPrintSetA", b(s.companyPrintSetA)},
        {"CoPrintSetB", b(s.companyPrintSetB)},
        {"CoPrint", w.coPrint},
        {"Printset", b(w.tellPaperSize)},
        {"PrintUnset", b(w.leaveDriverPaper)},
        {"OBold", b(w.headingBold)},
        {"NBold", b(w.nameBold)},
        {"PrOffsetX", QString::number(s.printerOffsetXMm)},
        {"PrOffsetY", QString::number(s.printerOffsetYMm)},
        {"WebSiteBase", s.webSiteBase},
    };
}

class Settings : public ::testing::Test
{
protected:
    void store(const Values &values)
    {
        SettingsSection section(m_store);
        for (auto it = values.begin(); it != values.end(); ++it)
            section.save(it.key(), it.value());
        section.sync();
    }

    // The OS is set on the state before loading because the default for PrOffsetX depends on it: 5
    // for nt and 0 for win9x.
    Values load(const OsInfo &os = OsInfo::nt())
    {
        ProgramState state;
        state.os = os;
        MainWindowSettings window;
        loadSettings(SettingsSection(m_store), window, state);
        return loaded(window, state);
    }

    // The members are declared in this order so that m_dir exists before m_store is constructed on
    // its path.
    QTemporaryDir m_dir;
    SettingsStore m_store{m_dir.path()};
};

// Valid values, none of them a default.
const Values Stored = {
    {"MainLeft", "1200.5"}, {"MainTop", "-300"}, {"WindowState", "2"}, {"Font", "ＭＳ ゴシック"},
    {"rtfColor", "255"}, {"FileParth", "/home/u/名書き"}, {"PictureFile", "/home/u/bg.png"},
    {"NFontSize", "3"}, {"OFontSize", "4"}, {"Toffset4", "False"}, {"Toffset5", "False"},
    {"Toffset6", "True"}, {"Set7", "False"}, {"Set8", "True"}, {"PrinterName", "PDF"},
    {"CoNameA", "/home/u/祝.nd2"}, {"CoNameB", "/home/u/仏.nd2"}, {"CoPrintSetA", "False"},
    {"CoPrintSetB", "False"}, {"CoPrint", "1"}, {"Printset", "1"}, {"PrintUnset", "0"},
    {"OBold", "1"}, {"NBold", "1"}, {"PrOffsetX", "-7"}, {"PrOffsetY", "12"},
    {"WebSiteBase", "https://support.example"},
};

} // namespace

TEST_F(Settings, FirstRunGivesTheDefaultsOfEitherSystemFamily)
{
    // The value 12632256 is 0xC0C0C0, the ProgramState grey. Toffset5, Set7 and both CoPrintSet
    // keys default to on.
    Values expected = {
        {"MainLeft", "0"}, {"MainTop", "0"}, {"WindowState", "0"}, {"Font", "ＭＳ 明朝"},
        {"rtfColor", "12632256"}, {"FileParth", ""}, {"PictureFile", ""}, {"NFontSize", "1/1"},
        {"OFontSize", "1/1"}, {"Toffset4", "0"}, {"Toffset5", "1"}, {"Toffset6", "0"},
        {"Set7", "True"}, {"Set8", "False"}, {"PrinterName", ""}, {"CoNameA", ""}, {"CoNameB", ""},
        {"CoPrintSetA", "1"}, {"CoPrintSetB", "1"}, {"CoPrint", "0"}, {"Printset", "0"},
        {"PrintUnset", "0"}, {"OBold", "0"}, {"NBold", "0"}, {"PrOffsetX", "5"}, {"PrOffsetY", "0"},
        {"WebSiteBase", ""},
    };
    EXPECT_EQ(load(OsInfo::nt()), expected);
    expected["PrOffsetX"] = "0";
    EXPECT_EQ(load(OsInfo::win9x()), expected);
}

TEST_F(Settings, StoredValuesAreLoadedAndSavedBackUnchanged)
{
    store(Stored);
    const Values values = load();
    // MainLeft keeps its fractional text "1200.5" rather than being rounded.
    EXPECT_EQ(values["MainLeft"], "1200.5");
    EXPECT_EQ(values["NFontSize"], "3/3");
    EXPECT_EQ(values["OFontSize"], "4/4");
    EXPECT_EQ(values["Toffset6"], "1");
    EXPECT_EQ(values["PrOffsetX"], "-7");

    ProgramState state;
    MainWindowSettings window;
    loadSettings(SettingsSection(m_store), window, state);
    QTemporaryDir other;
    SettingsStore copy(other.path());
    SettingsSection target(copy);
    // The width and height are not among the stored keys, so they are set here. MainWidth is then
    // checked separately as "12000".
    window.currentPrinterName = "PDF";
    window.mainWidth = 12000;
    window.mainHeight = 8000;
    ASSERT_TRUE(saveMainSettings(target, window, state));
    for (auto it = Stored.begin(); it != Stored.end(); ++it)
        EXPECT_EQ(target.get(it.key(), "missing"), it.value()) << it.key().toStdString();
    EXPECT_EQ(target.get("MainWidth", {}), "12000");
}

TEST_F(Settings, GreyInkIsStoredAsDecimalBgr)
{
    store({{"rtfColor", "255"}});
    ProgramState state;
    MainWindowSettings window;
    loadSettings(SettingsSection(m_store), window, state);
    // A stored 255 is read as BGR, so the low byte becomes red.
    EXPECT_EQ(ColorValue::toQRgb(state.grayInkColor), qRgb(255, 0, 0));

    state.grayInkColor = ColorValue::fromQRgb(qRgb(0x12, 0x34, 0x56));
    SettingsSection section(m_store);
    ASSERT_TRUE(saveMainSettings(section, window, state));
    // Red 0x12, green 0x34 and blue 0x56 are saved as 0x563412, which is 5649426 in decimal.
    EXPECT_EQ(section.get("rtfColor", {}), QString::number(0x563412));

    ProgramState reread;
    loadSettings(SettingsSection(m_store), window, reread);
    EXPECT_EQ(ColorValue::toQRgb(reread.grayInkColor), qRgb(0x12, 0x34, 0x56));

    // An empty text does not convert, so the grey falls back to 12632256.
    store({{"rtfColor", ""}});
    EXPECT_EQ(load()["rtfColor"], "12632256");
}

TEST_F(Settings, AValueThatDoesNotConvertSkipsOnlyItsOwnAssignment)
{
    // The expected result for every key that was not spoiled is the loaded form of Stored.
    const Values good = [this] {
        store(Stored);
        return load();
    }();
    // The fallback for each spoiled key is what an empty store loads under the default OS, nt.
    const Values defaults = [] {
        QTemporaryDir empty;
        SettingsStore none(empty.path());
        ProgramState state;
        MainWindowSettings window;
        loadSettings(SettingsSection(none), window, state);
        return loaded(window, state);
    }();
    const struct
    {
        const char *key;
        const char *text;
    } bad[] = {
        {"MainLeft", "left"}, {"WindowState", "5"},   {"rtfColor", "grey"},   {"Toffset4", "maybe"},
        {"CoPrintSetB", "ja"}, {"Printset", "2"},      {"NBold", "x"},        {"PrOffsetX", "five"},
        {"PrOffsetY", "40000"}, {"rtfColor", "-1"},
    };
    for (const auto &c : bad) {
        SCOPED_TRACE(c.key);
        // Stored is written first and then one key is overwritten, so each case differs from good
        // in that key alone.
        store(Stored);
        store({{c.key, c.text}});
        Values expected = good;
        expected[c.key] = defaults[c.key];
        EXPECT_EQ(load(), expected);
    }
}

TEST_F(Settings, OddStoredStatesResolveAsTheControlsDo)
{
    // Both printer boxes checked: the later one wins.
    store({{"Printset", "1"}, {"PrintUnset", "1"}});
    Values values = load();
    EXPECT_EQ(values["Printset"], "0");
    EXPECT_EQ(values["PrintUnset"], "1");

    // A size class outside 1..4 selects nothing: the name group stays
    // without a choice, the heading keeps "標準"; the stored text survives a save.
    store({{"NFontSize", "7"}, {"OFontSize", "大"}, {"Set7", "yes"}});
    values = load();
    EXPECT_EQ(values["NFontSize"], "7/0");
    EXPECT_EQ(values["OFontSize"], "大/1");

    ProgramState state;
    MainWindowSettings window;
    loadSettings(SettingsSection(m_store), window, state);
    SettingsSection section(m_store);
    ASSERT_TRUE(saveMainSettings(section, window, state));
    // On save, the name group writes back its kept text "7", the heading writes its class "1"
    // instead of "大", and Set7 keeps its non-boolean text "yes".
    EXPECT_EQ(section.get("NFontSize", {}), "7");
    EXPECT_EQ(section.get("OFontSize", {}), "1");
    EXPECT_EQ(section.get("Set7", {}), "yes");
}

TEST_F(Settings, SaveRulesForAnEmptyFontAndAMinimisedWindow)
{
    store(Stored);
    ProgramState state;
    MainWindowSettings window;
    loadSettings(SettingsSection(m_store), window, state);
    SettingsSection section(m_store);

    window.fontName.clear();
    window.nameBold = false;
    // With an empty font name the save returns false and writes nothing. Font and NBold keep their
    // earlier values even though nameBold was changed.
    EXPECT_FALSE(saveMainSettings(section, window, state));
    EXPECT_EQ(section.get("Font", {}), "ＭＳ ゴシック");
    EXPECT_EQ(section.get("NBold", {}), "1");

    window.fontName = "ＭＳ 明朝";
    window.windowState = MainWindowSettings::Minimised;
    window.mainLeft = 99;
    ASSERT_TRUE(saveMainSettings(section, window, state));
    EXPECT_EQ(section.get("Font", {}), "ＭＳ 明朝");
    EXPECT_EQ(section.get("NBold", {}), "0");
    // For a minimised window the save keeps the earlier MainLeft and WindowState and writes no
    // MainWidth, yet it still saves the font and boldness.
    EXPECT_EQ(section.get("MainLeft", {}), "1200.5");
    EXPECT_EQ(section.get("WindowState", {}), "2");
    EXPECT_EQ(section.get("MainWidth", "none"), "none");
}
