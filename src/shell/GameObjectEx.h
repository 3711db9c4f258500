// Operations on objects and their trees that the whole interface uses.
#pragma once

#include "engine/core/Template.h"
#include "util/Prelude.h"

namespace KorvelithGo::GameObjectEx {

/// Keeps the local pose.
inline void SetParent(GameObject& obj, GameObject* parent) {
    obj.SetParent(parent);
}

inline GameObject& InstantiateChild(GameObject& obj, const Template& child) {
    return child.Instantiate(&obj);
}

/// It has none from this moment on, though they are freed only at the end of the frame.
void ClearChildren(GameObject& obj);
/// Drops the last children, or adds copies of `factory`, until there are `count`.
void MakeChildren(GameObject& host, int count, const Template& factory);

/// Of every graphic in the tree, but those on objects named "Checkmark".
void SetAlpha(GameObject& obj, float alpha);
/// From nothing up to `endAlpha`, in real time.
Routine Fade(Ref<GameObject> obj, float endAlpha, float time);

inline void SetLayersRecursively(GameObject& obj, std::string_view layerName) {
    obj.SetLayerOfTree(Layer(layerName));
}

/// From 0xRRGGBB and a byte.
constexpr Color IntToColor(uint32_t value, uint8_t alpha = 255) {
    return Color::Hex(value, float(alpha) / 255);
}

/// From 0xRRGGBBAA.
constexpr Color UintToColor(uint32_t value) {
    return IntToColor(value >> 8, uint8_t(value));
}

/// For code that reads sizes at once; every layout is brought up to date before drawing anyway.
void ForceRebuildLayouts(GameObject& obj);
Routine DelayAutoLayout(Ref<GameObject> obj);
/// Of the nearest scroll view above it.
void ScrollToTop(GameObject& obj);

void ScaleColliders(GameObject& obj, float scale);
/// Lets map objects push each other apart, sliding on the ground.
void AddMapRigidBody(GameObject& obj);

} // namespace KorvelithGo::GameObjectEx
