#include "tools/drive/core/Sight.h"

#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPainter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"

#include <array>

namespace drive {

using namespace engine;

namespace {

constexpr float invisible = 0.02f, dimming = 0.2f, opaque = 0.98f;

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

float Opacity(const Graphic& graphic) {
    return graphic.IsLive() ? graphic.GetColor().a * graphic.Alpha() : 0;
}

bool TakesPointer(const GameObject* object) {
    return object && std::ranges::any_of(object->GetAll<Graphic>(), &Graphic::rayTarget);
}

bool IsOpaque(const Element& element) {
    return std::ranges::any_of(element.object->GetAll<Graphic>(), [&](const Graphic* graphic) {
        const Rect frame = graphic->Frame().LocalRect();
        return Opacity(*graphic) * element.alpha >= opaque && Area(graphic->OpaquePart(frame)) > Area(frame) * 0.8f;
    });
}

bool IsDimming(const Element& element) {
    const auto* box = element.object->TryGet<Box>();
    return box && Opacity(*box) * element.alpha >= dimming;
}

std::string WithoutMarkup(std::string text) {
    for (const std::string_view tag : {"<color=", "</color"})
        for (size_t at; (at = text.find(tag)) != text.npos && text.find('>', at) != text.npos;)
            text.erase(at, text.find('>', at) + 1 - at);
    return text;
}

/// What a drawable covers of the world; empty for what draws nothing that a player would point at: a shadow, the sky.
Bounds WorldBoundsOf(const Drawable& drawable) {
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&drawable)) {
        const Material* material = mesh->SharedMaterial().get();
        if (!mesh->GetMesh() || !material || material->GetShader().Source().sky) return {};
        return mesh->WorldBounds();
    }
    if (const auto* effect = dynamic_cast<const ParticleSystem*>(&drawable)) return effect->WorldBounds();
    return {};
}

/// What a box covers of a camera's picture, from (0, 0) to (1, 1), within it; the part in front of the camera of one
/// that reaches behind it. Null when it lies wholly outside.
std::optional<Rect> ViewportRectOf(const Camera& camera, const Bounds& bounds) {
    std::array<Vec3, 8> corners, seen;
    for (int corner = 0; corner < 8; ++corner) {
        corners[corner] = {corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                           corner & 4 ? bounds.max.z : bounds.min.z};
        seen[corner] = camera.WorldToViewport(corners[corner]);
    }
    const float near = camera.nearPlane, far = camera.farPlane;
    Rect covered{Vec2(infinity), Vec2(-infinity)};
    const auto include = [&](Vec3 viewport) {
        if (viewport.z >= near && viewport.z <= far)
            covered = {glm::min(covered.min, Vec2(viewport)), glm::max(covered.max, Vec2(viewport))};
    };
    for (int corner = 0; corner < 8; ++corner) {
        include(seen[corner]);
        // Where an edge passes the near plane.
        for (const int axis : {1, 2, 4})
            if (const int other = corner | axis; other != corner && (seen[corner].z < near) != (seen[other].z < near)) {
                const float along = (near - seen[corner].z) / (seen[other].z - seen[corner].z);
                include(camera.WorldToViewport(glm::mix(corners[corner], corners[other], along)) * Vec3(1, 1, 0) +
                        Vec3(0, 0, near));
            }
    }
    if (covered.IsEmpty() || covered.Intersection({Vec2(0), Vec2(1)}).IsEmpty()) return std::nullopt;
    return covered;
}

/// Whether it has a component of the game's own, as what a model stands for does.
bool IsGamePiece(const GameObject& object) {
    return std::ranges::any_of(object.GetAll<Component>(), [](const Component* component) {
        return !TypeName(typeid(*component)).starts_with("engine::");
    });
}

/// Whether something below it but not below `part` draws now; of those only the ones within another game piece or
/// model, for `pieces`.
bool HoldsMore(const GameObject& object, const GameObject& part, bool pieces) {
    return std::ranges::any_of(object.FindAllInChildren<Drawable>(), [&](const Drawable* drawable) {
        if (!drawable->IsLive() || drawable->Object().IsWithin(part)) return false;
        for (const GameObject* above = &drawable->Object(); pieces && above != &object; above = above->Parent())
            if (IsGamePiece(*above) || above->TryGet<BuiltModel>()) return true;
        return !pieces;
    });
}

/// What a model's meshes and effects belong to: the object that it was built into, or else the object that draws.
/// Above that, a mere holder of nothing else that draws, and a piece of the game that holds no other piece or model
/// that draws; never the holder of the scene, the interface that shows it, or a camera's stage and what that holds
/// directly.
const GameObject& TopOf(const GameObject& object, std::span<const GameObject* const> stages) {
    const auto* model = object.FindInParents<BuiltModel>(Search::IncludeInactive);
    const GameObject* top = model ? &model->Object() : &object;
    const auto isStage = [&](const GameObject* each) { return each && std::ranges::count(stages, each) > 0; };
    const auto climbs = [&](const GameObject& above) {
        if (IsInterface(above) || isStage(&above) || isStage(above.Parent())) return false;
        return (!IsGamePiece(*top) && !HoldsMore(above, *top, false)) ||
               (IsGamePiece(above) && !HoldsMore(above, *top, true));
    };
    while (top->Parent() && climbs(*top->Parent()))
        top = top->Parent();
    return *top;
}

} // namespace

Rect ScreenBounds() {
    return {Vec2(0), Screen::Size()};
}

bool IsInterface(const GameObject& object) {
    return object.TryGet<RectTransform>() != nullptr;
}

std::string TextOf(const GameObject& object) {
    const auto* label = object.TryGet<Text>();
    if (!label || Opacity(*label) < invisible) return {};
    return label->Style().markup ? WithoutMarkup(label->GetText()) : label->GetText();
}

Sight::Sight() {
    const Camera* camera = Camera::Main();
    for (Canvas* canvas : Canvas::All()) {
        LayoutPass::Rebuild(canvas->Object());
        // A canvas of the same order draws after the camera.
        Collect(canvas->Object(), ScreenBounds(), 1, !camera || canvas->Order() >= camera->order);
    }
    CollectWorld();
    for (size_t i = 0; i < _elements.size(); ++i)
        MarkWhatIsBehind(i);
    GatherFigures();
}

/// Each camera that draws on the screen from the last that covers all before it, and each whose picture an element
/// shows, with the element that shows it.
void Sight::CollectWorld() {
    const auto* renderer = Scene::Current().FindService<Renderer>();
    if (!renderer) return;
    const std::vector<Camera*>& live = renderer->Cameras();
    const auto turn = [&](const Camera* camera) {
        return std::pair(camera->order, std::ranges::find(live, camera) - live.begin());
    };
    const Camera* cover = nullptr;
    for (const Camera* camera : live)
        if (!camera->target && CameraPainter::Covers(*camera) && (!cover || turn(cover) < turn(camera))) cover = camera;
    std::vector<std::pair<const Camera*, size_t>> cameras;
    for (const Camera* camera : live) {
        if (!camera->target && (!cover || turn(cover) <= turn(camera))) cameras.emplace_back(camera, none);
        for (size_t i = 0; camera->target && i < _elements.size(); ++i)
            if (const auto* image = _elements[i].object->TryGet<Image>();
                image && image->IsLive() && image->GetTexture() == camera->target && !_elements[i].rect.IsEmpty())
                cameras.emplace_back(camera, i);
    }

    std::vector<Drawable*> drawables;
    for (GameObject* root : Scene::Current().Roots())
        std::ranges::copy(root->FindAllInChildren<Drawable>(), std::back_inserter(drawables));
    for (const auto& [camera, picture] : cameras) {
        const GameObject* stage = camera->stage.Get();
        if (stage) _stages.push_back(stage);
        const Rect area = picture == none ? ScreenBounds() : _elements[picture].rect;
        const Rect frame =
            picture == none ? ScreenBounds() : RectTransform::Of(*_elements[picture].object).ScreenRect();
        for (const Drawable* drawable : drawables) {
            const GameObject& object = drawable->Object();
            if (!drawable->IsLive() || !camera->layers.Contains(object.GetLayer()) ||
                (stage && !object.IsWithin(*stage)))
                continue;
            const Bounds bounds = WorldBoundsOf(*drawable);
            const std::optional<Rect> viewport = bounds.IsEmpty() ? std::nullopt : ViewportRectOf(*camera, bounds);
            if (!viewport) continue;
            const Rect rect{frame.min + viewport->min * frame.Size(), frame.min + viewport->max * frame.Size()};
            if (!rect.Intersection(area).IsEmpty()) _drawn.push_back({&object, rect, picture});
        }
    }
}

/// A line for each model, over the meshes that are not hidden, while the middle of those lies within the view.
void Sight::GatherFigures() {
    for (const Drawn& drawn : _drawn) {
        if (drawn.hidden) continue;
        const GameObject& top = TopOf(*drawn.object, _stages);
        if (std::ranges::count(_figures, &top, &Figure::object) == 0)
            if (const std::optional<Rect> rect = WorldRectOf(top))
                _figures.push_back({const_cast<GameObject*>(&top), *rect});
    }
}

std::optional<Rect> Sight::WorldRectOf(const GameObject& object) const {
    Rect covered{Vec2(infinity), Vec2(-infinity)}, area = ScreenBounds();
    for (const Drawn& drawn : _drawn)
        if (!drawn.hidden && drawn.object->IsWithin(object)) {
            covered = {glm::min(covered.min, drawn.rect.min), glm::max(covered.max, drawn.rect.max)};
            if (drawn.picture != none) area = _elements[drawn.picture].rect;
        }
    // An effect all around the camera has its middle anywhere, but lies over the middle of the view.
    if (covered.IsEmpty() || !(area.Contains(covered.Center()) || covered.Contains(area.Center()))) return std::nullopt;
    return covered.Intersection(area);
}

void Sight::Collect(GameObject& object, Rect clip, float alpha, bool overWorld) {
    const auto* frame = object.IsActive() ? object.TryGet<RectTransform>() : nullptr;
    if (const auto* group = object.TryGet<GroupAlpha>(); group && group->IsLive()) alpha *= group->alpha;
    if (!frame || alpha < invisible) return;

    const Rect rect = frame->ScreenRect().Intersection(clip);
    const size_t index = _elements.size();
    _elements.push_back({.object = &object, .rect = rect, .alpha = alpha, .end = 0, .overWorld = overWorld});
    if (const auto* mask = object.TryGet<Mask>(); mask && mask->IsLive()) clip = rect;
    for (GameObject& child : object.Children())
        if (!clip.IsEmpty() && !child.TryGet<Canvas>()) Collect(child, clip, alpha, overWorld);

    _elements[index].end = _elements.size();
    if (rect.IsEmpty() && _elements.size() == index + 1) _elements.pop_back();
}

void Sight::MarkWhatIsBehind(size_t backdrop) {
    const Element& front = _elements[backdrop];
    if (Area(front.rect) < Area(ScreenBounds()) / 2) return;
    // A dialog's ground is often a child of the object that takes the pointer. A mere tint takes none.
    const GameObject* parent = front.object->Parent();
    const GameObject* owner = !TakesPointer(front.object) && TakesPointer(parent) ? parent : front.object;
    const bool hides = IsOpaque(front);
    if (!hides && !(IsDimming(front) && TakesPointer(owner))) return;

    for (Element& element : std::span(_elements).first(backdrop)) {
        if (element.end > backdrop || element.rect.Intersection(front.rect.Grown(1)) != element.rect) continue;
        element.behind = owner;
        element.hidden |= hides;
    }
    // The world lies under the whole interface, but for a picture that is drawn behind it; a picture of a camera's
    // in the interface lies under what comes after it.
    if (hides)
        for (Drawn& drawn : _drawn)
            if (const Rect seen = drawn.rect.Intersection(ScreenBounds());
                (drawn.picture == none ? front.overWorld : drawn.picture < backdrop) &&
                seen.Intersection(front.rect.Grown(1)) == seen)
                drawn.hidden = true;
}

const Element* Sight::Find(const GameObject& object) const {
    const auto found = std::ranges::find(_elements, &object, &Element::object);
    return found == _elements.end() ? nullptr : &*found;
}

bool Sight::Shows(const GameObject& object) const {
    if (IsInterface(object)) {
        const Element* element = Find(object);
        return element && !element->hidden;
    }
    if (!object.IsActive()) return false;
    const bool draws = std::ranges::any_of(object.FindAllInChildren<Drawable>(), [](const Drawable* drawable) {
        return !WorldBoundsOf(*drawable).IsEmpty();
    });
    return !draws || WorldRectOf(object).has_value();
}

std::vector<std::string> Sight::Texts() const {
    std::vector<std::string> texts;
    for (const Element& element : _elements)
        if (std::string text = TextOf(*element.object); !text.empty() && !element.hidden)
            texts.push_back(std::move(text));
    return texts;
}

} // namespace drive
