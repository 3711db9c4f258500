/*
 * Builds the widgets of the rename dialog and registers the builder as the prefab for it. The
 * NicknamePanel component is added first, because the nodes write themselves into its references
 * and bind their clicks to its methods. After that the panel does the work: the builder only
 * decides what starts hidden and which event reaches which method.
 */
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/profile/ProfileViews.h"
#include "game/profile/nickname/NicknamePanel.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

// The suggested name is the label of the button itself, so the text that the player taps is the
// one that UseSuggestedNickname copies into the input. The row starts hidden and is shown by a
// duplicate refusal that brings a suggestion.
kit::Node Suggestion(NicknamePanel& dialog) {
    return kit::Row({
                        kit::Caption("key.nickname.suggestion"),
                        kit::TextButton()
                            .Named("Suggestion")
                            .Into(dialog.SuggestedNickname)
                            .OnClick(Bind(&dialog, &NicknamePanel::UseSuggestedNickname)),
                    })
        .Spacing(kit::step * 2)
        .Named("SuggestionRow")
        .Into(dialog.SuggestionRow)
        .Hidden();
}

void BuildNickname(GameObject& root) {
    auto& dialog = root.Add<NicknamePanel>();
    dialog.DefaultInputTextColor = kit::ink;
    dialog.ErrorInputTextColor = kit::danger;
    kit::Dialog(root,
                {
                    kit::Medallion("pencil"),
                    kit::Title("key.nickname.title"),
                    kit::Field("key.nickname.hint").Named("Input").Into(dialog.Input).Then([&dialog](GameObject& o) {
                        // The panel recolours the typed text on an error, so it needs the text
                        // component inside the field. That child may be inactive at this point,
                        // hence the search through inactive objects.
                        dialog.InputText = o.Find("Value", Search::IncludeInactive)->Get<Text>();
                    }),
                    kit::Body("key.ServiceException.Cause.NICKNAME_DUPLICATE")
                        .Inked(kit::danger)
                        .Named("DuplicateError")
                        .Into(dialog.DuplicateError)
                        .Hidden(),
                    kit::Body().Inked(kit::danger).Named("OtherError").Into(dialog.OtherError).Hidden(),
                    Suggestion(dialog),
                    kit::EqualRow({
                        kit::SecondaryButton("key.button.cancel.pure")
                            .Named("Cancel")
                            .OnBackKey()
                            .OnClick(Bind(&dialog, &NicknamePanel::Hide)),
                        kit::PrimaryButton("key.nickname.rename")
                            .Named("Rename")
                            .Into(dialog.RenameBtn)
                            .Into(dialog.RenameBtnText)
                            .OnClick(Bind(&dialog, &NicknamePanel::ChangeNickname)),
                    }),
                });
    // Must come after kit::Dialog, which fills dialog.Input.
    dialog.Input->onChanged.AddListener(Bind(&dialog, [&dialog](const std::string&) { dialog.OnInputValueChanged(); }));
}

} // namespace

void RegisterNicknameViews() {
    Prefabs::ui.NicknamePanel.Register(BuildNickname);
}

} // namespace KorvelithGo
