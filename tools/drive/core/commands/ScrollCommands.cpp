#include "engine/input/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Hand.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/core/commands/Commands.h"

namespace drive {

using namespace engine;

namespace {

constexpr int mostStrokes = 400;
/// Of the view's size: the longest stroke, and how far from the middle it may begin.
constexpr float strokeShare = 0.6f, gripShare = 0.35f;

Rect VisibleRect(const ScrollView& view) {
    return RectTransform::Of(view.Object()).ScreenRect().Intersection(ScreenBounds());
}

/// A point from which a drag along `way` moves this view, and nothing within it.
std::optional<Vec2> Grip(const ScrollView& view, Vec2 way) {
    const Rect rect = VisibleRect(view);
    const Vec2 along = Normalized(way), across(along.y, along.x);
    for (const float back : {gripShare, gripShare / 2, 0.f}) {
        for (const float aside : {0.f, -gripShare, gripShare, -0.48f}) {
            const Vec2 point = rect.Center() + (across * aside - along * back) * rect.Size();
            const GameObject* receiver = PointerRouter::DragReceiver(PointerRouter::Get().Hit(point));
            if (receiver && receiver->IsWithin(view.Object()) && !receiver->TryGet<Slider>()) return point;
        }
    }
    return std::nullopt;
}

/// Drags the content by up to `way`, and tells whether it stayed moved.
bool Stroke(Session& session, const Ref<ScrollView>& view, Vec2 way) {
    const Vec2 longest = VisibleRect(*view).Size() * strokeShare;
    way = glm::clamp(way * Vec2(view->horizontal, view->vertical), -longest, longest);
    if (glm::length(way) < 1 || !view->content) return false;
    way = Normalized(way) * std::max(glm::length(way), PointerRouter::dragThreshold * 2); // or it would be a tap
    const std::optional<Vec2> grip = Grip(*view, way);
    if (!grip) return false;

    const Vec2 before = view->content->AnchoredPosition();
    Hand(session).Drag(*grip, way, 0.25, 0.4);
    session.Wait(0.5); // for it to spring back from beyond its end
    return view && view->content && glm::distance(view->content->AnchoredPosition(), before) > 8;
}

/// The first match that a finger can reach, or else the first that scrolling may bring there.
GameObject* BestMatch(const Target& target) {
    const Sight sight;
    for (GameObject* object : target.Shown(sight))
        if (ReachOf(*object, sight).point) return object;
    for (GameObject* object : target.Candidates())
        if (const auto* view = object->FindInParents<ScrollView>(); view && Grip(*view, {0, 1})) return object;
    return nullptr;
}

/// The largest that a finger can reach.
Ref<ScrollView> FrontView() {
    const Sight sight;
    ScrollView* front = nullptr;
    float largest = 0;
    for (const Element& element : sight.Elements()) {
        auto* view = element.object->TryGet<ScrollView>();
        const float area = element.rect.Width() * element.rect.Height();
        if (!view || area < largest || !Grip(*view, {0, 1})) continue;
        front = view;
        largest = area;
    }
    return front;
}

/// A long list has objects only for the rows in view, so the target may have to be looked for.
void Leaf(Session& session, const Target& target) {
    const Ref<ScrollView> view = FrontView();
    for (const float direction : {1.f, -1.f}) {
        const Vec2 way = Vec2(-1, 1) * ScreenBounds().Size() * direction;
        for (int stroke = 0; stroke < mostStrokes && view && !BestMatch(target) && Stroke(session, view, way);)
            ++stroke;
    }
}

/// Brings it towards the middle of its view, until it is wholly within it and can be reached.
void Reveal(Session& session, const Target& target) {
    for (int stroke = 0; stroke < mostStrokes; ++stroke) {
        GameObject* object = BestMatch(target);
        ScrollView* view = object && IsInterface(*object) ? object->FindInParents<ScrollView>() : nullptr;
        if (!view) return;
        const Rect rect = RectTransform::Of(*object).ScreenRect(), room = VisibleRect(*view);
        if (rect.Intersection(room.Grown(1)) == rect && ReachOf(*object, Sight()).point) return;
        if (!Stroke(session, view, room.Center() - rect.Center())) return;
    }
}

void ScrollTo(Session& session, Words& words) {
    const Target target(words.Word());
    session.Wait(0.5); // a panel that is still opening cannot be held
    session.Expect([&] { return BestMatch(target) || FrontView(); }, [&] { return target.Absence(); });
    Leaf(session, target);
    Reveal(session, target);
    Hand(session).Aim(target);
}

} // namespace

void AddScrollCommands(CommandTable& table) {
    table.Add({"scroll-to", "TARGET", "drags the list in front until the target is in view", ScrollTo});
}

} // namespace drive
