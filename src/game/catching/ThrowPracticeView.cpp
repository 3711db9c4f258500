/*
 * Builds the throw practice scene in code and registers it as a template. BuildThrowPractice adds
 * the controller first, then fills its references as it makes the world, the ball, the creature
 * and the two settings panels. Setting and Panel hand the objects they create back through
 * references to the controller's members, so the controller can later read the inputs and show or
 * hide the panels. The buttons call the controller's methods, which hold the logic of loading,
 * saving and placing.
 */
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/ui/InputField.h"
#include "game/catching/CatchBall.h"
#include "game/catching/CatchEnvironment.h"
#include "game/catching/CatchingScenery.h"
#include "game/catching/CatchingViews.h"
#include "game/catching/ThrowBallController.h"
#include "shell/creatures/CreatureModel.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

/// A field with its name beside it.
kit::Node Setting(std::string_view name, Ref<InputField>& field) {
    // The name is both the caption and the node's name.
    return kit::Row({kit::Caption().Says(std::string(name)).Left().Grow(),
                     kit::Field().Named(std::string(name)).Width(320).Edit<InputField>([&field](InputField& input) {
                         // field is captured by reference and filled when the callback gets the
                         // input, so it must outlive the node; here it is a member of the
                         // controller.
                         field = &input;
                     })});
}

kit::Node Panel(std::string name, kit::Nodes fields, Action save, Action reset, Ref<GameObject>& into) {
    // The row of buttons goes last in the card. Both button names, such as "ScenePanelReset", are
    // copied from name here, before it is moved into the node.
    fields.push_back(
        kit::EqualRow({kit::SecondaryButton("key.practice.reset").Named(name + "Reset").OnClick(std::move(reset)),
                       kit::PrimaryButton("key.practice.save").Named(name + "Save").OnClick(std::move(save))}));
    // Starts hidden; the controller's open methods activate it through the reference in into, and
    // save and reset deactivate it again.
    return kit::Node(std::move(name))
        .Backed(kit::night.WithAlpha(0.5f), 0)
        .Blocking()
        .Filling()
        .Holding({kit::Card(std::move(fields)).Width(960).Pinned(anchor::center)})
        .Hidden()
        .Into(into);
}

void BuildThrowPractice(GameObject& root) {
    auto& practice = root.Add<ThrowBallController>();
    GameObject& world = root.AddChild("World");
    Camera& camera = scenery::AddCamera(world);
    scenery::AddEnvironment(world, camera);
    // Prepare moves and scales this container and takes its first child as the creature, so
    // nothing else may be put in ahead of it.
    GameObject& container = world.AddChild("CreatureContainer");
    container.Add<BlobShadow>(0.45f).groundHeight = 0;
    practice.creatureContainer = &container;
    practice.ball = &scenery::AddBall(world);
    // Comes after AddBall, since the floor is given the ball.
    scenery::AddFloor(world, *practice.ball);
    practice.sightTemplate = Prefabs::particles.catchCreature.Get();
    // A creature that ships with the game, so that the scene needs no download.
    if (ModelPtr model = Model::Load("monsters/models/MONSTER_FIRE_2")) {
        GameObject& creature = CreatureTemplate(model).Instantiate(&container);
        creature.Pose().SetLocalEuler({0, 180, 0}); // to face the player
        creature.SetLayerOfTree(Layer("Gotcha"));   // with the ball, over the scenery
    }

    GameObject& canvas = kit::ScreenCanvas(root);
    // Bound into the button callbacks, so the controller has to live as long as they can fire.
    ThrowBallController* p = &practice;
    kit::Hud(canvas, {
                         kit::Title("key.practice.hit")
                             .Outlined()
                             .Inked(kit::gold)
                             .Pinned(anchor::center, {0, 480})
                             .Hidden()
                             .Into(practice.info),
                         kit::Row({kit::SecondaryButton("key.practice.scene")
                                       .Named("SceneConfig")
                                       .OnClick(Bind(p, &ThrowBallController::OpenSceneConfig)),
                                   kit::SecondaryButton("key.practice.throw")
                                       .Named("ThrowConfig")
                                       .OnClick(Bind(p, &ThrowBallController::OpenThrowConfig))})
                             .Docked(anchor::top, kit::margin, 2 * kit::margin),
                         Panel("ScenePanel",
                               {Setting("distance", practice.distance), Setting("height", practice.height),
                                Setting("lookAtHeight", practice.lookAtHeight), Setting("scale", practice.scale),
                                Setting("maxDistance", practice.maxDistance),
                                Setting("startCamPosDistance", practice.startCamPosDistance),
                                Setting("startCamPosHeight", practice.startCamPosHeight),
                                Setting("endCamPosDistance", practice.endCamPosDistance),
                                Setting("endCamPosHeight", practice.endCamPosHeight),
                                Setting("maxHeight", practice.maxHeight), Setting("flyTime", practice.flyTime)},
                               Bind(p, &ThrowBallController::SaveSceneConf), Bind(p, &ThrowBallController::ResetScene),
                               practice.sceneConfig),
                         Panel("ThrowPanel",
                               {Setting("spinGain", practice.spinGain), Setting("ballCurve", practice.ballCurve),
                                Setting("maxAngularVelocity", practice.maxAngularVelocity),
                                Setting("angularDrag", practice.angularDrag),
                                Setting("xVelocityFactor", practice.xVelocityFactor),
                                Setting("yVelocityFactor", practice.yVelocityFactor)},
                               Bind(p, &ThrowBallController::SaveThrowConf), Bind(p, &ThrowBallController::ResetThrow),
                               practice.throwConfig),
                     });
}

} // namespace

// Passes the builder on without running it, under the name by which the template is looked up.
void RegisterThrowPracticeView() {
    Template::Register(std::string(catchingTemplates::throwPractice), BuildThrowPractice);
}

} // namespace KorvelithGo
