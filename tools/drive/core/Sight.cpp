#include "tools/drive/core/Sight.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/Text.h"

namespace drive {

using namespace engine;

namespace {

constexpr float invisible = 0.02f, dimming = 0.2f, opaque = 0.98f;

std::function<std::vector<GameObject*>()> figureSource;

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

/// What the meshes at or below it cover of the screen, while its middle lies within the view.
std::optional<Rect> ScreenRectOf(const GameObject& object) {
    const Camera* camera = Camera::Main();
    if (!camera || !object.IsActive()) return std::nullopt;
    Rect covered{Vec2(infinity), Vec2(-infinity)};
    for (const MeshRenderer* mesh : object.FindAllInChildren<MeshRenderer>()) {
        const Bounds bounds = mesh->WorldBounds();
        if (!mesh->IsLive() || bounds.IsEmpty()) continue;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                             corner & 4 ? bounds.max.z : bounds.min.z);
            const Vec3 screen = camera->WorldToScreen(point);
            if (screen.z <= 0) return std::nullopt; // partly behind the camera, so nowhere on the screen as a whole
            covered = {glm::min(covered.min, Vec2(screen)), glm::max(covered.max, Vec2(screen))};
        }
    }
    if (covered.IsEmpty() || !ScreenBounds().Contains(covered.Center())) return std::nullopt;
    return covered.Intersection(ScreenBounds());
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
    if (figureSource) _named = figureSource();
    for (GameObject* object : _named)
        if (const std::optional<Rect> rect = object ? ScreenRectOf(*object) : std::nullopt)
            _figures.push_back({object, *rect});
    const Camera* camera = Camera::Main();
    for (Canvas* canvas : Canvas::All()) {
        LayoutPass::Rebuild(canvas->Object());
        // A canvas of the same order draws after the camera.
        Collect(canvas->Object(), ScreenBounds(), 1, !camera || canvas->Order() >= camera->order);
    }
    for (size_t i = 0; i < _elements.size(); ++i)
        MarkWhatIsBehind(i);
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
    // The world lies under the whole interface, but for a picture that is drawn behind it.
    if (hides && front.overWorld)
        std::erase_if(_figures, [&](const Figure& figure) {
            return figure.rect.Intersection(front.rect.Grown(1)) == figure.rect;
        });
}

const Element* Sight::Find(const GameObject& object) const {
    const auto found = std::ranges::find(_elements, &object, &Element::object);
    return found == _elements.end() ? nullptr : &*found;
}

bool Sight::Shows(const GameObject& object) const {
    if (std::ranges::count(_named, &object) > 0) return std::ranges::count(_figures, &object, &Figure::object) > 0;
    if (!IsInterface(object)) return object.IsActive();
    const Element* element = Find(object);
    return element && !element->hidden;
}

std::vector<std::string> Sight::Texts() const {
    std::vector<std::string> texts;
    for (const Element& element : _elements)
        if (std::string text = TextOf(*element.object); !text.empty() && !element.hidden)
            texts.push_back(std::move(text));
    return texts;
}

void SetFigureSource(std::function<std::vector<GameObject*>()> source) {
    figureSource = std::move(source);
}

} // namespace drive
