/*
 * Builds, switches, moves and destroys the nodes of the scene tree. A node is owned by the pointer
 * in its parent's child list, or in the scene's root list when it has no parent, so moving it
 * means taking that pointer out with Detach and putting it in elsewhere. Creating, switching,
 * reparenting and destroying all pass through UpdateActivity, which settles the flags of the
 * subtree before it lets components react. Destroy only marks and queues an object; DestroyNow
 * later takes it apart.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Logger.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

GameObject& GameObject::Create(std::string name, const Builder& build) {
    return Make(std::move(name), nullptr, build);
}

GameObject& GameObject::AddChild(std::string name, const Builder& build) {
    return Make(std::move(name), this, build);
}

GameObject& GameObject::Make(std::string name, GameObject* parent, const Builder& build) {
    std::unique_ptr<GameObject> made(new GameObject(std::move(name)));
    GameObject& object = *made;
    object._parent = parent;
    if (parent) object._layer = parent->_layer;
    // From here the tree owns the object, so Path and Destroy already work inside `build`. The
    // reference stays good because the list holds pointers.
    object.GetSiblings().push_back(std::move(made));
    try {
        build(object);
    } catch (...) {
        // The tree owns the half-built object by now, so it leaves the way any other does. It is
        // still asleep and therefore inactive.
        object.Destroy();
        throw;
    }
    object._asleep = false;
    object.UpdateActivity();
    NotifyChildrenChanged(object._parent);
    return object;
}

void GameObject::Destroy() {
    // The exchange lets only the first call through, so an object is queued once however often it
    // is destroyed.
    if (!std::exchange(_doomed, true)) Scene::Current().DestroyLater(*this);
}

void GameObject::DestroyAfter(double seconds) {
    Add<Component>().After(seconds, [this] { Destroy(); });
}

std::string GameObject::Path() const {
    return (_parent ? _parent->Path() : "") + "/" + _name;
}

void GameObject::SetLayerOfTree(Layer layer) {
    _layer = layer;
    for (GameObject& child : Children())
        child.SetLayerOfTree(layer);
}

void GameObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active) return;
    UpdateActivity();
    NotifyChildrenChanged(_parent);
}

void GameObject::UpdateActivity() {
    // All flags change before any hook runs, and a hook may switch objects again.
    std::vector<Component*> affected;
    // The list stays empty when the effective state did not change, as for a switch below an
    // inactive parent, and the loops then do nothing.
    SpreadActivity(affected);
    if (!_active)
        for (Component* component : affected)
            component->StopRoutines();
    // Two passes, so that CreateIfDue has been called on the whole list before the first
    // UpdateLiveness.
    for (Component* component : affected)
        component->CreateIfDue();
    for (Component* component : affected)
        component->UpdateLiveness();
}

void GameObject::SpreadActivity(std::vector<Component*>& affected) {
    // Reads the parent's flag, so a parent must be settled before its children.
    const bool active = _activeSelf && !_asleep && (!_parent || _parent->_active);
    // Descendants depend on this flag alone from above, so an unchanged one ends the descent: a
    // child switched off stays off when its parent wakes, and its subtree is skipped.
    if (std::exchange(_active, active) == active) return;
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (GameObject& child : Children())
        child.SpreadActivity(affected);
}

void GameObject::SetParent(GameObject* parent, Keep keep) {
    if (parent == _parent) return;
    // IsWithin counts the object itself, so it cannot become its own parent either. A cycle would
    // make Path and IsWithin recurse without end.
    if (parent && parent->IsWithin(*this)) throw std::invalid_argument(Path() + " cannot go under " + parent->Path());

    // Read while the former parent still applies; after the move these would be measured from the
    // new one.
    const Vec3 position = _pose.Position(), scale = _pose.WorldScale();
    const Quat rotation = _pose.Rotation();
    GameObject* const formerParent = _parent;
    std::unique_ptr<GameObject> self = Detach();
    _parent = parent;
    GetSiblings().push_back(std::move(self));
    _pose.Invalidate();

    if (keep == Keep::WorldPose) {
        _pose.SetPosition(position);
        _pose.SetRotation(rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local 3. Where the quotient is
        // not finite, as under a parent scaled to 0, the local scale stays as it was.
        const Vec3 localScale = parent ? scale / parent->_pose.WorldScale() : scale;
        if (IsFinite(localScale)) _pose.SetLocalScale(localScale);
    }
    for (Component* component : FindAllInChildren<Component>(Search::IncludeInactive))
        Guarded([&] { component->OnParentChanged(); });
    UpdateActivity();
    NotifyChildrenChanged(formerParent);
    NotifyChildrenChanged(_parent);
}

bool GameObject::IsWithin(const GameObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<GameObject*> GameObject::ChildList() const {
    std::vector<GameObject*> list;
    list.reserve(_children.size());
    for (GameObject& child : Children())
        list.push_back(&child);
    return list;
}

int GameObject::SiblingIndex() const {
    // From the back: that is where the objects that move are.
    const Siblings& siblings = GetSiblings();
    // The loop has no lower bound: it relies on the object being in its siblings' list.
    int index = int(siblings.size()) - 1;
    while (siblings[size_t(index)].get() != this)
        --index;
    return index;
}

void GameObject::SetSiblingIndex(int index) {
    Siblings& siblings = GetSiblings();
    // The object itself is in the list, so the upper bound is at least 0. Among four siblings,
    // MoveToFront's huge index becomes 3.
    index = std::clamp(index, 0, int(siblings.size()) - 1);
    if (index == SiblingIndex()) return;
    std::unique_ptr<GameObject> self = Detach();
    // The index counts places after the removal: moving A to 2 in A B C D gives B C A D.
    siblings.insert(siblings.begin() + index, std::move(self));
    NotifyChildrenChanged(_parent);
}

GameObject* GameObject::Find(std::string_view name, Search search) const {
    for (GameObject& child : Children()) {
        // An inactive child hides its whole subtree from an active-only search.
        if (!child.Matches(search)) continue;
        if (child._name == name) return &child;
        if (GameObject* found = child.Find(name, search)) return found;
    }
    return nullptr;
}

GameObject* GameObject::FindTagged(std::string_view tag, Search search) {
    if (_tag == tag) return this;
    for (GameObject& child : Children())
        if (GameObject* found = child.Matches(search) ? child.FindTagged(tag, search) : nullptr) return found;
    return nullptr;
}

void GameObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + TypeName(type));
}

void GameObject::Attach(std::unique_ptr<Component> component, Beats beats) {
    // Refers to the component and not to its slot, so it outlives a growth of the vector when a
    // hook adds more.
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added._beats = beats;
    added.CreateIfDue();
    added.UpdateLiveness();
}

GameObject::Siblings& GameObject::GetSiblings() const {
    return _parent ? _parent->_children : Scene::Current()._roots;
}

std::unique_ptr<GameObject> GameObject::Detach() {
    Siblings& siblings = GetSiblings();
    const auto place = siblings.begin() + SiblingIndex();
    // Moved out first, so that erase drops an empty pointer and frees nothing.
    std::unique_ptr<GameObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void GameObject::NotifyChildrenChanged(GameObject* parent) {
    // By index, since a hook may add components.
    for (size_t i = 0; parent && i < parent->_components.size(); ++i)
        Guarded([&] { parent->_components[i]->OnChildrenChanged(); });
}

void GameObject::DestroyNow() {
    // Being asleep forces the subtree inactive, so its routines stop before any component is
    // destroyed.
    _doomed = _asleep = true;
    UpdateActivity();
    for (Component* component : FindAllInChildren<Component>(Search::IncludeInactive))
        component->Destroy();
    // A hook may have moved a living object in here.
    for (Component* component : FindAllInChildren<Component>(Search::IncludeInactive))
        component->Destroy();

    // Refs into the whole subtree turn false before the first destructor runs, whatever the order
    // of freeing.
    ExpireTree();
    GameObject* const parent = _parent;
    // Frees this object. The parent was read beforehand, and the call that follows is static, so
    // no member is touched any more.
    Detach().reset();
    NotifyChildrenChanged(parent);
}

void GameObject::RemoveNow(Component& component) {
    component.Destroy();
    component.Expire();
    std::erase_if(_components, [&](const auto& own) { return own.get() == &component; });
}

void GameObject::ExpireTree() {
    Expire();
    for (const auto& component : _components)
        component->Expire();
    for (GameObject& child : Children())
        child.ExpireTree();
}

} // namespace engine
