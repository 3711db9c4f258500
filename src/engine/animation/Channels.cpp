/*
 * Gives every animation channel one form, a Vec4, whatever object property or component lies
 * behind it, so that the rig can blend them all alike. ReadChannel and WriteChannel look for
 * components in the same order, so a value that was read goes back to where it came from. Channels
 * that need fewer than four numbers pad them on reading and ignore the padding on writing.
 */
#include "engine/animation/Channels.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

Color ReadColor(const GameObject& object) {
    // A Graphic comes before a mesh here and in WriteColor; the two must agree, or a fade would
    // start from another component's color.
    if (const auto* graphic = object.TryGet<Graphic>()) return graphic->GetColor();
    const auto* mesh = object.TryGet<MeshRenderer>();
    return mesh && mesh->SharedMaterial() ? mesh->SharedMaterial()->GetColor() : colors::white;
}

void WriteColor(GameObject& object, Color color) {
    if (auto* graphic = object.TryGet<Graphic>()) return graphic->SetColor(color);
    auto* mesh = object.TryGet<MeshRenderer>();
    // Reading uses the shared material, and only writing asks for the mesh's own. A mesh without a
    // material is left alone.
    if (mesh && mesh->SharedMaterial()) mesh->OwnMaterial().SetColor("_Color", color);
}

// A group comes first, since an object may carry both. With neither, the alpha reads as 1.
float ReadAlpha(const GameObject& object) {
    if (const auto* group = object.TryGet<GroupAlpha>()) return group->alpha;
    const auto* graphic = object.TryGet<Graphic>();
    return graphic ? graphic->Alpha() : 1;
}

void WriteAlpha(GameObject& object, float alpha) {
    // The group's alpha is a plain field, so the value is clamped here before it is stored.
    if (auto* group = object.TryGet<GroupAlpha>())
        group->alpha = Clamp01(alpha);
    else if (auto* graphic = object.TryGet<Graphic>())
        graphic->SetAlpha(alpha);
}

} // namespace

Vec4 ReadChannel(GameObject& object, Channel channel) {
    const Transform& pose = object.Pose();
    switch (channel) {
    case Channel::Position: return {pose.LocalPosition(), 0};
    case Channel::Rotation: {
        const Quat turn = pose.LocalRotation();
        return {turn.x, turn.y, turn.z, turn.w};
    }
    case Channel::Euler: return {pose.LocalEuler(), 0};
    case Channel::Scale: return {pose.LocalScale(), 0};
    // Fills all four parts with 1 or 0; the writer looks at x alone.
    case Channel::Active: return Vec4(object.IsActiveSelf() ? 1 : 0);
    case Channel::Color: {
        const Color color = ReadColor(object);
        return {color.r, color.g, color.b, color.a};
    }
    case Channel::Alpha: return Vec4(ReadAlpha(object));
    case Channel::AnchoredPosition: return {RectTransform::Of(object).AnchoredPosition(), 0, 0};
    }
    // Reached only by a value outside the enum.
    return Vec4(1);
}

void WriteChannel(GameObject& object, Channel channel, Vec4 value) {
    Transform& pose = object.Pose();
    switch (channel) {
    case Channel::Position: return pose.SetLocalPosition(Vec3(value));
    // Keys and blends need not have unit length, which a rotation must have. Quat again takes w
    // first.
    case Channel::Rotation: return pose.SetLocalRotation(glm::normalize(Quat(value.w, value.x, value.y, value.z)));
    case Channel::Euler: return pose.SetLocalEuler(Vec3(value));
    case Channel::Scale: return pose.SetLocalScale(Vec3(value));
    // A value of exactly 0.5 switches the object off.
    case Channel::Active: return object.SetActive(value.x > 0.5f);
    case Channel::Color: return WriteColor(object, {value.r, value.g, value.b, value.a});
    case Channel::Alpha: return WriteAlpha(object, value.x);
    case Channel::AnchoredPosition: return RectTransform::Of(object).SetAnchoredPosition(Vec2(value));
    }
}

} // namespace engine
