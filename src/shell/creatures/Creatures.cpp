/*
 * Hands out creature models, portraits and avatar figures, and keeps the models and portraits it
 * has loaded for later requests. A model comes from the stored templates, from the files shipped
 * with the client, or from a downloaded bundle, tried in that order. While a download runs, the
 * wrapper shows the placeholder, and ShowDownloaded replaces it once the decoded models have been
 * stored. Types that turn out to have no model are remembered in MissingModels, so that they are
 * not fetched again.
 */
#include "shell/creatures/Creatures.h"

#include "engine/core/Jobs.h"
#include "engine/format/Strings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Resources.h"
#include "protocol/EnumTraits.h"
#include "shell/GameContext.h"
#include "shell/creatures/CreatureModel.h"
#include "shell/widgets/Placement.h"
#include "util/ImageHelper.h"
#include "util/Log.h"

namespace KorvelithGo {
namespace {

// Has no extension: Model::Load takes the path as it is, while the resource lookups add ".glb"
// themselves.
std::string BuiltInPath(CreatureType type) {
    return fmt::format("monsters/models/{}", type);
}

/// The models that ship with the client; the resources are searched once.
const std::set<CreatureType>& BuiltInTypes() {
    static const std::set<CreatureType> found = [] {
        std::set<CreatureType> types;
        for (const CreatureType each : EnumValues<CreatureType>())
            if (Resources::Exists(BuiltInPath(each) + ".glb")) types.insert(each);
        return types;
    }();
    return found;
}

ModelPtr HolderModel() {
    return Model::Load("monsters/CreatureHolder");
}

/// The name may come from the server, so one that would lead out of the folder finds nothing.
TexturePtr LoadPortrait(std::string_view folder, std::string_view name, std::string_view complaint) {
    if (name.find_first_of("/\\.") == name.npos)
        if (TexturePtr texture = Texture::Load(fmt::format("{}{}", folder, name))) return texture;
    // Reached for a refused name and for a texture that did not load; both get the default
    // portrait.
    Log::e(fmt::format("{}{}", complaint, name));
    return Texture::Load("monsters/icons/_default");
}

} // namespace

bool CreaturesInitializer::Contains(CreatureType type) const {
    return BuiltInTypes().contains(type);
}

Template CreaturesInitializer::GetCreature(CreatureType type) const {
    return Contains(type) ? CreatureTemplate(Model::Load(BuiltInPath(type))) : Template();
}

void Creatures::Init() {
    BaseLoadingResources::Init();
    // Read at the start, so that no creature on the map waits for the disk: the placeholder at once, and the shipped
    // models on workers. One that is asked for before its worker is done is read then.
    HolderModel();
    for (const CreatureType type : BuiltInTypes()) {
        const std::optional<Files::Path> file = Resources::Locate(BuiltInPath(type) + ".glb");
        if (!file) continue;
        // The job takes copies of the path and the name, because it may still run when this loop
        // has moved on.
        Jobs::Run([file = *file, name = std::string(EnumName(type))]() -> ModelPtr {
            std::string fault;
            const std::optional<Bytes> bytes = Files::ReadBytes(file);
            return bytes ? Model::Read(*bytes, name, fault) : nullptr;
        }).Then(Bind(this, [this, type](const ModelPtr& model) {
            // A template stored in the meantime, by an earlier request or a bundle, is kept. A
            // file that could not be read stores nothing, so the next request for that type tries
            // GetCreature.
            if (model && !_models.contains(type)) _models[type] = CreatureTemplate(model);
        }));
    }
}

// Returns a wrapper with a model in it at once, whether that is the real one or the placeholder.
// The caller's init is kept for the real model: it runs before the return if that is at hand, or
// else after the download.
CreatureWrapper& Creatures::InstantiateCreature(CreatureType type, bool ancient, GameObject& parent,
                                                CreatureWrapper::Init init) {
    GameObject& object = parent.AddChild(fmt::format("{}_wrapper", type));
    object.Add<EmptyParentChecker>();
    CreatureWrapper& wrapper = object.Add<CreatureWrapper>(type);
    // The lambda holds a copy of the earlier init, so replacing init does not make it call itself.
    // The effect is applied first, which lets the caller's init see the creature in its ancient
    // look. The placeholder gets neither.
    if (ancient)
        init = [&object, init](GameObject& model, bool loaded) {
            ApplyAncientEffect(object);
            init(model, loaded);
        };

    // An empty template tests false and is not stored, so a key in _models means that there is
    // something to instantiate.
    if (!_models.contains(type))
        if (Template builtIn = GameContext::i->creaturesInit->GetCreature(type)) _models[type] = std::move(builtIn);
    if (_models.contains(type)) {
        wrapper.ChangeModel(_models.at(type), true, init);
        return wrapper;
    }

    wrapper.ChangeModel(CreatureHolderTemplate(HolderModel()), false, nullptr);
    if (HasBundle(EnumName(type)) && !MissingModels.contains(type)) {
        const auto started = DownloadAndAddListener(
            EnumName(type), Bind(&wrapper, [this, &wrapper, init] { ShowDownloaded(wrapper, init); }));
        if (started) Log::d(fmt::format("Loading creature model: {0} -> {1}", type, *started));
    } else {
        MissingModels.insert(type);
        Log::e(fmt::format("Missing model: {}", type));
    }
    return wrapper;
}

void Creatures::ShowDownloaded(CreatureWrapper& wrapper, const CreatureWrapper::Init& init) {
    if (!_models.contains(wrapper.type)) { // its bundle lacks it, so fetching that again would not help
        MissingModels.insert(wrapper.type);
        return Log::e(fmt::format("Missing model: {}", wrapper.type));
    }
    // If the wrapper is on its way out, nothing is shown, but the template stays in _models for
    // the next request.
    if (!wrapper.Object().IsDoomed()) wrapper.ChangeModel(_models.at(wrapper.type), true, init);
}

// Works in two steps. The outer function parses the bundle into local lists and leaves _models
// alone; the function it returns stores the results and logs the faults. Names that are not a
// CreatureType are skipped without a fault.
BaseLoadingResources::Decoder Creatures::Decoding() {
    return [this](Bundle bundle) -> Adoption {
        std::vector<std::pair<CreatureType, ModelPtr>> models;
        std::vector<std::string> faults;
        for (const auto& [name, bytes] : bundle) {
            const std::optional<CreatureType> type = ParseEnum<CreatureType>(name);
            if (!type) continue;
            std::string fault;
            if (ModelPtr model = Model::Read(bytes, name, fault))
                models.emplace_back(*type, std::move(model));
            else
                faults.push_back(std::move(fault));
        }
        // One faulty model does not hold back the others: with three models of which one is
        // faulty, two are stored, one warning is logged and the result is false. Unlike in Init, a
        // template already stored for a type is replaced.
        return [this, models = std::move(models), faults = std::move(faults)] {
            for (const auto& [type, model] : models)
                _models[type] = CreatureTemplate(model);
            for (const std::string& fault : faults)
                Log::w(fault);
            return faults.empty();
        };
    };
}

// Also true for a shipped model that has not been read yet, since InstantiateCreature can read it
// on the spot.
bool Creatures::IsModelLoaded(CreatureType type) const {
    return _models.contains(type) || GameContext::i->creaturesInit->Contains(type);
}

TexturePtr Creatures::GetIconByName(std::string_view name, bool ancient) {
    // The reference is held while ComposeAncientIcon adds the plain icon to the same map, so
    // _icons must be a container whose references survive an insertion.
    TexturePtr& icon = _icons[fmt::format("{}{}", name, ancient ? "_ancient" : "")];
    if (!icon)
        icon = ancient ? ComposeAncientIcon(name)
                       : LoadPortrait("monsters/icons/", name, "Creature icon not found. Name: ");
    return icon;
}

TexturePtr Creatures::GetIconByName(CreatureType type, bool ancient) {
    return GetIconByName(EnumName(type), ancient);
}

// Layers the plain icon between the bottom and top pictures of its element. If one of them is
// missing, the plain icon is returned, and the caller then keeps it under the ancient key. A name
// without an element throws before a picture is loaded.
TexturePtr Creatures::ComposeAncientIcon(std::string_view name) {
    const ElementType element = GetElementTypeByName(name);
    const TexturePtr bottom = Texture::Load(fmt::format("monsters/ancient/{}_bottom", element));
    const TexturePtr top = Texture::Load(fmt::format("monsters/ancient/{}_top", element));
    const TexturePtr plain = GetIconByName(name, false);
    if (!bottom || !top || !plain) return plain;
    return Texture::FromPicture(
        ImageHelper::AlphaBlend(ImageHelper::AlphaBlend(bottom->Pixels(), plain->Pixels()), top->Pixels()));
}

TexturePtr Creatures::GetSilhouetteByName(std::string_view name) {
    TexturePtr& silhouette = _silhouettes[std::string(name)];
    if (!silhouette) silhouette = LoadPortrait("monsters/silhouettes/", name, "Creature silhouette not found. Name: ");
    return silhouette;
}

TexturePtr Creatures::GetSilhouetteByName(CreatureType type) {
    return GetSilhouetteByName(EnumName(type));
}

// The element is the second part of the name: for "a_b_c" it is "b". A name with no underscore, or
// with a second part that is no ElementType, throws.
ElementType Creatures::GetElementTypeByName(std::string_view name) {
    const std::vector<std::string> parts = strings::Split(name, "_");
    if (const auto element = parts.size() > 1 ? ParseEnum<ElementType>(parts[1]) : std::nullopt) return *element;
    throw std::invalid_argument(fmt::format("{} names no element", name));
}

GameObject* Creatures::InstantiateAvatarByType(AvatarAppearType type, GameObject* parent) {
    switch (type) {
    case AvatarAppearType::MageMale: return &InstantiateAvatar(mageMale, parent);
    case AvatarAppearType::MageFemale: return &InstantiateAvatar(mageFemale, parent);
    case AvatarAppearType::AssasinMale: return &InstantiateAvatar(assasinMale, parent);
    case AvatarAppearType::AssasinFemale: return &InstantiateAvatar(assasinFemale, parent);
    default: return nullptr;
    }
}

GameObject* Creatures::InstantiateAvatarByAlliance(int appearance, GameObject* parent) {
    // These two values stand for the alliance figures. Any other appearance yields null, so the
    // caller must check the result.
    constexpr int red = -101, blue = -100;
    if (appearance != red && appearance != blue) return nullptr;
    return &InstantiateAvatar(appearance == red ? assasinRed : assasinBlue, parent);
}

GameObject& Creatures::InstantiateAvatar(GameObjectAsset figure, GameObject* parent) {
    GameObject& made = figure.Instantiate(parent);
    // Maps each shared material to its one clone, so that renderers which shared a material still
    // do: three renderers over two materials end up with two clones. Changes to this avatar's
    // materials then leave the figure's own ones alone. Inactive parts are included, as they may
    // be switched on later.
    std::map<MaterialPtr, MaterialPtr> copies;
    for (MeshRenderer* renderer : made.FindAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        MaterialPtr& copy = copies[renderer->SharedMaterial()];
        if (!copy) copy = renderer->SharedMaterial()->Clone();
        renderer->SetMaterial(copy);
    }
    return made;
}

} // namespace KorvelithGo
