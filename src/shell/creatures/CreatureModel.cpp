/*
 * Turns a loaded model into a template whose copies carry the components that the game looks for,
 * filled from the extras stored in the model. Both template functions register the shader names
 * first and then leave the work to Dress, which runs for each copy made. The ancient effect is a
 * later step on a finished copy: it reads the placing list that Dress stored and swaps the shader
 * of the first skinned renderer. It therefore needs a creature that is already built in or below
 * the object it is given.
 */
#include "shell/creatures/CreatureModel.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelExtras.h"
#include "engine/render/Shader.h"
#include "shell/creatures/CreaturePlacing.h"
#include "shell/resources/Asset.h"
#include "util/Log.h"

namespace KorvelithGo {
namespace {

constexpr std::string_view creatureTag = "Creature";
constexpr Texture2DAsset ancientGradientTexture{"monsters/Wave_unique"};

// Looked up by the shader name a material has at that moment. A shader that is not a key here gets
// no ancient look.
const std::map<std::string, std::string> ancientShaderReplacement{
    {"KorvelithGo/MatCap/Unlit", "KorvelithGo/MatCap/Unlit_verticalScroll"},
    {"KorvelithGo/MatCap/Unlit_Emission", "KorvelithGo/MatCap/Unlit_Emission_verticalScroll"},
    {"KorvelithGo/MatCap/Unlit_Masked_Ztest", "KorvelithGo/MatCap/Unlit_Masked_Ztest_verticalScroll"},
};

// Called before a template is handed out, so that the names are registered by the time Dress or
// ApplyAncientEffect sets one of them.
void NameShaders() {
    for (const auto& [plain, ancient] : ancientShaderReplacement) {
        Shader::Alias(plain, "Matcap");
        Shader::Alias(ancient, "MatcapScroll");
    }
}

CreaturePlacingList ReadPlacingList(const ModelExtras& extras) {
    CreaturePlacingList list{.UniqueAble = extras.GetNumber("uniqueAble") != 0,
                             .TextureScaleX = extras.GetNumber("textureScaleX", 1),
                             .TextureScaleY = extras.GetNumber("textureScaleY", 1),
                             .GradientColor = extras.GetColor("gradientColor"),
                             .GradientIntensity = extras.GetNumber("gradientIntensity", 1),
                             .ScrollSpeed = extras.GetNumber("scrollSpeed", 1)};
    // The order must be that of ScreenBelonging, because the index is cast to it: "BuddySmall" at
    // index 2 becomes ScreenBelonging::BuddySmall. A screen added to the enum needs its name at
    // the same place here.
    constexpr std::array screens{"BattleAttacker",        "BattleDefender",  "BuddySmall",      "BuddyPanel",
                                 "CreadexDetails",        "CreatureDetails", "AttackEncounter", "Arena",
                                 "BuddyWithAvatarScreen", "Evolve"};
    for (size_t screen = 0; screen < screens.size(); ++screen) {
        const std::string name = fmt::format("placement.{}", screens.at(screen));
        // The first three numbers are the position and the fourth is one scale for all axes: (0,
        // 1, 0, 2) puts the container at (0, 1, 0) with scale (2, 2, 2). A screen without a
        // placement gets no entry, which CreaturePlacingList::Find reports as null.
        if (const Vec4 place = extras.GetVector(name); extras.Has(name))
            list.creaturePlaceParams.push_back({ScreenBelonging(screen), Vec3(place), Vec3(place.w)});
    }
    return list;
}

void Dress(GameObject& root, const Model& model) {
    model.BuildInto(root);
    // Added before the body is looked for, so that a model with no tagged body, or a body without
    // extras, still has all three components, with their defaults.
    auto& placing = root.Add<CreaturePlacingManager>();
    auto& hitTime = root.Add<HitTimeInfo>();
    auto& shadow = root.Add<ShadowScale>();
    if (GameObject* body = root.FindTagged(creatureTag); body && body->TryGet<ModelExtras>()) {
        const ModelExtras& extras = body->Get<ModelExtras>();
        placing.placingList = ReadPlacingList(extras);
        hitTime.HitAtPercent = extras.GetNumber("hitAtPercent", HitTimeInfo::DefaultHitAt);
        hitTime.AttackAnimationSpeed =
            extras.GetNumber("attackAnimationSpeed", HitTimeInfo::DefaultAttackAnimationSpeed);
        shadow.Scale = extras.GetNumber("shadowScale", 1);
        body->SetTag({}); // whoever climbs from a collider to the tag must arrive at the animator
    }
    root.SetTag(std::string(creatureTag));

    for (const ModelExtras* node : root.FindAllInChildren<ModelExtras>())
        if (node->GetText("collider") == "sphere")
            node->Object().Add<SphereCollider>().radius = node->GetNumber("radius");
    if (GameObject* sight = root.Find("SightPlaceholder")) sight->Add<SightPlaceholder>();
    // The name set here is a key of ancientShaderReplacement, and that is how ApplyAncientEffect
    // later finds the scrolling counterpart.
    for (const MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>())
        if (renderer->SharedMaterial()->ShaderName() == "Matcap")
            renderer->SharedMaterial()->SetShader("KorvelithGo/MatCap/Unlit");
}

} // namespace

void CreatureHolderMarker::AdaptForMap() {
    Object().SetLayerOfTree(Layer("Default"));
    Pose().SetLocalScale(0.3f);
    Pose().SetLocalPosition({0, 0.3f, 0});
}

Template CreatureTemplate(ModelPtr model) {
    if (!model) return {};
    NameShaders();
    // The template keeps the model pointer itself, as copies may be made long after this call has
    // returned.
    return {model->Name(), [model](GameObject& root) { Dress(root, *model); }};
}

Template CreatureHolderTemplate(ModelPtr model) {
    if (!model) return {};
    NameShaders();
    return {model->Name(), [model](GameObject& root) {
                Dress(root, *model);
                root.Add<CreatureHolderMarker>();
            }};
}

// Every check comes before the first change to the material, so a creature that fails one of them
// keeps its plain look. A model that does not support the effect leaves a warning, and a
// replacement shader that cannot be found leaves an error. A missing manager, a missing skinned
// renderer or a shader without a counterpart ends the call silently.
void ApplyAncientEffect(GameObject& creatureObject) {
    const auto* placing = creatureObject.FindInChildren<CreaturePlacingManager>();
    if (!placing) return;
    const CreaturePlacingList& list = placing->placingList;
    if (!list.UniqueAble)
        return Log::w(creatureObject.Name() + " ancient=true but it is unsupported by client (UniqueAble=false)");

    const std::vector<MeshRenderer*> renderers = creatureObject.FindAllInChildren<MeshRenderer>();
    const auto skin = std::ranges::find_if(renderers, &MeshRenderer::IsSkinned);
    if (skin == renderers.end()) return;
    const auto replacement = ancientShaderReplacement.find((*skin)->SharedMaterial()->ShaderName());
    if (replacement == ancientShaderReplacement.end()) return;
    if (!Shader::Find(replacement->second)) return Log::e("Shader not found: " + replacement->second);

    Material& material = (*skin)->OwnMaterial();
    material.SetShader(replacement->second);
    material.SetTexture("_GradientMap", ancientGradientTexture.Get());
    material.SetColor("_GradientColor", list.GradientColor);
    material.SetNumber("_TexScaleX", list.TextureScaleX);
    material.SetNumber("_TexScaleY", list.TextureScaleY);
    material.SetNumber("_GradientIn", list.GradientIntensity);
    material.SetNumber("_ScrollSpeed", list.ScrollSpeed);
    material.state.queue = queue::opaque + 1;
}

} // namespace KorvelithGo
