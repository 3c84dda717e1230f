/*
 * Reads the main window's controls into the plain values a job uses: entries for the layout, and
 * the print options for direct and editor prints. An option group becomes a size class by the
 * position of its checked option, and the placement comes from a fixed test order. Nothing here
 * changes the window.
 */
#include "main_window/dispatch/JobInputs.h"

#include "core/ProgramState.h"
#include "main_window/DropDownComboBox.h"
#include "main_window/MainWindowNamespace.h"
#include "main_window/NoshiMain.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <initializer_list>

namespace mainwindow {

namespace jobinputs {

namespace {

// The class of the chosen option of a group in the order "標準", "大きめ",
// "小さめ", "特大"; none when no option is chosen.
std::optional<SizeClass> chosenClass(std::initializer_list<const QRadioButton *> group)
{
    // Counting starts at Standard, so the checked option's position in the group is added to it;
    // e.g. the third option checked gives the value two past Standard.
    int sizeClass = static_cast<int>(SizeClass::Standard);
    for (const QRadioButton *option : group) {
        // The first checked option wins; with none checked the loop ends and the result is empty.
        if (option->isChecked())
            return static_cast<SizeClass>(sizeClass);
        ++sizeClass;
    }
    return std::nullopt;
}

// The options are tested left guide, right guide, tray centre, as the
// printer reads them.
page::StripPlacement placement(const NoshiMain &main)
{
    if (main.Option6->isChecked())
        return page::StripPlacement::GuideLeft;
    if (main.Option5->isChecked())
        return page::StripPlacement::GuideRight;
    if (main.Option4->isChecked())
        return page::StripPlacement::TrayCentre;
    return page::StripPlacement::None;
}

} // namespace

LayoutInputs mainWindowEntries(const NoshiMain &main)
{
    LayoutInputs inputs;
    inputs.inscription = main.Combo2->currentText();
    inputs.nameStyle = main.Combo3->currentText();
    inputs.fontName = main.Combo4->currentText();
    inputs.name = main.Text2->text();
    inputs.jointNameCount = main.Text3->text();
    // A heading with no option checked falls back to Standard, while the name's size class stays
    // empty.
    inputs.headingSizeClass = chosenClass({main.Option11, main.Option22, main.Option33, main.OptionOB})
                                  .value_or(SizeClass::Standard);
    inputs.nameSizeClass = chosenClass({main.Option1, main.Option2, main.Option3, main.OptionNB});
    inputs.headingBold = main.CheckOBold->isChecked();
    inputs.nameBold = main.CheckNBold->isChecked();
    return inputs;
}

page::PrintOptions printOptions(const NoshiMain &main)
{
    page::PrintOptions options;
    options.leaveDriverPaper = main.Check4->isChecked();
    options.tellPaperSize = main.Check3->isChecked();
    options.placement = placement(main);
    return options;
}

page::EditorPrintOptions editorPrintOptions(const NoshiMain &main)
{
    // Starts from the same options a direct print reads and adds the copies box text as typed,
    // without parsing it.
    page::EditorPrintOptions options{printOptions(main)};
    options.mainCopiesText = main.Text1->text();
    return options;
}

} // namespace jobinputs

} // namespace mainwindow
