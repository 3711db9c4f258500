// The session root: switches the full screens, keeps the panels, and forgets both when the user changes.
#pragma once

#include "protocol/Forward.h"
#include "shell/Forward.h"
#include "shell/WorldScreenLink.h"
#include "shell/audio/SoundResources.h"
#include "shell/resources/Asset.h"
#include "util/SavableValue.h"

#include <map>
#include <memory>

namespace phone {
class CameraPicture;
}

namespace KorvelithGo {

class GameContext final : public Component {
public:
    using ScreenCallback = Callback<void(GameObject& screen)>;

    static inline Ref<GameContext> i;
    /// While the map camera flies to an object.
    static inline bool CameraMoving = false;
    /// The back camera's live picture at the screen's size, made on first use and kept for the process; null on a
    /// phone without a gyroscope or such a camera, and asked again the next time.
    static std::shared_ptr<phone::CameraPicture> WebCamTexture();

    GameContext();
    ~GameContext() override;

    // Screens

    /// At once. A destroyable screen that is left is destroyed; the others are hidden.
    GameObject& ShowScreen(GameObjectAsset asset);
    template <class T>
    T& ShowScreen(GameObjectAsset asset) {
        return ShowScreen(asset).Get<T>();
    }
    /// Behind the fader. `onFadeIn` runs once the screen is in place, and `onFadeOut` once the fader has cleared.
    void ShowScreen(GameObjectAsset asset, ScreenCallback onFadeIn, ScreenCallback onFadeOut);
    /// The same, but with no fade when that screen is shown already.
    void ShowScreen(GameObjectAsset asset, ScreenCallback onFadeIn);
    void ShowWorldScreen(bool fadeIn);
    void ShowLoadingScreenOnTop();
    /// The first time in a process, it goes on to the start-up messages.
    void DestroyLoadingScreen();
    bool IsScreenShown(GameObjectAsset asset) const;
    /// LOADING while that screen covers another, and when none is shown.
    ClientScreen GetShownScreen() const;
    /// The screen's object while it exists, shown or not.
    GameObject* FindScreen(GameObjectAsset asset) const;

    /// Each is null while its screen does not exist.
    class LoadingScreen* LoadingScreen() const;
    class CreatureDetailsScreen* CreatureDetailsScreen() const;
    class WizardBattleScreen* WizardBattleScreen() const;
    class ContestController* ContestController() const;

    // Fades. A session reset drops the callbacks of one that is under way.

    bool IsFading() const;
    /// While a fade is running already, both callbacks run at once.
    void FlashingPanelChange(Action onFadeIn, Action onFadeOut = nullptr);

    // Panels

    /// Made hidden on first use, under the panel container unless a parent is given, and kept until the session reset.
    template <class T>
    T& GetPanel(GameObjectAsset asset, GameObject* parent = nullptr) {
        return GetPanelObject(asset, parent).Get<T>();
    }
    bool IsPanelVisible(GameObjectAsset asset) const;
    /// Only while the world screen is shown; with no sounds and no callbacks.
    void HideAllPanels();
    bool IsAnyAdditionalWindowOpened() const;
    /// Whatever opens a dialog of its own accord asks this first.
    bool CanShowSuddenDialog() const;
    void CloseDialogsAndShowWorld(bool flashing);
    static void HideDialogsInContainer(GameObject& container);

    /// The getters of the features' panels are defined in src/app/panels.
    ShopController& ShopPanel();
    LoginController& Login();
    StorageControllerMain& Storage();
    CreaturesHealMain& CreaturesHeal();
    EncounterPanelController& Encounter();
    ItemsController& ItemsPanel();
    ArtifactNotificationPanel& ArtifactsNotificationPanel();
    class DebugPanel& DebugPanel();
    EggDetailsController& EggDetails();
    MentorshipController& MentorshipPanel();
    CollectorRatingController& CollectorRatingPanel();
    ContestRatingController& ContestRatingPanel();
    WizardRatingController& WizardRatingPanel();
    RatingSelectionController& RatingSelectionPanel();
    SelectAllianceController& SelectAlliancePanel();
    ContestRatingAwardController& ContestRatingAwardPanel();
    class TextInputDialog& TextInputDialog();
    class NicknamePanel& NicknamePanel();
    JournalController& JournalPanel();
    class BuddyPanel& BuddyPanel();
    ObeliskPanelController& Obelisk();
    class QuestPanel& QuestPanel();
    class QuestResultController& QuestResultController();
    class SettingsPanel& SettingsPanel();
    class InfoPanel& InfoPanel();
    class RewardedVideoPanel& RewardedVideoPanel();
    class RewardedVideoDialogPanel& RewardedVideoDialogPanel();
    class ReturnRunAwayCreatureRewardedVideoDialogPanel& ReturnRunAwayCreatureRewardedVideoDialogPanel();
    class RewardedVideoResultPanel& RewardedVideoResultPanel();
    class RewardedVideoCpBuffResultPanel& RewardedVideoCpBuffResultPanel();
    ResistDetailsController& ResistDetailsPanel();
    class RateUsController& RateUsController();
    TutorQuestDetailsController& TutorQuestDetailsPanel();
    class TutorQuestCompletedController& TutorQuestCompletedController();

    // News

    /// Asks for news if the configured interval has passed.
    void TriggerCheckNews();
    void CheckNews(bool ensureWorldScreenOpen);
    void ShowNews(Ptr<FNewsArticle> article, bool ensureWorldScreenOpen, Action onClose);
    void OnNewsRead(const FNewsArticle& article);

    /// The session reset. Whatever else belongs to the account joins it through SessionReset::Add.
    void ClearContext();

    void OnCreate() override;
    void OnFrame() override;

    // The first scene

    Ref<SceneFade> transitionFader;
    Ref<GameObject> globalCanvas;
    Ref<GameObject> globalPanelsContainer;
    Ref<GameObject> closeEffect;
    Ref<GameObject> gpsDisplay;
    Template fpsDisplay;
    Template LoadingIndicator;
    Ref<AuthController> auth;
    Ref<CreaturesInitializer> creaturesInit;

    // Sound

    IAudioController& audioController() const;
    IAudioPlayer& audioPlayer() const;
    IMusicPlayer& musicPlayer() const;
    int musicPlayingId = 0;
    std::optional<MusicResources> musicPlaying;

    // What the features plug in

    /// Raised while the first scene is being built: a feature's Register function adds here what lasts for the process.
    static inline Event<GameContext&> onFirstScene;
    /// Set by the world screen when it is made.
    Ref<WorldScreenLink> world;
    Ref<LocationManager> locationManager;
    Ref<WorldUpdateContext> worldUpdateContext;
    Ref<LootController> lootController;
    Ref<NotificationsController> notificationsController;
    /// Raised once `auth` is attached.
    Event<> onIdentifiersKnown;
    /// Raised with the avatar screen, behind the fade that leads a new player to it.
    Event<GameObject&> onAvatarScreen;
    Event<> onDeveloperKey;

    SavableValue<int> defaultRatingType{"Pavmire.ratingType", 0};
    SavableValue<int> defaultCollectorRatingSubtype{"Pavmire.collectorRatingSubType", 0};
    SavableValue<int> defaultContestRatingSubtype{"Pavmire.contestRatingSubType", 0};
    SavableValue<int> defaultWizardRatingSubtype{"Pavmire.wizardRatingSubType", 0};

private:
    using ObjectsByPath = std::map<std::string, Ref<GameObject>, std::less<>>;

    GameObject& GetPanelObject(GameObjectAsset asset, GameObject* parent);
    void ShowStartUpMessages();

    ObjectsByPath _screens, _panels;
    std::unique_ptr<AudioController> _audio;
    std::unique_ptr<Tracked> _session; // replaced at each reset, which ends what is bound to it
    SavableValue<std::string> seenNews{"Pavmire.seenNews", ""};
    double lastTimeNewsRequested = 0;
    bool onClientStartEventsTriggered = false;
};

} // namespace KorvelithGo
