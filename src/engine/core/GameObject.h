// A named node of the scene: a pose, components and children.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layer.h"
#include "engine/core/Transform.h"

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Fills a fresh object with components and children.
using Builder = Callback<void(GameObject&)>;

/// Whether a search looks at inactive objects too. It always looks at the object it starts from.
enum class Search { Active, IncludeInactive };
/// What stays as it is when an object changes its parent.
enum class Keep { LocalPose, WorldPose };

class GameObject final : public Tracked {
public:
    /// An object at the top of the scene. It sleeps while `build` runs, so every created hook finds it complete.
    static GameObject& Create(std::string name, const Builder& build = nullptr);
    /// The same as the last child, on this object's layer.
    GameObject& AddChild(std::string name, const Builder& build = nullptr);

    /// At the end of the frame, with its descendants; nothing is ever freed under a running handler.
    void Destroy();
    void DestroyAfter(double seconds);
    /// Whether Destroy has been called on this very object.
    bool IsDoomed() const { return _doomed; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "/" and the names from the top of the scene down to here, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    void SetLayerOfTree(Layer layer);

    Transform& Pose() { return _pose; }
    const Transform& Pose() const { return _pose; }

    /// Runs the created, enabled or disabled hooks below it inside this call.
    void SetActive(bool active);
    /// Its own switch, whatever its ancestors' say.
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActive() const { return _active; }

    GameObject* Parent() const { return _parent; }
    /// Becomes the last child; null means the top of the scene. Throws for a parent below itself.
    void SetParent(GameObject* parent, Keep keep = Keep::LocalPose);
    /// True for itself too.
    bool IsWithin(const GameObject& ancestor) const;
    int ChildCount() const { return int(_children.size()); }
    GameObject& Child(int index) const { return *_children.at(size_t(index)); }
    /// A view that allocates nothing. To add, move or switch children along the way, walk ChildList instead.
    auto Children() const {
        return _children | std::views::transform([](const auto& child) -> GameObject& { return *child; });
    }
    std::vector<GameObject*> ChildList() const;

    int SiblingIndex() const;
    /// Clamped to the places there are.
    void SetSiblingIndex(int index);
    /// The last sibling draws on top.
    void MoveToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// The first descendant of that name, depth first.
    GameObject* Find(std::string_view name, Search search = Search::Active) const;
    /// This object or the first descendant with that tag.
    GameObject* FindTagged(std::string_view tag, Search search = Search::Active);

    /// On an active object, the created and enabled hooks run inside this call.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), BeatsOf<T>());
        return added;
    }

    /// The first component that is a T, which may be an interface; null when there is none.
    template <class T>
    T* TryGet() const {
        for (const auto& component : _components)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    /// Throws when there is none.
    template <class T>
    T& Get() const {
        T* found = TryGet<T>();
        if (!found) ThrowMissing(typeid(T));
        return *found;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = TryGet<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }

    /// Here or below, depth first.
    template <class T>
    T* FindInChildren(Search search = Search::Active) const {
        if (T* found = TryGet<T>()) return found;
        for (const auto& child : _children)
            if (T* found = child->Matches(search) ? child->FindInChildren<T>(search) : nullptr) return found;
        return nullptr;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::Active) const {
        std::vector<T*> all;
        CollectTree(all, search);
        return all;
    }

    /// Here or above, nearest first.
    template <class T>
    T* FindInParents(Search search = Search::Active) const {
        for (const GameObject* object = this; object; object = object->_parent)
            if (T* found = object == this || object->Matches(search) ? object->TryGet<T>() : nullptr) return found;
        return nullptr;
    }

private:
    friend class Scene;
    using Siblings = std::vector<std::unique_ptr<GameObject>>;
    using Beats = std::array<bool, beatCount>;

    explicit GameObject(std::string name) : _name(std::move(name)) {}
    static GameObject& Make(std::string name, GameObject* parent, const Builder& build);

    /// A hook that is not overridden is still a public member of Component.
    template <class T>
    static constexpr Beats BeatsOf() {
        using Inherited = void (Component::*)();
        return {!requires {requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
    }
    , !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; }, !requires {
        requires std::same_as<decltype(&T::OnLateFrame), Inherited>;
    }, !requires { requires std::same_as<decltype(&T::OnEndOfFrame), Inherited>; }
};
} // namespace engine

template <class T>
void Collect(std::vector<T*>& all) const {
    for (const auto& component : _components)
        if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
}

template <class T>
void CollectTree(std::vector<T*>& all, Search search) const {
    Collect(all);
    for (const auto& child : _children)
        if (child->Matches(search)) child->CollectTree(all, search);
}

bool Matches(Search search) const {
    return _activeSelf || search == Search::IncludeInactive;
}
[[noreturn]] void ThrowMissing(const std::type_info& type) const;

void Attach(std::unique_ptr<Component> component, Beats beats);
Siblings& GetSiblings() const;
std::unique_ptr<GameObject> Detach();
void UpdateActivity();
void SpreadActivity(std::vector<Component*>& affected);
static void NotifyChildrenChanged(GameObject* parent);

/// Only the scene calls these, between handlers.
void DestroyNow();
void RemoveNow(Component& component);
void ExpireTree();

std::string _name;
std::string _tag;
GameObject* _parent = nullptr;
std::vector<std::unique_ptr<Component>> _components;
Siblings _children;
Transform _pose{*this};
Layer _layer;
bool _activeSelf = true;
bool _active = false;
bool _asleep = true; // while it is being built or destroyed
bool _doomed = false;
}
;

} // namespace engine
