// A script's way to name an object: Close, ShopPanel/Close, "Buy", ShopPanel/"Buy", Cell[2]; or a point, 540,960.
#pragma once

#include "tools/drive/core/Reach.h"

namespace drive {

class Target {
public:
    /// Fails when the word is malformed.
    explicit Target(std::string word);

    const std::string& Word() const { return _word; }
    const std::optional<engine::Vec2>& Point() const { return _point; }

    /// The active objects of that name or text below those ancestors, shown or not, whatever the index says.
    std::vector<engine::GameObject*> Candidates() const;
    /// Those that are shown, in reading order; with an index, only that one.
    std::vector<engine::GameObject*> Shown(const Sight& sight) const;
    /// Why none is.
    std::string Absence() const;

private:
    bool Matches(const engine::GameObject& object) const;
    void Collect(engine::GameObject& object, std::vector<engine::GameObject*>& found) const;

    std::string _word;
    std::vector<std::string> _ancestors; // nearest first; others may lie between them
    std::string _last;
    std::vector<std::string> _labels; // what a text stands for in the language of the game
    bool _isText = false;
    std::optional<size_t> _index;
    std::optional<engine::Vec2> _point;
};

} // namespace drive
