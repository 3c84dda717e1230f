#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace platform {
class MessageBoxes;
} // namespace platform

namespace core {
class PaperKindCatalogue;
class RegisteredSizeTable;
} // namespace core

namespace settings {

// The print-position tab's arithmetic and its register command, apart from
// the controls: the read-outs in millimetres, the style list, the spinners'
// ends and the four cases of storing corrections.
class PrintPositionRules
{
public:
    // The three correction rows: sideways (a filler line, 1.41 mm, positive to
    // the left), heading and name downward (a blank, 1.75 mm, positive down).
    enum class ShiftRow { Sideways, Heading, Name };

    // What a row's read-out shows for its box's text, e.g. "左へ4.23㎜移動" or
    // "標準"; nothing when the text is empty or no number (the read-out then
    // keeps what it showed).
    static std::optional<QString> shiftReadOut(ShiftRow row, const QString &text);

    static inline const QString AllSizesEntry = QStringLiteral("全ての短冊サイズ");
    static inline const QString AllStylesEntry = QStringLiteral("全ての名書きスタイル");
    // The refusal when the chosen size is not registered.
    static const QString SizeNotFound;

    // The style list: every style first, then the three name styles.
    static QStringList styleListEntries();

    // What the style box's text names: AllStyles, a name style 0..2, or nothing
    // when the text is empty or none of the list's entries.
    static constexpr int AllStyles = -1;
    static std::optional<int> styleOfText(const QString &text);

    // The up-arrow ends of the two downward spinners once a size is chosen:
    // minus the limits of the size's paper kind, 0 when the text names no
    // registered size or its kind is not in the catalogue.
    struct DownShiftEnds
    {
        int heading = 0;
        int name = 0;

        friend bool operator==(const DownShiftEnds &, const DownShiftEnds &) = default;
    };
    static DownShiftEnds downShiftEnds(const core::RegisteredSizeTable &sizes, const core::PaperKindCatalogue &catalogue,
                                       const QString &sizeText);

    // The texts of the three input boxes.
    struct ShiftBoxes
    {
        QString sideways;
        QString heading;
        QString name;

        friend bool operator==(const ShiftBoxes &, const ShiftBoxes &) = default;
    };

    enum class RegisterResult {
        Stored,   // the corrections are in the table
        Refused,  // a check failed and said so; nothing stored
        Declined, // the user answered No; nothing stored
    };

    // "登　　録(&I)": checks the choices and the boxes, asks where the change
    // reaches further than one size and style, and stores the boxes, rounded
    // half to even, into every size and style the two boxes name. Empty boxes
    // among filled ones count as 0 and are set to "0" in boxes; three empty
    // boxes are refused, so a second press cannot wipe what was just stored.
    static RegisterResult registerShifts(core::RegisteredSizeTable &sizes, const QString &sizeText,
                                         const QString &styleText, ShiftBoxes &boxes, platform::MessageBoxes &messages,
                                         QWidget *owner = nullptr);

    PrintPositionRules() = delete;
};

} // namespace settings
