// Routes the back key to one button: that of the enabled handler with the highest priority.
#pragma once

#include "engine/Forward.h"
#include "util/Prelude.h"

#include <map>

namespace KorvelithGo {

/// A handler is known by its object's path when it is first enabled. A template wakes at the top of the scene, so that
/// path begins with the template's name: "/ShopPanel/...".
class BackButtonBehaviour final : public Component {
public:
    /// No handler acts on the present press.
    static void Suppress() { suppress = true; }
    /// The others keep their order.
    static void SetHighestPriority(const std::string& path);
    /// Makes every handler whose path starts with `higher` outrank every one whose path starts with `lower`.
    static void SetPriorityOrder(std::string_view lower, std::string_view higher);

    int Priority() const;
    /// A button that is not interactable swallows the press.
    void Perform();

    Ref<Button> ButtonToClick;
    bool SetHighestPriorityOnEnable = false;

    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    /// The priorities of the paths that pass `test`, ascending.
    static std::vector<int*> Ranked(const Callback<bool(const std::string&)>& test);
    /// Deals the values that these have among them out again, ascending in this order.
    static void Reorder(const std::vector<int*>& order);

    static inline int counter = 1;
    static inline std::map<std::string, int> priorities;
    static inline int performEscapePriority = 0;
    static inline bool suppress = false;

    int _priorityOnCreation = counter++;
    std::string _hierarchyPath;
};

} // namespace KorvelithGo
