/*
 * Helpers that change an object's tree, looks, layout and physics. Removal goes through Drop, and
 * the routines that wait over frames hold a Ref, which they test before use because the object may
 * be destroyed meanwhile.
 */
#include "shell/GameObjectEx.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/ScrollView.h"

namespace KorvelithGo::GameObjectEx {
namespace {

void Drop(GameObject& child) {
    child.Destroy();
    child.SetActive(false);
    // Destroying takes effect later, so detaching is what lowers the child count at once; without
    // it the first loop in MakeChildren would not end.
    child.SetParent(nullptr);
}

} // namespace

void ClearChildren(GameObject& obj) {
    for (GameObject* child : obj.ChildList())
        Drop(*child);
}

void MakeChildren(GameObject& host, int count, const Template& factory) {
    // A negative count is treated as zero. From five children down to three, those at 4 and then 3
    // go, so the first ones keep their places.
    while (host.ChildCount() > std::max(count, 0))
        Drop(host.Child(host.ChildCount() - 1));
    while (host.ChildCount() < count)
        factory.Instantiate(&host);
}

void SetAlpha(GameObject& obj, float alpha) {
    for (Graphic* graphic : obj.FindAllInChildren<Graphic>(Search::IncludeInactive))
        if (graphic->Object().Name() != "Checkmark") graphic->SetAlpha(alpha);
}

Routine Fade(Ref<GameObject> obj, float endAlpha, float time) {
    // With time 2 and endAlpha 0.8, half a second in gives 0.2. A time of zero skips the loop, and
    // so the division.
    for (const double start = Time::Real(); obj && Time::Real() < start + time; co_await NextFrame())
        SetAlpha(*obj, float(Time::Real() - start) / time * endAlpha);
    // Frames seldom fall on the exact end, so the final value is set outright.
    if (obj) SetAlpha(*obj, endAlpha);
}

void ForceRebuildLayouts(GameObject& obj) {
    LayoutPass::Rebuild(obj);
}

Routine DelayAutoLayout(Ref<GameObject> obj) {
    for (int frame = 0; frame < 3; ++frame)
        co_await NextFrame();
    if (obj) RectTransform::Of(*obj).InvalidateLayout();
}

void ScrollToTop(GameObject& obj) {
    // Starts at the parent, so a scroll view on the object itself is not taken.
    if (auto* view = obj.Parent() ? obj.Parent()->FindInParents<ScrollView>(Search::IncludeInactive) : nullptr)
        view->ScrollToTop();
}

// Multiplies the current sizes, so calls add up: 2 and then 3 make 6. Colliders on inactive
// objects are not searched for.
void ScaleColliders(GameObject& obj, float scale) {
    for (SphereCollider* sphere : obj.FindAllInChildren<SphereCollider>())
        sphere->radius *= scale;
    for (CapsuleCollider* capsule : obj.FindAllInChildren<CapsuleCollider>()) {
        capsule->radius *= scale;
        capsule->height *= scale;
    }
    for (BoxCollider* box : obj.FindAllInChildren<BoxCollider>())
        box->size *= scale;
}

void AddMapRigidBody(GameObject& obj) {
    RigidBody& body = obj.Add<RigidBody>();
    body.useGravity = false;
    // Strong drag soon stops a pushed object.
    body.drag = 100;
    body.frozenAxes.y = true;
    body.frozenRotation = true;
}

} // namespace KorvelithGo::GameObjectEx
