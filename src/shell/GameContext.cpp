/*
 * Runs the session on two maps from asset path to object, one for screens and one for panels.
 * Switching screens walks the first map, hiding or discarding the others, and then shows or makes
 * the wanted one; a fade merely runs that same switch as its callback. Callbacks that must not
 * outlive the account are bound to the session object, which ClearContext replaces. OnCreate has
 * to run before the audio getters or the static instance are used.
 */
#include "shell/GameContext.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "phone/BackCamera.h"
#include "phone/Gyroscope.h"
#include "protocol/messages/FUserInfo.h"
#include "service/Identifiers.h"
#include "service/auth/AuthController.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/AudioController.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/LoadingScreen.h"
#include "shell/boot/SceneFade.h"
#include "shell/creatures/Creatures.h"
#include "shell/dialogs/DialogBehaviour.h"
#include "shell/dialogs/LoginController.h"
#include "shell/dialogs/TextInputDialog.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/EnergySaver.h"
#include "state/SessionReset.h"

namespace KorvelithGo {
namespace {

/// Switched off at once, so that it neither runs nor shows beside its successor for the rest of the frame.
void Discard(GameObject& object) {
    object.Destroy();
    object.SetActive(false);
}

// A ScreenBehavior is told of the change and handles it itself; a plain object is just switched on
// or off.
void SetShown(GameObject& screen, bool shown) {
    if (auto* behavior = screen.TryGet<ScreenBehavior>())
        behavior->SetActiveState(shown);
    else
        screen.SetActive(shown);
}

// A screen without a ScreenBehavior is never destroyable, so it is hidden and kept.
bool IsDestroyable(const GameObject& screen) {
    const auto* behavior = screen.TryGet<ScreenBehavior>();
    return behavior && behavior->IsDestroyable();
}

} // namespace

GameContext::GameContext() : _session(std::make_unique<Tracked>()) {}

// Defined here, where AudioController is a complete type, as its unique_ptr needs for deletion.
GameContext::~GameContext() = default;

void GameContext::OnCreate() {
    _audio = std::make_unique<AudioController>();
    creaturesInit = Object().Add<CreaturesInitializer>();
    // Set before the identifiers are asked for and the indicator is made, so that code run by
    // either can already reach the context.
    i = this;
    Identifiers::Initialize(Bind(this, [this] {
        // Attached before the event is raised, since listeners count on finding it.
        auth = Object().Add<AuthController>();
        onIdentifiersKnown.Invoke();
    }));
    LoadingIndicator.Instantiate(globalCanvas.Get());
}

IAudioController& GameContext::audioController() const {
    return *_audio;
}

IAudioPlayer& GameContext::audioPlayer() const {
    return *_audio;
}

IMusicPlayer& GameContext::musicPlayer() const {
    return *_audio;
}

std::shared_ptr<phone::CameraPicture> GameContext::WebCamTexture() {
    // Never released, so that no texture outlives the graphics device at exit.
    static auto& kept = *new std::shared_ptr<phone::CameraPicture>();
    if (kept) return kept;
    if (!phone::Get<phone::Gyroscope>().IsPresent()) return nullptr;
    kept = phone::Get<phone::BackCamera>().Open(Vec2i(engine::Screen::Size()));
    return kept;
}

void GameContext::OnFrame() {
    if (EnergySaver::i) EnergySaver::i->UpdateLockScreen();
    if (Input::WentDown(Key::F7)) onDeveloperKey.Invoke();
}

GameObject& GameContext::ShowScreen(GameObjectAsset asset) {
    // Over a copy, since a screen's hooks may switch screens themselves.
    for (const auto& [path, screen] : ObjectsByPath(_screens)) {
        // An object that is gone or about to go loses its entry, even under the wanted path, so
        // that the lookup below misses and a new one is made.
        if (!screen || screen->IsDoomed()) {
            _screens.erase(path);
        } else if (path != asset.path && IsDestroyable(*screen)) {
            // The entry goes first, so that hooks run by the discarding no longer find this
            // screen.
            _screens.erase(path);
            Discard(*screen);
        } else if (path != asset.path) {
            SetShown(*screen, false);
        }
    }
    if (GameObject* kept = FindScreen(asset)) {
        SetShown(*kept, true);
        return *kept;
    }
    GameObject& made = asset.Instantiate();
    _screens[std::string(asset.path)] = made;
    return made;
}

void GameContext::ShowScreen(GameObjectAsset asset, ScreenCallback onFadeIn, ScreenCallback onFadeOut) {
    FlashingPanelChange([=, this] { onFadeIn(ShowScreen(asset)); },
                        [=, this] {
                            // Looked up again, because the screen may have been replaced or
                            // destroyed while the fader cleared.
                            if (GameObject* screen = FindScreen(asset)) onFadeOut(*screen);
                        });
}

void GameContext::ShowScreen(GameObjectAsset asset, ScreenCallback onFadeIn) {
    if (IsScreenShown(asset))
        onFadeIn(*FindScreen(asset));
    else
        ShowScreen(asset, std::move(onFadeIn), nullptr);
}

void GameContext::ShowWorldScreen(bool fadeIn) {
    SoundManager::PlayMusic(MusicResources::music_common);
    if (fadeIn)
        ShowScreen(Prefabs::screens[ClientScreen::WORLD], nullptr, nullptr);
    else
        ShowScreen(Prefabs::screens[ClientScreen::WORLD]);
    // With no fade this has to follow the switch, which would hide or discard a loading screen
    // shown before it.
    if (!world || !world->IsLoaded()) ShowLoadingScreenOnTop();
    TriggerCheckNews();
}

void GameContext::ShowLoadingScreenOnTop() {
    const GameObjectAsset asset = Prefabs::screens[ClientScreen::LOADING];
    // Entered in the map directly instead of through ShowScreen, so that the screen beneath stays
    // shown.
    if (!FindScreen(asset)) _screens[std::string(asset.path)] = asset.Instantiate();
    FindScreen(asset)->MoveToFront();
    FindScreen(asset)->SetActive(true);
}

void GameContext::DestroyLoadingScreen() {
    const GameObjectAsset asset = Prefabs::screens[ClientScreen::LOADING];
    if (GameObject* screen = FindScreen(asset)) Discard(*screen);
    _screens.erase(std::string(asset.path));
    // The flag belongs to the context and not to the session, so a loading screen after
    // ClearContext does not bring the messages back.
    if (!std::exchange(onClientStartEventsTriggered, true)) ShowStartUpMessages();
}

GameObject* GameContext::FindScreen(GameObjectAsset asset) const {
    const auto found = _screens.find(asset.path);
    // Null both for a path never shown and for an object destroyed since, whose entry may linger
    // until the next switch.
    return found == _screens.end() ? nullptr : found->second.Get();
}

bool GameContext::IsScreenShown(GameObjectAsset asset) const {
    const GameObject* screen = FindScreen(asset);
    if (!screen) return false;
    const auto* behavior = screen->TryGet<ScreenBehavior>();
    return behavior ? behavior->IsActiveScreen() : screen->IsActiveSelf();
}

ClientScreen GameContext::GetShownScreen() const {
    // Several screens can be shown at once, and the first in the order of the enumeration wins.
    for (const ClientScreen screen : EnumValues<ClientScreen>())
        if (IsScreenShown(Prefabs::screens[screen])) return screen;
    return ClientScreen::LOADING;
}

LoadingScreen* GameContext::LoadingScreen() const {
    const GameObject* screen = FindScreen(Prefabs::screens[ClientScreen::LOADING]);
    // The word "class" is needed because the method's own name hides the type.
    return screen ? screen->TryGet<class LoadingScreen>() : nullptr;
}

bool GameContext::IsFading() const {
    return transitionFader->IsFading();
}

void GameContext::FlashingPanelChange(Action onFadeIn, Action onFadeOut) {
    // Bound up front to the session in which the fade begins. A reset inside onFadeIn therefore
    // drops this callback too, instead of letting it run in the new session.
    const Action cleared = Bind(_session.get(), std::move(onFadeOut));
    transitionFader->FadeIn(Bind(_session.get(), [=, this] {
        onFadeIn();
        transitionFader->FadeOut(cleared);
    }));
}

GameObject& GameContext::GetPanelObject(GameObjectAsset asset, GameObject* parent) {
    // The path alone identifies a panel, so the parent counts only when it is made; a later call
    // with another parent gets the existing one where it is. A destroyed panel is made anew.
    if (const auto found = _panels.find(asset.path); found != _panels.end() && found->second) return *found->second;
    GameObject& panel = asset.Instantiate(parent ? parent : globalPanelsContainer.Get());
    panel.SetActive(false);
    _panels[std::string(asset.path)] = panel;
    return panel;
}

LoginController& GameContext::Login() {
    return GetPanel<LoginController>(Prefabs::ui.loginPanel);
}

TextInputDialog& GameContext::TextInputDialog() {
    return GetPanel<class TextInputDialog>(Prefabs::ui.TextInputDialog);
}

bool GameContext::IsPanelVisible(GameObjectAsset asset) const {
    const auto found = _panels.find(asset.path);
    return found != _panels.end() && found->second && found->second->IsActiveSelf();
}

void GameContext::HideAllPanels() {
    if (!IsScreenShown(Prefabs::screens[ClientScreen::WORLD])) return;
    for (GameObject* panel : globalPanelsContainer->ChildList())
        panel->SetActive(false);
}

bool GameContext::IsAnyAdditionalWindowOpened() const {
    // The order matters: a missing world counts as an open window, and is ruled out before the
    // world is asked.
    return !IsScreenShown(Prefabs::screens[ClientScreen::WORLD]) ||
           std::ranges::any_of(globalPanelsContainer->Children(), &GameObject::IsActiveSelf) || !world ||
           world->IsAnyAdditionalWindowOpened();
}

bool GameContext::CanShowSuddenDialog() const {
    return !CameraMoving && !IsAnyAdditionalWindowOpened() && !IsFading();
}

void GameContext::CloseDialogsAndShowWorld(bool flashing) {
    // Comes back here without flashing once the fader covers the screen, so that the closing is
    // not seen.
    if (flashing) return FlashingPanelChange([this] { CloseDialogsAndShowWorld(false); });
    HideDialogsInContainer(*globalPanelsContainer);
    ShowScreen(Prefabs::screens[ClientScreen::WORLD]);
    // Last, because it is the switch that may make the world screen, which sets this reference.
    if (world) HideDialogsInContainer(*world->worldPanelsContainer);
}

void GameContext::HideDialogsInContainer(GameObject& container) {
    const std::vector<DialogBehaviour*> dialogs = container.FindAllInChildren<DialogBehaviour>();
    // From the last found to the first: A, B, C are hidden as C, B, A. Dialogs nested deeper than
    // the container's direct children are left alone.
    for (auto dialog = dialogs.rbegin(); dialog != dialogs.rend(); ++dialog)
        if ((*dialog)->Object().Parent() == &container) (*dialog)->HideSilent();
}

void GameContext::ClearContext() {
    // The account's other state is reset while screens and panels still exist.
    SessionReset::Run();
    // Ends pending fades and news replies before the objects they would touch are discarded.
    _session = std::make_unique<Tracked>();
    world = nullptr;

    // Empties the map before the first discard, so that a hook looking for a screen finds none.
    for (const auto& [path, screen] : std::exchange(_screens, {}))
        if (screen) Discard(*screen);
    // Reaches the panels that were given a parent of their own, which clearing the container below
    // would miss.
    for (const auto& [path, panel] : ObjectsByPath(_panels))
        if (panel) Discard(*panel);
    GameObjectEx::ClearChildren(*globalPanelsContainer);
    _panels.clear();
    CameraMoving = false; // else a reset during a camera flight would hold back taps, menus and the orbit for good
    // The position is forgotten when the next world screen starts the position feed.
}

} // namespace KorvelithGo
