/*
 * Builds wizard page 4 around the shared inscription-registration panel, configured by
 * panelOptions and placed in the frame's body. After the panel's deletion list is filled, the hint
 * note is added to Picture1, and then the suggestion box is filled.
 */
#include "settings/wizard/frmSetupWiz3.h"

#include "settings/registration/InscriptionRegistrationPanel.h"
#include "settings/wizard/HeadingBand.h"

#include <QVBoxLayout>

namespace settings {

namespace {

// Sets the panel's control names, captions, suggestion font and tooltip; the tooltip states the
// five-character limit of a typed inscription.
registration::InscriptionRegistrationPanelOptions panelOptions()
{
    registration::InscriptionRegistrationPanelOptions options;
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
    options.doneText = QStringLiteral("登録完了");
    options.registrationBoxTip = QStringLiteral(
        "リストに登録する表書きがない場合は、このテキスト欄に直接入力します。（５文字以内）");
    // Unlike the settings above, this flag changes behaviour: the copy made on leaving the
    // suggestion box.
    options.copiesOnLeavingSuggestions = true;
    return options;
}

} // namespace

frmSetupWiz3::frmSetupWiz3(settings::WizardServices services)
    : WizardPageFrame(std::move(services), settings::WizardPage::Inscriptions)
{
    const WizardServices &wizard = this->services();
    m_panel = new registration::InscriptionRegistrationPanel(wizard.state, wizard.messages, wizard.mainWindow,
                                                             panelOptions(), body());
    auto *column = new QVBoxLayout(body());
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_panel);
    column->addStretch(1);
    m_panel->fillDeletionList();
    Picture1->addNote(HintNote);
    m_panel->fillSuggestionBox();
}

} // namespace settings
