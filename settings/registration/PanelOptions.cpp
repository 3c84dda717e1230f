/*
 * Fills in the option sets with which the settings dialog and the set-up wizard each build their
 * size and inscription registration panels. Each factory starts from a default-constructed struct
 * and sets only what its window needs: object names, captions, frame titles and behaviour flags.
 * The same object name can point to different controls in the two windows: "Combo1" is the
 * dialog's suggestion box but the wizard's deletion box.
 */
#include "settings/registration/InscriptionRegistrationPanel.h"
#include "settings/registration/RegistrationTexts.h"
#include "settings/registration/SizeRegistrationPanel.h"

// The registration panels as the settings dialog and the set-up wizard show
// them, side by side so that their differences read at a glance.
namespace settings::registration {

// Tab 1 lists the templates' first 16 characters and starts the list over
// after a registration and on the kind-name question's Cancel.
SizeRegistrationPanelOptions SizeRegistrationPanelOptions::settingsDialog()
{
    // Of the flags, the dialog sets only refillsTemplatesAfterRegistration, and it gives no
    // templateFrameTitle.
    SizeRegistrationPanelOptions options;
    options.templateBoxName = "Combo4";
    options.widthWarningName = "Label25";
    options.doneLabelName = "Label12";
    options.registerButtonName = "Command7";
    options.cancelButtonName = "Command20";
    options.deleteButtonName = "Command8";
    options.templateLabel = QStringLiteral("ひな形(&B)");
    options.templateHeading = QStringLiteral("サイズ（　横×縦　）");
    options.sizeFrameTitle = QStringLiteral("短冊サイズ（単位：ミリメートル）(&L)");
    options.registerCaption = QStringLiteral("登　　　録(&I)");
    options.refillsTemplatesAfterRegistration = true;
    return options;
}

SizeRegistrationPanelOptions SizeRegistrationPanelOptions::setupWizard()
{
    // The wizard leaves refillsTemplatesAfterRegistration unset and sets the three flags the
    // dialog leaves alone.
    SizeRegistrationPanelOptions options;
    options.templateBoxName = "Combo1";
    options.widthWarningName = "Text1";
    options.doneLabelName = "Label6";
    options.registerButtonName = "Command5";
    options.cancelButtonName = "Command6";
    options.deleteButtonName = "Command7";
    options.templateLabel = QStringLiteral("ひな形(&C)");
    options.templateHeading = QStringLiteral("サイズ（　横×縦　）　　　　　　品　　番");
    options.templateFrameTitle = QStringLiteral("ひな形の選択");
    options.sizeFrameTitle = QStringLiteral("短冊サイズ（単位：ミリメートル）");
    options.registerCaption = QStringLiteral("登　　録(&I)");
    options.listsWholeTemplateTexts = true;
    options.keepsTemplateOnQuestionCancel = true;
    options.focusesTemplateOnCancel = true;
    return options;
}

InscriptionRegistrationPanelOptions InscriptionRegistrationPanelOptions::settingsDialog()
{
    // No label names are set, so namedLabel leaves both labels unnamed. registrationFrameTitle,
    // doneText and registrationBoxTip stay empty, giving a frame with no title, a blank done label
    // and no tooltip.
    InscriptionRegistrationPanelOptions options;
    options.suggestionBoxName = "Combo1";
    options.doneLabelName = "Label17";
    options.deletionBoxName = "Combo5";
    options.suggestionFace = QStringLiteral("ＭＳ Ｐゴシック");
    options.suggestionLabel = QStringLiteral("表書き(&M)");
    options.registerCaption = QStringLiteral("登　　　録(&I)");
    options.deletionFrameTitle = QStringLiteral("表書きの削除(&O)");
    // The hint goes under the buttons; the wizard gets no such label.
    options.showsHint = true;
    return options;
}

InscriptionRegistrationPanelOptions InscriptionRegistrationPanelOptions::setupWizard()
{
    // Only the wizard names the two labels and gives the registration frame a title.
    InscriptionRegistrationPanelOptions options;
    options.suggestionBoxName = "Combo2";
    options.doneLabelName = "Label16";
    options.deletionBoxName = "Combo1";
    options.suggestionLabelName = "Label2";
    options.registrationLabelName = "Label10";
    options.suggestionFace = QStringLiteral("ＭＳ ゴシック");
    options.suggestionLabel = QStringLiteral("表書き(&O)");
    options.registerCaption = QStringLiteral("登録(&I)");
    options.registrationFrameTitle = QStringLiteral("表書きの選択(&S)");
    options.deletionFrameTitle = QStringLiteral("表書きの削除(&D)");
    // The label starts with "登録完了"; the first registration replaces it with the text and suffix.
    options.doneText = RegisteredNotice;
    options.registrationBoxTip = QStringLiteral(
        "リストに登録する表書きがない場合は、このテキスト欄に直接入力します。（５文字以内）");
    // Turns on focus-out copying, trimming of picks, and the refocus on ｷｬﾝｾﾙ in the panel.
    options.copiesOnLeavingSuggestions = true;
    return options;
}

} // namespace settings::registration
