/*
 * Holds the look being edited and keeps the preview model, the selected row and the colour circle
 * in step with it. Initialize starts from a random figure and SetupAvatar from a packed one; both
 * build the model through ApplyGenderAndRace before any style is applied. A tap on a row or an
 * arrow ends in Roll, which changes one part of the look and redraws. Submit packs the look and
 * sends it, and only a successful save reaches the user's profile and the world.
 */
#include "game/world/avatar/AvatarPlayerSetup.h"

#include "game/profile/account/AccountPanelScreen.h"

#include "engine/ui/Box.h"
#include "engine/ui/Text.h"
#include "game/world/avatar/AvatarItemSetup.h"
#include "game/world/player/WorldPlayer.h"
#include "protocol/messages/FUserInfo.h"
#include "service/Services.h"
#include "service/auth/AuthController.h"
#include "service/telemetry/ClientTracking.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/creatures/Creatures.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"
#include "util/Rnd.h"

namespace KorvelithGo {
namespace {

// The order must follow the row constants, since UpdateColorCircle indexes this list with the
// selected row.
constexpr std::string_view rowKeys[AvatarPlayerSetup::rowCount] = {
    "avatar.row.gender", "avatar.row.race",     "avatar.row.skin",  "avatar.row.hair",     "avatar.row.eyes",
    "avatar.row.jacket", "avatar.row.trousers", "avatar.row.shoes", "avatar.row.backpack",
};

bool IsStyleRow(int row) {
    return row >= AvatarPlayerSetup::SkinIndex && row <= AvatarPlayerSetup::BackpackIndex;
}

} // namespace

AvatarItemSetup* AvatarPlayerSetup::Preview() const {
    // Looked up afresh on each call because a change of gender or race replaces the model, and the
    // new one has lists of its own.
    return _avatarRoot ? &AvatarItemSetup::Of(*_avatarRoot) : nullptr;
}

int AvatarPlayerSetup::RowSize(int row) const {
    const AvatarItemSetup* preview = Preview();
    // Rows count gender and race first, so the jacket, row 5, is style 3 of the model. Gender and
    // race give 0 here.
    return preview && IsStyleRow(row) ? preview->RowSize(row - SkinIndex) : 0;
}

// Replaces the model but does not dress it, so the caller must apply the styles afterwards. The
// old children are cleared first so that two figures never share the container.
void AvatarPlayerSetup::ApplyGenderAndRace(int gender, int race) {
    ClientTracking::AvatarPlayerGenderRace(gender, race).Fire();
    _look.gender = gender;
    _look.race = race;
    GameObjectEx::ClearChildren(*avatarsContainer);
    _avatarRoot =
        Creatures::InstantiateAvatarByType(FUserInfo::GetAvatarAppearType(gender, race), avatarsContainer.Get());
}

void AvatarPlayerSetup::UpdateStyle() {
    if (AvatarItemSetup* preview = Preview()) preview->UpdateStyle(_look.styles);
    UpdateColorCircle();
}

void AvatarPlayerSetup::GenerateRandom() {
    // The maximum with 1 keeps the range valid when there is no model or a list is empty. The
    // model must already be the right one, because the sizes are read from it.
    for (int style = 0; style < AvatarAppearance::styleCount; ++style)
        _look.styles[size_t(style)] = Rnd::NextInt(std::max(1, RowSize(SkinIndex + style)));
    UpdateStyle();
}

void AvatarPlayerSetup::UpdateColorCircle() {
    genderIcon->SetActive(false);
    // Before the first selection the row is -1, and the name is left as it is.
    if (_typeIdx >= 0 && _typeIdx < rowCount)
        rowName->SetText(LocalizationManager::GetLocalizedValue(rowKeys[_typeIdx]));
    Color circle = colors::white;
    if (_typeIdx == GenderIndex) {
        genderIcon->SetActive(true);
        const bool girl = _look.gender == 1;
        genderIcon->SetText(Text::Icon(girl ? "human-female" : "human-male"));
        genderIcon->SetColor(girl ? ColorGirl : ColorBoy);
    } else if (_typeIdx == RaceIndex) {
        genderIcon->SetActive(true);
        genderIcon->SetText(Text::Icon(_look.race != 0 ? "sword" : "auto-fix"));
        genderIcon->SetColor(colors::black);
    } else if (IsStyleRow(_typeIdx)) {
        if (const AvatarItemSetup* preview = Preview())
            circle = preview->Swatch(_typeIdx - SkinIndex, _look.styles[size_t(_typeIdx - SkinIndex)]);
    }
    colorCircle->SetColor(circle);
}

void AvatarPlayerSetup::SetTypeIdx(int typeIdx, bool roll) {
    // Set before rolling, because Roll redraws the circle for the selected row.
    _typeIdx = typeIdx;
    for (int row = 0; row < rowCount; ++row)
        buttons[size_t(row)]->SetActive(row == typeIdx);
    // A tap on a row both selects it and steps it one entry forward; the setup methods pass false
    // to select without changing the figure.
    if (roll) Roll(typeIdx, true);
    UpdateColorCircle();
}

void AvatarPlayerSetup::Roll(int typeIdx, bool right) {
    ClientTracking::AvatarPlayerRoll(typeIdx, right).Fire();
    if (typeIdx == GenderIndex) {
        // With two values the direction makes no difference, so both arrows flip gender, and
        // likewise race.
        ApplyGenderAndRace(_look.gender == 0 ? 1 : 0, _look.race);
    } else if (typeIdx == RaceIndex) {
        ApplyGenderAndRace(_look.gender, _look.race == 0 ? 1 : 0);
    } else if (IsStyleRow(typeIdx)) {
        int& index = _look.styles[size_t(typeIdx - SkinIndex)];
        index = AvatarAppearance::getNextIndex(index, RowSize(typeIdx), right);
    }
    // Needed after a flip as well: the fresh model has not yet been given the chosen styles.
    UpdateStyle();
}

void AvatarPlayerSetup::Initialize() {
    const int gender = Rnd::NextInt(2);
    const int race = Rnd::NextInt(2);
    ApplyGenderAndRace(gender, race);
    _look.styles = {};
    UpdateStyle();
    SetTypeIdx(GenderIndex, false);
    backButton->SetActive(false);
    redSubmitButton->SetActive(false);
    greenSubmitButton->SetActive(true);
    signInPanel->SetActive(true);
    GenerateRandom();
}

void AvatarPlayerSetup::SetupAvatar(int appearDetails) {
    // Kept so that Close can rebuild the figure as it was before the edits.
    _appearDetails = appearDetails;
    const AvatarAppearance saved = AvatarAppearance::Unpack(appearDetails);
    ApplyGenderAndRace(saved.gender, saved.race);
    if (AvatarItemSetup* preview = Preview())
        _look.styles = preview->UpdateStyle(appearDetails);
    else
        _look.styles = saved.styles;
    backButton->SetActive(true);
    redSubmitButton->SetActive(true);
    greenSubmitButton->SetActive(false);
    signInPanel->SetActive(false);
    SetTypeIdx(GenderIndex, false);
}

void AvatarPlayerSetup::Submit() {
    // Packed once and captured by value, so a roll made while the request is running does not
    // alter what OnSaved stores.
    const int appearance = _look.Pack();
    ClientTracking::AvatarPlayerSubmit(appearance).Fire();
    Services::player.SaveUserSettings(appearance)
        .OnSuccess(Bind(this, [this, appearance](const auto&) { OnSaved(appearance); }))
        .OnFail(FadeNotification::ShowError); // the editor stays, with the choices made
}

void AvatarPlayerSetup::OnSaved(int appearance) {
    UserProfile::userInfo->avatarAppearanceDetails = appearance;
    GameContext& context = *GameContext::i;
    // Decided before the world screen is shown, since showing it could change the answer. A new
    // player goes on to the world, while others return to the account screen.
    const bool newPlayer = !context.world || !context.world->IsLoaded();
    if (newPlayer) context.ShowWorldScreen(false);
    ShowAppearanceOnWorld(appearance);
    if (!newPlayer) ShowAccount();
}

void AvatarPlayerSetup::Close() {
    SetupAvatar(_appearDetails);
    ShowAccount();
}

void AvatarPlayerSetup::ShowAccount() {
    GameContext::i->ShowScreen(Prefabs::screens[ClientScreen::ACCOUNT],
                               [](GameObject& screen) { screen.Get<AccountPanelScreen>().Prepare(true); });
}

void AvatarPlayerSetup::StartSignIn() {
    if (AuthController::i)
        AuthController::i->SignOutSocial([] {
            // Tested again because this runs when the sign-out completes, and the controller may
            // be gone by then.
            if (AuthController::i) AuthController::i->ShowLoginScreen();
        });
}

void AvatarCustomizationScreen::Prepare() {
    setup->SetupAvatar(UserProfile::userInfo->avatarAppearanceDetails);
}

} // namespace KorvelithGo
