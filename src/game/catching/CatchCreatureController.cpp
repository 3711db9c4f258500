/*
 * Runs the catching scene from the server's go-ahead until the player is back on the map. Opening
 * the screen places creature and camera, and a routine then hands out the first ball, which
 * reports drags, throws and hits through the event bus. A hit sends one request and starts the
 * caught-ball animation, which meets the reply at its end and branches into caught, run away or
 * broken free; the last of these prepares the next ball and the loop begins again. The current
 * catch data, ball kind, reply and throw number are shared by routines and callbacks that overlap
 * in time, so flags and counters decide which of them may still act. Bag, shop, storage and
 * feeding lead back into the same loop by replacing the catch data or the ball.
 */
#include "game/catching/CatchCreatureController.h"
#include "game/quests/QuestPanel.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/catching/ActResultInfoComponent.h"
#include "game/catching/BallCatchEffect.h"
#include "game/catching/CatchBall.h"
#include "game/catching/CatchEnvironment.h"
#include "game/catching/CatchRules.h"
#include "game/catching/CatchingFeed.h"
#include "game/catching/CreatureBehavior.h"
#include "game/catching/CreatureFeedReaction.h"
#include "game/catching/GotchaPanel.h"
#include "game/catching/LookAtTarget.h"
#include "game/catching/SightComponent.h"
#include "game/collection/bag/ItemsController.h"
#include "game/collection/storage/CreaturePanel.h"
#include "game/collection/storage/StorageControllerMain.h"
#include "game/collection/tile/CreatureTierController.h"
#include "game/shop/ShopController.h"
#include "game/videos/ReturnRunAwayCreatureRewardedVideoDialogPanel.h"
#include "game/videos/RewardedVideoManager.h"
#include "game/world/CreatureController.h"
#include "game/world/WorldContext.h"
#include "protocol/EnumTraits.h"
#include "protocol/ItemTypeEx.h"
#include "protocol/messages/FCatchCreatureResult.h"
#include "protocol/messages/FCatchingConfig.h"
#include "protocol/messages/FCatchingCreature.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FCreatureRequest.h"
#include "protocol/messages/FRewardedVideoResult.h"
#include "protocol/messages/FTutorQuestUpdate.h"
#include "protocol/messages/FWildCreature.h"
#include "service/Services.h"
#include "service/cache/Cache.h"
#include "service/telemetry/Funnel.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/SoundManager.h"
#include "shell/creatures/Creatures.h"
#include "shell/dialogs/BackButtonBehaviour.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/resources/Prefabs.h"
#include "shell/resources/Sprites.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/LocalizedTitles.h"
#include "state/UserProfile.h"

namespace KorvelithGo {
namespace {

const Layer gotcha("Gotcha");

/// The reply to a hit that the player left the scene without: a catch leaves the map and is announced there.
void LeftCatchReply(const std::string& id, Ptr<FCatchCreatureResult> result) {
    // An empty reply, or one that says the creature was not caught, leaves the map as it is and
    // announces nothing.
    if (!result || !result->caught) return;
    // The world may be gone by the time this reply comes; the catch is then announced without a
    // marker to remove.
    if (CreatureController* map = WorldContext::i ? WorldContext::i->creatureController.Get() : nullptr)
        map->RemoveCreature(id);
    AnnounceCapture(result);
}

// Colours as 0xRRGGBB, split into channels by PlayFeedEffects. A food that is not listed here gets
// white there.
const std::map<ItemType, uint32_t> FeedColors{
    {ItemType::FOOD_CATCH_CHANCE, 0xFF7B04},
    {ItemType::FOOD_MORE_DUST, 0x0480FF},
    {ItemType::FOOD_MORE_CANDIES, 0x44FF04},
    {ItemType::FOOD_CALM_DOWN, 0xF867FF},
};

/// With no video ready, no offer is asked for, and a returnable escape is an escape.
bool IsVideoReady() {
    return RewardedVideoManager::i && RewardedVideoManager::i->IsReady();
}

// Throws where there is no camera, so callers use the reference without a check of their own.
Camera& MainCamera() {
    Camera* camera = Camera::Main();
    if (!camera) throw std::logic_error("the catching scene has no main camera");
    return *camera;
}

// Accepts an unset reference and does nothing, which lets a scene layout leave out the parts that
// are switched through here.
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// Asks the server for the catch first and opens the screen from the reply, so a refused request
// leaves the player where he was with an error shown. The wild creature must not be null, as its
// id is read at once.
void CatchCreatureController::StartCatching(Ptr<FWildCreature> wildCreature) {
    auto request = New<FCreatureRequest>();
    request->id = wildCreature->id;
    // True for the request that opens a catch; RefreshCatching sends the same request with false
    // for a catch that is already open.
    request->veryFirst = true;
    // Captures values only: the reply may come after the map has changed.
    Services::gamePlay.StartCatchingCreature(request)
        .OnSuccess([wildCreature](Ptr<FCatchingCreature> catching) {
            if (catching) Open(catching, wildCreature);
        })
        .OnFail(FadeNotification::ShowError);
}

void CatchCreatureController::Open(Ptr<FCatchingCreature> catchingCreature, Ptr<FWildCreature> wildCreature) {
    GameContext::i->ShowScreen(
        Prefabs::screens[ClientScreen::GOTCHA],
        [catchingCreature, wildCreature](GameObject& screen) {
            // The screen gets its data here and not from OnCreate, which knows nothing of the
            // creature. Both pointers are captured by value, so they live until the screen calls
            // back.
            screen.Get<CatchCreatureController>().Prepare(catchingCreature, wildCreature);
            Funnel::Fire(FunnelEvent::F_15_CATCH_SCREEN,
                         Funnel::Params{{"extra_data", "creature_type=" + std::string(EnumName(wildCreature->name))}});
        },
        nullptr);
}

// ---- The screen
// ------------------------------------------------------------------------------------------------------

void CatchCreatureController::OnCreate() {
    if (UserProfile::config->defaultAugmentedRealitySwitchState) CheckCameraAccess();
    if (sceneTypeSwitcher) {
        // Without AR support the switch is hidden, though it still receives the scene's current
        // mode.
        sceneTypeSwitcher->Object().SetActive(IsArSupported());
        sceneTypeSwitcher->SetValue(IsArScene());
    }
    // These four subscriptions last as long as the object, and OnDestroy must take back each of
    // them with the same method. The reward subscription is separate: it is made when an offer is
    // accepted and dropped in OnDisable.
    EventBus::GOTCHA_CREATURE_HIT.Subscribe(Bind(this, &CatchCreatureController::OnCreatureHit));
    EventBus::GOTCHA_CREATURE_DRAG.Subscribe(Bind(this, &CatchCreatureController::GotchaDragUpdate));
    EventBus::GOTCHA_BALL_THROW.Subscribe(Bind(this, &CatchCreatureController::OnBallThrow));
    EventBus::TUTOR_QUESTS_UPDATED.Subscribe(Bind(this, &CatchCreatureController::UpdateQuestButton));
    // The event reports later changes, so the button takes its first state from the profile.
    UpdateQuestButton(UserProfile::tutorQuests);
}

void CatchCreatureController::OnDestroy() {
    EventBus::GOTCHA_CREATURE_HIT.Unsubscribe(Bind(this, &CatchCreatureController::OnCreatureHit));
    EventBus::GOTCHA_CREATURE_DRAG.Unsubscribe(Bind(this, &CatchCreatureController::GotchaDragUpdate));
    EventBus::GOTCHA_BALL_THROW.Unsubscribe(Bind(this, &CatchCreatureController::OnBallThrow));
    EventBus::TUTOR_QUESTS_UPDATED.Unsubscribe(Bind(this, &CatchCreatureController::UpdateQuestButton));
}

void CatchCreatureController::OnDisable() {
    EventBus::REWARD_UPDATE.Unsubscribe(Bind(this, &CatchCreatureController::ContinueCatchCreature));
    // Cleared together with the subscription, so that a later accepted offer subscribes again;
    // left set, the reward would go unheard.
    _rewardSubscribed = false;
}

void CatchCreatureController::UpdateQuestButton(const Ptr<FTutorQuestUpdate>& quests) {
    Show(QuestBtn, quests && quests->ShouldShowNewMarkerOnCaptureScreen());
}

void CatchCreatureController::OnFrame() {
    BaseCreatureScene::OnFrame();
    UpdateArrows();
}

void CatchCreatureController::UpdateArrows() {
    bool left = false, right = false;
    // While the ball catches the phone steers nothing, and the camera's own turns would raise them.
    if (IsArScene() && gyroCameraTracker && gyroCameraTracker->isArEnabled) {
        // The creature stands at yaw 0. At 90 the left arrows show, at 270 the right ones, and
        // from 330 over 0 up to 30 neither does, as the creature counts as in view.
        const float yaw = gyroCameraTracker->Pose().Euler().y;
        left = 30 < yaw && yaw < 180;
        right = 180 <= yaw && yaw < 330;
    }
    Show(leftArrows, left);
    Show(rightArrows, right);
}

// ---- Opening a catch
// -------------------------------------------------------------------------------------------------

void CatchCreatureController::Prepare(Ptr<FCatchingCreature> catchingCreature, Ptr<FWildCreature> wildCreature) {
    // Assigning a whole new record also sets the counters of blocks, misses and used balls back to
    // their defaults.
    _gotchaInfo = {.StartCatchingTime = Time::Real()};
    _catchingCreature = std::move(catchingCreature);
    _wildCreature = std::move(wildCreature);
    const FCatchingConfig& catching = *_catchingCreature->catching;

    if (gotchaPanel) gotchaPanel->SetActive(false);
    Show(catchUi, false);
    Show(creatureInfo, false);
    if (environment) environment->Prepare();
    if (tierController && _wildCreature) tierController->Init(_wildCreature->tier);

    // Scale and place come from the server's configuration. CreatureShrink changes both during a
    // catch and FreeSequence sets them again from the same fields, so a change here belongs there
    // too.
    creatureContainer->Pose().SetLocalScale(catching.scale);
    creatureContainer->Pose().SetLocalPosition({0, catching.height, catching.distance});
    creatureContainer->SetActive(true);
    // Removes what an earlier catch left in the container before the new model goes in.
    GameObjectEx::ClearChildren(*creatureContainer);
    CreatureWrapper& wrapper = Prefabs::creatures().InstantiateCreature(
        _catchingCreature->name, _catchingCreature->ancient, *creatureContainer,
        Bind(this, [this](GameObject& model, bool) { OnModelReady(model); }));
    wrapper.SetLayersRecursively("Gotcha");
    wrapper.Pose().SetLocalEuler({0, 180, 0}); // the models face +z, away from the camera

    if (description)
        description->SetText(LocalizedTitles::Creature(std::nullopt, _catchingCreature->name) + " / CP " +
                             std::to_string(_catchingCreature->cp));
    if (candyType) candyType->SetTexture(Sprites::GetElement(_catchingCreature->element));

    // Puts the camera at its end position, so it must run before the next line, which moves it
    // back to the start of the opening move. In AR there is no such move and the end position
    // stays.
    UpdateSceneObjects();
    if (!IsArScene()) PlaceCamera({0, catching.startCamPosHeight, catching.startCamPosDistance});
    MainCamera().Pose().LookAt(LookAtPoint());

    SetInfo(false, false);
    // The ball stays away until Preparing has finished the camera's opening move and calls
    // PrepareBall.
    Show(Ref<GameObject>(&ball->Object()), false);
    StartRoutine(Preparing());
    UpdateFeedState();
    SoundManager::PlayMusic(MusicResources::music_catching);
    SoundManager::PlaySound(SoundResources::screen_open);
}

// Gives a loaded model its behaviour and a new aiming ring. It may run before or after Preparing
// is done, so it leaves the ring's setup to SetupSightWhenReady, which both of them call.
void CatchCreatureController::OnModelReady(GameObject& model) {
    auto& behavior = model.GetOrAdd<CreatureBehavior>();
    behavior.Init(_catchingCreature, Bind(this, [this] { ++_gotchaInfo.CreatureBlocks; }));
    bool dragging = false, attacking = false;
    // A ring from an earlier model is replaced, but its two flags are carried over: a finger that
    // is already dragging, or an attack under way, would otherwise be lost to the new ring.
    if (_sight) {
        dragging = _sight->Dragging;
        attacking = _sight->Attacking;
        _sight->Object().Destroy();
    }
    GameObject& ring = sightTemplate.Instantiate(creatureContainer.Get());
    _sight = &ring.Get<SightComponent>();
    _sight->Dragging = dragging;
    _sight->Attacking = attacking;
    _model = &model;
    GameObjectEx::ScaleColliders(model, _catchingCreature->catching->scaleCollider);
    SetupSightWhenReady();
}

void CatchCreatureController::SetupSightWhenReady() {
    // The model may come before or after the scene is ready for its ring; the ring is set up when both have happened.
    if (!_sceneReady || !_sight || !_model) return;
    // The ball kind may be empty here, when the bag holds no usable ball; PrepareBall updates the
    // ring again when a kind is chosen.
    _sight->Setup(*_model, *_catchingCreature->catching, _currentBallType);
    _sight->Object().SetLayerOfTree(gotcha);
}

void CatchCreatureController::UpdateFeedState() {
    // The same test as IsCreatureNotHungry: a food kind in the catch data means the creature is
    // fed, and the icon shows which food it was.
    const bool fed = _catchingCreature->feedFoodType.has_value();
    if (!feedWith) return;
    feedWith->Object().SetActive(fed);
    if (fed) feedWith->SetTexture(Sprites::GetItemByName(*_catchingCreature->feedFoodType));
}

void CatchCreatureController::UpdateSceneObjects() {
    BaseCreatureScene::UpdateSceneObjects(true);
    const FCatchingConfig& catching = *_catchingCreature->catching;
    Show(backgroundEffects, !IsArScene());
    // Ends at the position that CameraMove aims for, so the scene also looks right when it is
    // rebuilt with no camera move to follow.
    PlaceCamera({0, catching.endCamPosHeight, catching.endCamPosDistance});
    MainCamera().Pose().LookAt(LookAtPoint());
    Show(leftArrows, false);
    Show(rightArrows, false);
    Show(ballShadow, !IsArScene());
}

void CatchCreatureController::PlaceCamera(Vec3 position) {
    MainCamera().Pose().SetPosition(position);
}

Vec3 CatchCreatureController::LookAtPoint() const {
    // The height is added to the container's world position, so the point follows the container;
    // CameraMove therefore takes it once, before its loop.
    return creatureContainer->Pose().Position() + Vec3(0, _catchingCreature->catching->lookAtHeight, 0);
}

Routine CatchCreatureController::Preparing() {
    const FCatchingConfig& catching = *_catchingCreature->catching;
    const Vec3 start(0, catching.startCamPosHeight, catching.startCamPosDistance);
    PlaceCamera(IsArScene() ? Vec3(0, catching.endCamPosHeight, catching.endCamPosDistance) : start);
    MainCamera().Pose().LookAt(LookAtPoint());
    // The opening takes 1 s of stillness, 0.8 s of camera move outside AR, then the ball and the
    // ring, and another second before the interface is shown.
    co_await WaitForSeconds(1);
    if (!IsArScene()) co_await CameraMove(start);
    // With no kind asked for, GetAvailableType makes the choice from the bag.
    PrepareBall(std::nullopt);
    // Must be set before the call below, which returns at once while it is false. If the model is
    // still loading, OnModelReady makes the setup up later.
    _sceneReady = true;
    SetupSightWhenReady();
    co_await WaitForSeconds(1);
    // A player who has already begun to drag has the interface handled by GotchaDragUpdate, and
    // showing it here would put it over the throw.
    if (!_draggedAlready) ShowThrowingInterface(true);
}

Routine CatchCreatureController::CameraMove(Vec3 start) {
    const FCatchingConfig& catching = *_catchingCreature->catching;
    const Vec3 end(0, catching.endCamPosHeight, catching.endCamPosDistance);
    const Vec3 look = LookAtPoint();
    const double began = Time::Game();
    // A ball flicked while the camera draws back takes the camera over where it stands, once it begins to catch.
    const int caught = _caughtBalls;
    while (Time::Game() - began < 0.8 && caught == _caughtBalls) {
        // Linear in game time: 0.2 s after the start the camera has gone a quarter of the way,
        // after 0.4 s half of it. It is aimed anew in each frame, because moving it alone would
        // let the creature drift out of the middle.
        PlaceCamera(glm::mix(start, end, float((Time::Game() - began) / 0.8)));
        MainCamera().Pose().LookAt(look);
        co_await NextFrame();
    }
}

// ---- Balls
// -----------------------------------------------------------------------------------------------------------

void CatchCreatureController::ShowThrowingInterface(bool shown) {
    Show(catchUi, shown);
    Show(creatureInfo, shown);
}

// Puts the scene into one of three states: storage full, a ball in the hand, or no ball left. It
// is called for the first ball, after a miss, after an escape from the ball and after a change of
// the bag, so it sets or hides each of the parts it governs anew.
void CatchCreatureController::PrepareBall(std::optional<ItemType> requested) {
    Show(storagteButton, false);
    if (_catchingCreature->isCreatureStorageFull) {
        SetInfo(false, true);
        ball->SetActive(false);
        ShowThrowingInterface(true);
        if (_sight) _sight->Dragging = false;
        Show(storagteButton, true);
        // Leaves before a kind is chosen, so the current ball kind keeps its old value while the
        // storage is full.
        return;
    }
    // The result is empty when there is nothing to throw. The at() below needs the chosen kind to
    // be a key of the items, or it throws.
    _currentBallType = GetAvailableType(_catchingCreature->items, requested);
    Show(ballsQuantityContainer, _currentBallType.has_value());
    if (_currentBallType) {
        if (ballsQuantity) ballsQuantity->SetText(std::to_string(_catchingCreature->items.at(*_currentBallType)));
        if (ballsPicture) ballsPicture->SetTexture(Sprites::GetItemByName(*_currentBallType));
        // Both callbacks feed the statistics of the catch; the course of the throw itself comes
        // through the event bus.
        ball->Init(*_currentBallType, _catchingCreature->catching, *creatureContainer,
                   Bind(this, [this] { ++_gotchaInfo.MissedBalls; }),
                   Bind(this, [this] { ++_gotchaInfo.BlockedBalls; }));
        ball->SetActive(true);
        ball->Reset(true);
        SetInfo(false, false);
        if (_sight) _sight->UpdateSight(*_catchingCreature->catching, _currentBallType);
    } else {
        SetInfo(true, false);
        ball->SetActive(false);
        if (_sight) _sight->Dragging = false; // no ball, so no aim
    }
    // Takes the same path as a finger that lets go without a throw: with the ball in the hand, the
    // interface shows, the ring stops aiming and no hit is accepted until the next throw.
    GotchaDragUpdate(false);
}

// The shop text wins if both flags are set. With neither, the text is emptied and the normal
// buttons come back, the ball count among them if there is a ball kind.
void CatchCreatureController::SetInfo(bool shop, bool storage) {
    if (infoText)
        infoText->SetText(shop ? Localized("key.catch.noItems") : storage ? Localized("key.catch.fullStorage") : "");
    Show(infoTextContainer, shop || storage);
    Show(itemsButton, !shop && !storage);
    Show(ballsQuantityContainer, !shop && !storage && _currentBallType.has_value());
    Show(storageButton, storage);
    Show(shopButton, shop);
    Show(ballShadow, !storage);
}

// Opens and closes the gate for server requests. A drag closes it, letting go of a thrown ball
// opens it, and OnCreatureHit closes it again on the first contact, so one throw makes at most one
// request however often the ball touches something.
void CatchCreatureController::GotchaDragUpdate(const bool& dragging) {
    if (dragging) {
        _draggedAlready = true;
        ShowThrowingInterface(false);
        if (_sight) _sight->Dragging = true;
        _tryRequestAvailable = false;
        return;
    }
    if (!ball->IsThrown()) {
        ShowThrowingInterface(true);
        if (_sight) _sight->Dragging = false;
    }
    _tryRequestAvailable = ball->IsThrown();
}

void CatchCreatureController::FireFunnel(int event) const {
    Funnel::Fire(FunnelEvent(event),
                 Funnel::Params{{"extra_data", "creature_type=" + std::string(EnumName(_catchingCreature->name))}});
}

void CatchCreatureController::OnBallThrow(const bool&) {
    FireFunnel(int(FunnelEvent::F_16_THROW_BALL));
}

void CatchCreatureController::OnCreatureHit(const HitInfo& hitInfo) {
    // A ball still flying as the player leaves is called off with the catch.
    if (!_tryRequestAvailable || _leaving) return;
    // With no ball kind there is nothing to send or to take from the bag, so the contact is merely
    // heard.
    if (!_currentBallType) {
        SoundManager::PlaySound(SoundResources::ball_miss);
        return;
    }
    const ItemType kind = *_currentBallType;
    // Forgets the last throw's reply before the new request goes out. CaughtAnimation waits for
    // this pointer to be filled, and would otherwise take the old outcome for the new one.
    _gotchaResult = nullptr;
    _tryRequestAvailable = false;
    // Misses count too. The number goes with the request, and OnHitReply compares it to tell a
    // current reply from an outdated one.
    const int throwNumber = ++_throwNumber;
    // A miss is reported to the server as well, with quality -1 in place of the ring's value,
    // because the ball is used up either way.
    auto call = Services::gamePlay.TryCatchCreature(_catchingCreature->id, kind, hitInfo.hit ? hitInfo.quality : -1,
                                                    hitInfo.spin);
    if (hitInfo.hit)
        // A reply that comes once the player has left, after the scene gave up waiting, still brings what the
        // server did with the throw: a catch is then shown from the map.
        call.OnSuccess([scene = Ref<CatchCreatureController>(this), throwNumber,
                        id = _catchingCreature->id](Ptr<FCatchCreatureResult> result) {
                if (scene && !scene->_leaving)
                    scene->OnHitReply(throwNumber, std::move(result));
                else
                    LeftCatchReply(id, std::move(result));
            })
            .OnFail(FadeNotification::ShowError)
            .RetryOnTryAgainLaterError(200);
    else
        // A miss decides nothing: its reply, however late, is no hit's outcome.
        call.OnFail(FadeNotification::ShowError);

    // The ball is taken off both the catch data and the cached bag at once, without waiting for
    // the reply. It has to happen before PrepareBall below, which reads the count: with 3 balls, a
    // miss shows 2.
    auto& items = _catchingCreature->items;
    if (items.contains(kind)) --items.at(kind);
    Cache::Bag().RemoveFromCache(kind, 1);
    ++_gotchaInfo.UsedBalls;

    if (!hitInfo.hit) {
        SoundManager::PlaySound(SoundResources::ball_miss);
        // Asks for the same kind again; what is left in the bag decides whether it can be had.
        PrepareBall(kind);
        ShowThrowingInterface(true);
        return;
    }
    ball->PlayBallAnim("Catching");
    // An empty key means that this quality earns no praise, and nothing pops up.
    if (const auto key = PraiseKey(UserProfile::config->catchPopup, hitInfo.quality); key && acttionResultInfo)
        acttionResultInfo->ShowWithMiddlePriority(Localized(*key));
    SoundManager::PlaySound(SoundResources::ball_hit);
    // Started after the reply was cleared and the number raised, since the routine copies the
    // number on its first line and later waits for the reply.
    StartRoutine(CaughtAnimation());
    FireFunnel(int(FunnelEvent::F_17_BALL_HIT_CREATURE));
}

// Stores the reply for whoever needs it. Usually CaughtAnimation is still running and picks it up
// by itself. A reply to throw 3 that comes after throw 4 has begun is dropped here, as is an empty
// one.
void CatchCreatureController::OnHitReply(int throwNumber, Ptr<FCatchCreatureResult> result) {
    if (throwNumber != _throwNumber || !result) return;
    _gotchaResult = std::move(result);
    // Set when CaughtAnimation has given up waiting. No routine would look at the reply any more,
    // so the result is played from here, and the flag is cleared first so that it plays once.
    if (_needHandleResultLater) {
        _needHandleResultLater = false;
        StartRoutine(ResultSequence());
    }
}

// ---- The caught ball
// -------------------------------------------------------------------------------------------------

Routine CatchCreatureController::CaughtAnimation() {
    // Remembered because the next ball is handed out before this routine ends; the last line
    // compares it to see whether another throw has taken over.
    const int throwNumber = _throwNumber;
    // Ends a CameraMove that is still running, which watches this counter; two routines would
    // otherwise place the camera in turn.
    ++_caughtBalls;
    Show(exitButton, false);
    SoundManager::PlaySound(SoundResources::monster_captured);
    // In AR the picture and the tracker are stopped, because the routines that follow place the
    // camera themselves. The rotation is kept over the stop and written back so that the view does
    // not jump. ResultSequence starts both again if the creature breaks free.
    if (IsArScene()) {
        if (backCamera) backCamera->StopCamera();
        if (gyroCameraTracker) {
            const Quat rotation = gyroCameraTracker->Pose().Rotation();
            gyroCameraTracker->StopTracker();
            gyroCameraTracker->Pose().SetRotation(rotation);
        }
        if (backgroundImg) backgroundImg->Object().Pose().SetLocalScale(1);
    }
    // The clock starts before the animations, so they count towards the five seconds below: if
    // they took 4 s, the reply has 1 s left.
    const double began = Time::Real();
    // The ball goes to the side it is already on: from viewport x 0.4 it moves to 0.2, from 0.6 to
    // 0.8.
    const float x = MainCamera().WorldToViewport(ball->Pose().Position()).x < 0.51f ? 0.2f : 0.8f;
    // The depth is left at 0, as CreatureShrink adds the container's own and the ball glides at
    // its target's depth.
    const Vec3 corner(x, 0.9f, 0);
    co_await ball->MoveSmoothTo(corner);
    co_await CreatureShrink(corner);
    co_await BallFallAndShake();
    co_await WaitUntil([this, began] { return bool(_gotchaResult) || Time::Real() - began > 5; });
    if (_gotchaResult) {
        // Awaited, so the exit button below is decided after the whole outcome has played and
        // _offerOpen is settled.
        co_await ResultSequence();
    } else {
        // Hands the outcome over to OnHitReply: a reply that comes later starts the result
        // sequence from there.
        _needHandleResultLater = true;
        FadeNotification::ShowError(Localized("key.error.internet.notReachable"));
    }
    // Hidden while the run-away offer waits for its answer, and for good once the creature is caught: the reward
    // panel leads on from there, and the back key is its own. Left alone while the next ball catches.
    if (throwNumber == _throwNumber) Show(exitButton, !_offerOpen && !(_gotchaResult && _gotchaResult->caught));
}

Routine CatchCreatureController::CreatureShrink(Vec3 viewportPoint) {
    if (_model)
        if (auto* behavior = _model->TryGet<CreatureBehavior>()) behavior->enabledBehavior = false;
    Camera& camera = MainCamera();
    const Vec3 goal = camera.ViewportToWorld(viewportPoint + Vec3(0, 0, creatureContainer->Pose().Position().z));
    const Vec3 startScale = creatureContainer->Pose().LocalScale();
    // The lower limit keeps the division in the loop from dividing by zero when the creature
    // already stands at the goal.
    const float startDistance = std::max(glm::distance(creatureContainer->Pose().Position(), goal), 0.001f);
    while (true) {
        const Vec3 here = creatureContainer->Pose().Position();
        const float d = glm::distance(here, goal);
        // Each frame covers a twentieth of what is left, so the goal itself is not reached and the
        // loop has to end at a distance. From 4 units away it goes 3.8, 3.61 and so on, and falls
        // below 0.5 after 41 frames.
        if (d <= 0.5f) {
            creatureContainer->SetActive(false);
            co_return;
        }
        creatureContainer->Pose().SetPosition(here + (goal - here) * 0.05f);
        // The size shrinks with the distance left: 2 of 4 units to go means half the starting
        // scale. The floor of 0.05 takes effect when the way was longer than 10 units, as the loop
        // ends at 0.5.
        creatureContainer->Pose().SetLocalScale(startScale * std::max(0.05f, d / startDistance));
        co_await NextFrame();
    }
}

Routine CatchCreatureController::BallFallAndShake() {
    ball->PlayBallAnim("Catching");
    Camera& camera = MainCamera();
    const Vec3 cameraStart(0, 3, -0.5f), cameraEnd(0, 1, 0.4f);
    PlaceCamera(cameraStart);
    ball->Pose().SetPosition({0, 4, 2.6f});
    ball->Pose().SetRotation(Quat());
    ball->Pose().RotateAround(Vec3(0), axis::up, float(Random::Shared().Int(-180, 180)));
    camera.Pose().LookAt(ball->Pose().Position());
    // The component belongs to this fall alone. It gets its target after the pause, and is removed
    // once the ball is down, because the camera is then aimed by hand in the approach below.
    const Ref<LookAtTarget> lookAt = &camera.Object().Add<LookAtTarget>();
    co_await WaitForSeconds(0.6);

    lookAt->target = &ball->Object();
    if (ball->rb) ball->rb->useGravity = true;
    // This is the gravity of the whole physics world, not of the ball. From rest, the ball falls
    // the 3.7 units from height 4 to 0.3 in about 0.7 s.
    Physics::Get().gravity = {0, -15, 0};
    co_await WaitUntil([this] { return ball->Pose().Position().y <= 0.3f; });
    lookAt->target = nullptr;
    lookAt->Remove();

    // The background grows by 0.65 per second, from 1 to 2.3 after two seconds. The approach below
    // goes on from that 2.3, so the two numbers have to change together.
    for (const double began = Time::Game(); Time::Game() - began <= 2; co_await NextFrame())
        if (backgroundImg) backgroundImg->Object().Pose().SetLocalScale(1 + float(Time::Game() - began) * 1.3f * 0.5f);

    const float r = Random::Shared().Value();
    const auto& chances = _catchingCreature->catching->catchChances;
    // Takes the server's chance if the reply is already here, else the configured one for this
    // kind of ball, else 0. It shapes how the ball shakes and nothing more: the outcome is read
    // from the reply in ResultSequence.
    const float chance = _gotchaResult                                             ? _gotchaResult->catchChance
                         : _currentBallType && chances.contains(*_currentBallType) ? chances.at(*_currentBallType)
                                                                                   : 0;
    // Gravity and speed must both be taken away, or the ball would not stay at the spot it is put
    // on next.
    if (ball->rb) {
        ball->rb->useGravity = false;
        ball->rb->velocity = Vec3(0);
    }
    ball->Pose().SetPosition({1.1f, 0.2f, 2.4f});
    ball->PlayBallAnim("Zero");
    const Shake shake = ChooseShake(chance, r);
    ball->PlayBallAnim(shake.trigger);
    const float total = 0.41666666f + shake.seconds;
    SoundManager::PlaySound(
        {SoundResources::ball_shiver_1, SoundResources::ball_shiver_2, SoundResources::ball_shiver_3});

    const double approach = Time::Game();
    // The camera is still at z -0.5 here, and 0.4 is the depth of its end point. Halfway, after
    // 0.625 s, it is at height 2 and depth -0.05.
    while (camera.Pose().Position().z < 0.4f) {
        const float p = float(Time::Game() - approach) / 1.25f;
        if (p > 1) break;
        PlaceCamera(glm::mix(cameraStart, cameraEnd, std::max(p, 0.0f)));
        camera.Pose().LookAt(ball->Pose().Position() + Vec3(0, 0.4f * p, 0));
        if (backgroundImg) backgroundImg->Object().Pose().SetLocalScale(2.3f + p);
        co_await NextFrame();
    }
    // The approach has used 1.25 s of the shaking, which are taken off: for a shake of 2 s, about
    // 2.17 s remain, so the outcome comes one second after the ball is still.
    co_await WaitForSeconds(total + 1 - 1.25f);
}

// ---- Results
// ---------------------------------------------------------------------------------------------------------

Routine CatchCreatureController::ResultSequence() {
    // A copy of the pointer, as the member may be cleared by the next throw or replaced by a
    // reward's reply while this routine waits.
    const Ptr<FCatchCreatureResult> result = _gotchaResult;
    if (result->caught) {
        // Also when a late reply brings the catch after the leave button came back: leaving would call it off.
        Show(exitButton, false);
        FireFunnel(int(FunnelEvent::F_18_CREATURE_CAPTURED));
        Funnel::Disable();
        CreatureController* map = WorldContext::i ? WorldContext::i->creatureController.Get() : nullptr;
        if (map && _wildCreature && _wildCreature->isFirstCreature) map->HideFirstCreatures();
        ball->PlayBallAnim("Caught");
        // A kind other than good and normal gets the simple effect.
        const Ref<BallCatchEffect>& effect = result->ballType == ItemType::MAGIC_BALL_GOOD     ? caughtParticleGood
                                             : result->ballType == ItemType::MAGIC_BALL_NORMAL ? caughtParticleNormal
                                                                                               : caughtParticleSimple;
        if (effect) {
            // Hung on the ball and centred there, so that it plays wherever the ball has come to
            // rest.
            effect->Object().SetParent(&ball->Object());
            effect->Object().Pose().SetLocalPosition(Vec3(0));
            effect->Object().SetActive(true);
            effect->Play(_currentBallType);
        }
        if (map) map->RemoveCreature(_catchingCreature->id);
        co_await WaitForSeconds(2.5);
        SoundManager::PlaySound(SoundResources::victory_low);
        ball->SetActive(false);
        gotchaPanel->Show(result);
        ShowThrowingInterface(false);
        co_return;
    }
    // Tested before the plain escape, since a reply can carry both flags. If no video is ready,
    // the reply falls through to the test below.
    if (result->canBeReturned && IsVideoReady()) {
        co_await RunAwaySequence(false);
        // Also when a late reply brings the escape after the leave button came back.
        Show(creatureInfo, true);
        Show(exitButton, false);
        // Set before this routine returns, because CaughtAnimation reads it next and would
        // otherwise bring back the exit button behind the dialog.
        _offerOpen = true;
        GameContext::i->ReturnRunAwayCreatureRewardedVideoDialogPanel().ShowDialog(
            _catchingCreature, Bind(this, &CatchCreatureController::OnRunAwayOfferAnswer));
        _catchingCreature->SetNotFed();
        co_return;
    }
    // The creature is gone for good, so it leaves the map before the farewell plays; the sequence
    // ends by showing that map.
    if (result->runAway) {
        if (WorldContext::i && WorldContext::i->creatureController)
            WorldContext::i->creatureController->RemoveCreature(_catchingCreature->id);
        co_await RunAwaySequence(true);
        co_return;
    }
    // Reached when the creature neither was caught nor ran away: it broke out of the ball and can
    // be thrown at again.
    ++_gotchaInfo.CreatureGotFree;
    // Undoes the freeze that CaughtAnimation put on the camera picture, the tracker and the
    // background.
    if (IsArScene()) {
        if (backCamera) backCamera->StartCamera();
        if (gyroCameraTracker) gyroCameraTracker->StartTracker();
        if (backgroundImg) backgroundImg->Object().Pose().SetLocalScale(1);
    }
    if (result->catching && _sight) _sight->UpdateSight(*result->catching, _currentBallType);
    // Comes before the icon is updated, because UpdateFeedState reads the fed state from the catch
    // data.
    _catchingCreature->SetNotFed();
    UpdateFeedState();
    co_await FreeSequence(true);
}

void CatchCreatureController::OnRunAwayOfferAnswer(bool watch) {
    _offerOpen = false;
    Show(exitButton, true);
    // Refusing leaves the returnable flag set on the reply, and Close reads that flag to confirm
    // the escape to the server instead of merely stopping the catch.
    if (!watch) {
        Close();
        return;
    }
    // With both flags cleared, the sequence started below passes the two escape branches and takes
    // the one for a creature that broke free, so the player gets a new ball.
    if (_gotchaResult) {
        _gotchaResult->runAway = false;
        _gotchaResult->canBeReturned = false;
    }
    StartRoutine(ResultSequence());
    // The exchange returns the old value, so a second accepted offer does not subscribe a second
    // time and one reward asks the server once.
    if (!std::exchange(_rewardSubscribed, true))
        EventBus::REWARD_UPDATE.Subscribe(Bind(this, &CatchCreatureController::ContinueCatchCreature));
}

void CatchCreatureController::ContinueCatchCreature(const Ptr<FRewardedVideoResult>& result) {
    // The event also carries rewards of other offers; this id picks out the one that belongs to a
    // runaway creature.
    if (!result || result->rewardId != "catch_run_away_creature") return;
    // The reply is stored and starts nothing, as OnRunAwayOfferAnswer has already set the creature
    // free on the screen.
    Services::gamePlay.ContinueCatchRunAwayCreature(_catchingCreature->id)
        .OnSuccess(Bind(this, [this](Ptr<FCatchCreatureResult> reply) { _gotchaResult = std::move(reply); }))
        .OnFail(FadeNotification::ShowError);
}

// Lets the creature out of the ball and draws the camera back. With prepareNextBall the catch goes
// on; without it the ball is put away, and RunAwaySequence carries on from there.
Routine CatchCreatureController::FreeSequence(bool prepareNextBall) {
    ball->PlayBallAnim("Miss");
    SoundManager::PlaySound(SoundResources::monster_released);
    co_await WaitForSeconds(1);
    ball->SetHidden(true);
    const FCatchingConfig& catching = *_catchingCreature->catching;
    // CreatureShrink left the container switched off, small and out of place; all three are undone
    // here.
    creatureContainer->SetActive(true);
    creatureContainer->Pose().SetLocalScale(catching.scale);
    creatureContainer->Pose().SetLocalPosition({0, catching.height, catching.distance});
    if (_model) {
        if (auto* animator = _model->TryGet<Animator>()) animator->SetTrigger("Jump");
        if (auto* behavior = _model->TryGet<CreatureBehavior>()) behavior->enabledBehavior = true;
        // Its think chain ended with the flag; activating it again starts a new one.
        _model->SetActive(false);
        _model->SetActive(true);
    }
    if (prepareNextBall) {
        // With the bag's button, not after it: a button that comes back under the bag would take its back key.
        Show(exitButton, true);
        // Of the kind that is left, and before the camera draws back: a ball that the player flicks at once flies
        // on, and is not put back in the hand when the camera has arrived. The camera turns from the opened ball
        // first, as its move would in this frame, so that the hand is where the camera then looks.
        MainCamera().Pose().LookAt(LookAtPoint());
        PrepareBall(_currentBallType);
    }
    // Starts from where the camera stands now, which after a shake is close to the ball.
    co_await CameraMove(MainCamera().Pose().Position());
    if (!prepareNextBall) ball->SetActive(false);
    co_await NextFrame();
}

Routine CatchCreatureController::RunAwaySequence(bool toWorld) {
    // An escape begins like breaking free, without a new ball: the creature jumps out first and
    // vanishes afterwards.
    co_await FreeSequence(false);
    if (_model)
        if (auto* behavior = _model->TryGet<CreatureBehavior>()) behavior->enabledBehavior = false;
    co_await WaitForSeconds(2.1);
    if (runAwayParticle) {
        // Hung beside the container and not inside it, since the container is switched off below
        // while the effect still has most of its two seconds to run.
        GameObject& effect = runAwayParticle.Instantiate(creatureContainer->Parent());
        // The place is chosen from coarse to fine: the container, the model if there is one, and
        // the model's marker for the ring if it has one.
        GameObject* spot = _model ? _model.Get() : creatureContainer.Get();
        if (_model)
            if (auto* placeholder = _model->FindInChildren<SightPlaceholder>(Search::IncludeInactive))
                spot = &placeholder->Object();
        effect.Pose().SetPosition(spot->Pose().Position());
        effect.SetLayerOfTree(gotcha);
        if (auto* animator = effect.TryGet<Animator>()) animator->SetTrigger("Start");
        effect.DestroyAfter(2);
    }
    creatureContainer->SetActive(false);
    co_await WaitForSeconds(2.5);
    // Without toWorld the scene stays open, as the caller shows the video offer next.
    if (toWorld) ShowWorldAfterCatch();
}

// ---- Buttons
// ---------------------------------------------------------------------------------------------------------

void CatchCreatureController::Close() {
    // The scene lives on while the screen fades; a second tap in that time leaves no second time.
    if (std::exchange(_leaving, true)) return;
    DoClose();
    ShowWorldAfterCatch();
    // A returnable escape that the player did not take up is confirmed as final; otherwise the
    // catch is called off. After an accepted offer the flag is cleared, so leaving then takes the
    // second way.
    if (_gotchaResult && _gotchaResult->canBeReturned)
        Services::gamePlay.ConfirmRunAwayCreature(_catchingCreature->id);
    else
        Services::gamePlay.StopCatchingCreature(_catchingCreature->id).OnFail(FadeNotification::ShowError);
    SoundManager::PlaySound(SoundResources::click);
}

void CatchCreatureController::ShowItems() {
    BackButtonBehaviour::SetPriorityOrder("/GotchaScreen", "/ItemsPanel");
    GameContext::i->ItemsPanel().ShowFood(Bind(this, &CatchCreatureController::OnItemChosen),
                                          Bind(this, [this](ItemType) { RefreshCatching(); }), this);
}

void CatchCreatureController::OnItemChosen(ItemType kind) {
    GameContext::i->ItemsPanel().Hide();
    // The panel lies over the scene, which may have been switched off by the time an item is
    // chosen.
    if (!Object().IsActive()) return;
    // Food and balls are handled here; another kind of item just closes the panel.
    if (ItemTypeEx::IsFood(kind)) {
        // A food on its way to the creature is eaten already, as far as a second one is concerned.
        if (IsCreatureNotHungry() || _feeding.IsOn()) {
            FadeNotification::Show(Localized("key.ServiceException.Cause.CREATURE_FED_ALREADY"));
            return;
        }
        SoundManager::PlaySound(SoundResources::state_change);
        // The food is not sent yet: UseFood is handed over as a callback and makes the request
        // when the feeding calls it.
        if (feed) feed->CreateFood(kind, Bind(this, &CatchCreatureController::UseFood));
        // Put away while the food is in play, and brought back by OnFeedReply or OnFeedFailed.
        ball->SetActive(false);
        Show(ballsQuantityContainer, false);
    } else if (ItemTypeEx::IsBall(kind)) {
        if (feed) feed->SetActive(false);
        // Switched on before PrepareBall, which has the last word and switches it off again if the
        // storage is full or no ball is left.
        ball->SetActive(true);
        Show(ballsQuantityContainer, true);
        PrepareBall(kind);
    }
}

void CatchCreatureController::ShowStorage() {
    StorageControllerMain& storage = GameContext::i->Storage();
    storage.Show([](const FUserCreature&) { return true; }, nullptr, [](CreatureTileController&) {}, "transfer");
    storage.GetCreaturePanel().SetTransferEnabled(true);
    // Transfers may have made room, so the catch is asked for again on closing; the storage-full
    // flag in the new data decides whether a ball can be handed out.
    storage.onClose = Bind(this, &CatchCreatureController::RefreshCatching);
}

void CatchCreatureController::ShowShop() {
    ShopController& shop = GameContext::i->ShopPanel();
    shop.ShowWithFadeEffectFiltered(ItemTypeEx::IsBall);
    // Bought balls reach the scene through the refreshed catch data, not from the shop directly.
    shop.onClose = Bind(this, &CatchCreatureController::RefreshCatching);
}

void CatchCreatureController::OpenQuests() {
    GameContext::i->QuestPanel().Show();
}

void CatchCreatureController::RefreshCatching() {
    auto request = New<FCreatureRequest>();
    request->id = _catchingCreature->id;
    request->veryFirst = false;
    // The kind in use when the request goes out, kept for the case that the reply brings no data.
    const std::optional<ItemType> before = _currentBallType;
    Services::gamePlay.StartCatchingCreature(request)
        .OnSuccess(Bind(this, [this, before](Ptr<FCatchingCreature> reply) { OnRefreshReply(before, reply); }))
        .OnFail(FadeNotification::ShowError);
}

void CatchCreatureController::OnRefreshReply(std::optional<ItemType> before, Ptr<FCatchingCreature> reply) {
    if (!reply) {
        FadeNotification::ShowError(Localized("key.error.tryAgainLater"));
        // Emptied first because PrepareBall leaves early when the storage is full, without
        // choosing a kind; otherwise it picks one again from the old data, preferring the kind
        // from before.
        _currentBallType.reset();
        PrepareBall(before);
        return;
    }
    _catchingCreature = std::move(reply);
    // Uses the kind current now, not the one from before the request, as the player may have
    // chosen another in the meantime.
    PrepareBall(_currentBallType);
}

// ---- Feeding
// ---------------------------------------------------------------------------------------------------------

bool CatchCreatureController::IsCreatureNotHungry() const {
    return _catchingCreature && _catchingCreature->feedFoodType.has_value();
}

void CatchCreatureController::UseFood(ItemType food) {
    // The token marks a feeding in progress. If one is already under way the new one comes back
    // empty and the call ends here; OnItemChosen looks at the same mark before it lets a food be
    // chosen.
    const InFlight::Token feeding = _feeding.Begin();
    if (!feeding) return;
    Services::gamePlay.FeedCreature(_catchingCreature->id, food, nullptr)
        .Keeping(feeding)
        .OnSuccess([scene = Ref<CatchCreatureController>(this), food](Ptr<FCatchingCreature> reply) {
            // The server has the food: it leaves the bag also when the player has left before the answer came.
            Cache::Bag().RemoveFromCache(food, 1);
            if (scene) scene->OnFeedReply(std::move(reply));
        })
        .OnFail(Bind(this, &CatchCreatureController::OnFeedFailed));
}

void CatchCreatureController::OnFeedFailed(Ptr<FServiceError> error) {
    FadeNotification::ShowError(std::move(error));
    // Choosing the food put the ball away; without a meal it comes back.
    ball->SetActive(true);
    Show(ballsQuantityContainer, _currentBallType.has_value());
}

void CatchCreatureController::OnFeedReply(Ptr<FCatchingCreature> reply) {
    if (!reply) return;
    ball->SetActive(true);
    if (feed) feed->SetActive(false);
    Show(ballsQuantityContainer, true);
    SoundManager::PlaySound(SoundResources::monster_food_eating);
    // Replaced before the calls below, which read the new food, ring configuration and remaining
    // time from it.
    _catchingCreature = std::move(reply);
    UpdateFeedState();
    if (_sight && _catchingCreature->catching) _sight->UpdateSight(*_catchingCreature->catching, _currentBallType);
    // Both are needed: a food that is named but has no time left plays no effect.
    if (_catchingCreature->feedLeftTime > 0 && _catchingCreature->feedFoodType)
        PlayFeedEffects(*_catchingCreature->feedFoodType, _catchingCreature->candyType);
    // Comparing with an empty optional gives false, so a creature that is not fed passes without a
    // separate check.
    if (_catchingCreature->feedFoodType == ItemType::FOOD_CALM_DOWN && _model)
        if (auto* behavior = _model->TryGet<CreatureBehavior>())
            behavior->SetCalmDownTime(float(_catchingCreature->feedLeftTime));
}

void CatchCreatureController::PlayFeedEffects(ItemType food, CreatureType candy) {
    // The effects become children of the container, so the ring's world position is converted into
    // the container's space. Without a ring they play half a unit above its origin.
    const Vec3 ringSpot = _sight ? creatureContainer->Pose().PointToLocal(_sight->Pose().Position()) : Vec3(0, 0.5f, 0);
    if (feedHitting) {
        GameObject& hitting = feedHitting.Instantiate(creatureContainer.Get());
        hitting.SetLayerOfTree(gotcha);
        hitting.Pose().SetLocalPosition({0, 0.2f, 0.2f});
        hitting.DestroyAfter(3);
    }
    if (feedParticles) {
        GameObject& particles = feedParticles.Instantiate(creatureContainer.Get());
        particles.SetLayerOfTree(gotcha);
        particles.Pose().SetLocalPosition(ringSpot);
        // Two hex digits per channel, each divided by 255: 0x0480FF gives 4, 128 and 255, which is
        // about 0.02, 0.5 and 1.
        const uint32_t rgb = FeedColors.contains(food) ? FeedColors.at(food) : 0xFFFFFF;
        for (ParticleSystem* system : particles.FindAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
            // The system's own alpha is kept, so the tint changes the colour and leaves the
            // transparency as designed.
            const Color own = system->StartColor();
            system->SetStartColor(
                {float((rgb >> 16) & 0xFF) / 255, float((rgb >> 8) & 0xFF) / 255, float(rgb & 0xFF) / 255, own.a});
        }
        particles.DestroyAfter(6);
    }
    if (feedReaction) {
        GameObject& reaction = feedReaction.Instantiate(creatureContainer.Get());
        reaction.SetLayerOfTree(gotcha);
        reaction.Pose().SetLocalPosition(ringSpot);
        if (auto* types = reaction.TryGet<CreatureFeedReaction>()) types->SetTypes(food, candy);
        reaction.DestroyAfter(6);
    }
}

} // namespace KorvelithGo
