// The catching scene: the player throws balls at one wild creature until the server reports it caught, escaped for good
// or returnable. The server decides the catch, its chance and every reward; the scene decides the ball's path, whether
// it struck the ring, and its spin.
#pragma once

#include "engine/core/Template.h"
#include "game/catching/BaseCreatureScene.h"
#include "protocol/Forward.h"
#include "shell/widgets/InFlight.h"
#include "state/HitInfo.h"

#include <optional>

namespace KorvelithGo {

class ActResultInfoComponent;
class BallCatchEffect;
class CatchBall;
class CatchingFeed;
class CreatureTierController;
class GotchaPanel;
class SightComponent;

class CatchCreatureController final : public BaseCreatureScene {
public:
    /// Statistics of one catch; counted, and read nowhere.
    struct GotchaInfo {
        double StartCatchingTime = 0;
        int UsedBalls = 0, CreatureBlocks = 0, MissedBalls = 0, BlockedBalls = 0, CreatureGotFree = 0;
    };

    /// What a tap on a wild creature of the map does: opens it for catching, and the scene with it.
    static void StartCatching(Ptr<FWildCreature> wildCreature);
    /// Shows the scene behind the fader and prepares it for the server's catch record.
    static void Open(Ptr<FCatchingCreature> catchingCreature, Ptr<FWildCreature> wildCreature);

    void Prepare(Ptr<FCatchingCreature> catchingCreature, Ptr<FWildCreature> wildCreature);
    bool IsCreatureNotHungry() const;
    void UseFood(ItemType food);

    void Close();
    void ShowItems();
    void ShowStorage();
    void ShowShop();
    void OpenQuests();
    void RefreshCatching();

    bool IsDestroyable() const override { return true; }
    CatchEnvironment* GetEnvironment() override { return environment.Get(); }
    GameObject* GetAugmentedBg() override { return augmentedBg.Get(); }
    CameraAsBackground* GetBackCamera() override { return backCamera.Get(); }
    GyroCamera* GetGyroCameraTracker() override { return gyroCameraTracker.Get(); }
    AugmentedRealitySwitcher* GetSwitcher() override { return sceneTypeSwitcher.Get(); }
    void UpdateSceneObjects() override;

    void OnCreate() override;
    void OnDestroy() override;
    void OnDisable() override;
    void OnFrame() override;

    const GotchaInfo& Info() const { return _gotchaInfo; }

    // The scene, filled by its view.
    Ref<AugmentedRealitySwitcher> sceneTypeSwitcher;
    Ref<RectTransform> viewSwitchKnob;
    Ref<Graphic> viewSwitchLabel, viewSwitchTrack;
    Ref<Image> foodPicture, ballsPicture;
    Ref<GameObject> descBlock, creatureContainer, catchUi, exitButton, infoTextContainer, augmentedBg;
    Ref<Text> description, infoText, ballsQuantity;
    Ref<Image> candyType, feedWith;
    Template runAwayParticle;
    Ref<BallCatchEffect> caughtParticleSimple, caughtParticleNormal, caughtParticleGood;
    Ref<GameObject> storagteButton;
    Ref<CatchEnvironment> environment;
    Ref<CameraAsBackground> backCamera;
    Ref<GyroCamera> gyroCameraTracker;
    Ref<CatchBall> ball;
    Ref<CatchingFeed> feed;
    Ref<GotchaPanel> gotchaPanel;
    Ref<RectTransform> backgroundImg;
    Ref<GameObject> itemsButton, storageButton, shopButton, ballsQuantityContainer;
    Ref<ActResultInfoComponent> acttionResultInfo;
    Ref<GameObject> backgroundEffects, leftArrows, rightArrows, ballShadow;
    Ref<CreatureTierController> tierController;
    Ref<GameObject> creatureInfo, QuestBtn;
    Template sightTemplate, feedHitting, feedParticles, feedReaction;

private:
    void OnModelReady(GameObject& model);
    void SetupSightWhenReady();
    void UpdateFeedState();
    void PlaceCamera(Vec3 position);
    Vec3 LookAtPoint() const;
    void PrepareBall(std::optional<ItemType> requested);
    /// The bag's choice: a food to feed, or a ball to throw next.
    void OnItemChosen(ItemType kind);
    void SetInfo(bool shop, bool storage);
    void ShowThrowingInterface(bool shown);
    void GotchaDragUpdate(const bool& dragging);
    void OnBallThrow(const bool&);
    void OnCreatureHit(const HitInfo& hitInfo);
    void OnHitReply(int throwNumber, Ptr<FCatchCreatureResult> result);
    void UpdateQuestButton(const Ptr<FTutorQuestUpdate>& quests);
    void ContinueCatchCreature(const Ptr<FRewardedVideoResult>& result);
    void OnFeedReply(Ptr<FCatchingCreature> reply);
    void OnFeedFailed(Ptr<FServiceError> error);
    void OnRefreshReply(std::optional<ItemType> before, Ptr<FCatchingCreature> reply);
    void PlayFeedEffects(ItemType food, CreatureType candy);
    void FireFunnel(int event) const;
    void UpdateArrows();

    Routine Preparing();
    Routine CameraMove(Vec3 start);
    Routine CaughtAnimation();
    Routine CreatureShrink(Vec3 viewportPoint);
    Routine BallFallAndShake();
    Routine ResultSequence();
    Routine FreeSequence(bool prepareNextBall);
    Routine RunAwaySequence(bool toWorld);
    void OnRunAwayOfferAnswer(bool watch);

    std::optional<ItemType> _currentBallType;
    Ptr<FCatchCreatureResult> _gotchaResult;
    bool _needHandleResultLater = false;
    Ref<SightComponent> _sight;
    Ref<GameObject> _model;
    Ptr<FCatchingCreature> _catchingCreature;
    /// A food has been given and not yet answered: the food button then asks nothing more, and a food chosen in the
    /// bag is refused as for a creature that eats.
    InFlight _feeding;
    Ptr<FWildCreature> _wildCreature;
    bool _draggedAlready = false;
    bool _tryRequestAvailable = true;
    GotchaInfo _gotchaInfo;
    int _throwNumber = 0;     ///< of the hit whose reply decides the result
    int _caughtBalls = 0;     ///< hits whose ball has begun to catch the creature
    bool _sceneReady = false; ///< the preparing routine has reached the ring's setup
    bool _offerOpen = false;  ///< the run-away offer is waiting for its answer
    bool _rewardSubscribed = false;
    bool _leaving = false; ///< the player has left: no throw of this catch is reported any more
};

} // namespace KorvelithGo
