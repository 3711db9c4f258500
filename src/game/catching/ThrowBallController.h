// A scene for tuning the throw without a server: one creature, the catching scene's ball, and two panels that edit the
// creature's catching configuration and the throw's physics, kept in the settings.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

namespace KorvelithGo {

class CatchBall;
struct HitInfo;

class ThrowBallController final : public Component {
public:
    static Ptr<FCatchingCreature> GetDefaultCreature();
    static Ptr<FConfig> GetDefaultThrow();
    static void StoreSceneConfig(const FCatchingCreature& creature);
    static void StoreThrowConfig(const FConfig& config);

    void LoadSceneConfig();
    void LoadThrowConfig();
    void Prepare();
    void PrepareBall();

    void OpenSceneConfig();
    void SaveSceneConf();
    void ResetScene();
    void OpenThrowConfig();
    void SaveThrowConf();
    void ResetThrow();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<CatchBall> ball;
    Ref<GameObject> creatureContainer, info, sceneConfig, throwConfig;
    Template sightTemplate;
    Ptr<FCatchingCreature> catchingCreature;
    Ref<InputField> distance, height, lookAtHeight, scale, maxDistance, startCamPosDistance, startCamPosHeight,
        endCamPosDistance, endCamPosHeight, spinGain, ballCurve, maxAngularVelocity, angularDrag, xVelocityFactor,
        flyTime, maxHeight, yVelocityFactor;

private:
    void OnHit(const HitInfo& hit);
    void OnDrag(const bool& dragging);
    void HideInfo();

    Ref<GameObject> _sight;
};

} // namespace KorvelithGo
