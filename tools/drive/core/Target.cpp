/*
 * Reads a script's word once into either a point or a path of names, then finds the scene objects
 * that the path fits. The constructor does all the parsing and looks up the labels, so they are
 * those of the translation in force at that moment. Each query walks the scene anew, and what is
 * shown depends on the sight that the caller hands over. The index plays no part until the shown
 * objects are sorted.
 */
#include "tools/drive/core/Target.h"

#include "engine/core/Scene.h"
#include "engine/format/Strings.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Translation.h"
#include "tools/drive/core/Words.h"

#include <fmt/ranges.h>

namespace drive {

using namespace engine;

namespace {

/// Rows from the top, each from the left; what has no place on the screen comes last.
void SortForReading(std::vector<GameObject*>& objects, const Sight& sight) {
    std::vector<std::tuple<int, int, size_t, GameObject*>> places;
    for (GameObject* object : objects) {
        const Vec2 place = PlaceOf(*object, sight).value_or(Vec2(-1));
        // A place of 540,960 sorts as (-960, 540), and a missing one as (1, -1), after every y
        // from 0 up. The running count keeps tree order between equal places, so the pointers are
        // never compared.
        places.emplace_back(-RoundToInt(place.y), RoundToInt(place.x), places.size(), object);
    }
    std::ranges::sort(places);
    std::ranges::copy(places | std::views::elements<3>, objects.begin());
}

} // namespace

Target::Target(std::string word) : _word(std::move(word)) {
    // A point leaves the path and labels empty, which is why Candidates refuses it.
    if (strings::Matches(_word, "^[0-9.]+,[0-9.]+$")) {
        _point = Words(_word).Pair();
        return;
    }
    std::string_view path = _word;
    if (const size_t bracket = FindUnquoted(path, "["); bracket != path.npos && path.ends_with(']')) {
        // Cell[2] stores 1 and leaves Cell. Cell[x] becomes 0 through the fallback and fails just
        // as Cell[0] does.
        const int number = strings::ParseInt(path.substr(bracket + 1, path.size() - bracket - 2)).value_or(0);
        if (number < 1) Fail("the index of {} is not a number from 1 up", _word);
        _index = size_t(number - 1);
        path = path.substr(0, bracket);
    }
    // Inserting at the front turns Shop/Row/Close into the ancestors Row, Shop, the order in which
    // Matches meets them on its way up.
    for (size_t slash; (slash = FindUnquoted(path, "/")) != path.npos; path.remove_prefix(slash + 1))
        if (slash > 0) _ancestors.insert(_ancestors.begin(), Unquoted(path.substr(0, slash)));
    _isText = IsQuoted(path);
    _last = Unquoted(path);
    if (_last.empty()) Fail("{} names nothing", _word);
    const Translation* translation = _isText ? TranslationInForce() : nullptr;
    _labels = translation ? translation->Label(_last) : std::vector{_last};
}

bool Target::Matches(const GameObject& object) const {
    if (_isText) {
        const std::string text = TextOf(object);
        // A quoted word also fits an object's own name, but only one with a blank in it.
        const bool nameWithBlanks = object.Name() == _last && _last.find(' ') != _last.npos;
        const auto isLabel = [&](const std::string& label) {
            return strings::EqualsIgnoringCase(strings::Trim(text), label);
        };
        if (!nameWithBlanks && (text.empty() || std::ranges::none_of(_labels, isLabel))) return false;
    } else if (object.Name() != _last) {
        return false;
    }
    auto wanted = _ancestors.begin();
    // A text's search begins at the object itself, so Close/"Buy" fits when Close carries the
    // text. A name's begins at the parent.
    for (const GameObject* above = _isText ? &object : object.Parent(); above; above = above->Parent())
        if (wanted != _ancestors.end() && above->Name() == *wanted) ++wanted;
    return wanted == _ancestors.end();
}

void Target::Collect(GameObject& object, std::vector<GameObject*>& found) const {
    // An inactive object hides its whole branch from the search.
    if (!object.IsActive()) return;
    if (Matches(object)) found.push_back(&object);
    for (GameObject& child : object.Children())
        Collect(child, found);
}

std::vector<GameObject*> Target::Candidates() const {
    if (_point) Fail("{} is a point, where an object is needed", _word);
    std::vector<GameObject*> found;
    for (GameObject* root : Scene::Current().Roots())
        Collect(*root, found);
    return found;
}

std::vector<GameObject*> Target::Shown(const Sight& sight) const {
    std::vector<GameObject*> shown = Candidates();
    std::erase_if(shown, [&](const GameObject* object) { return !sight.Shows(*object); });
    SortForReading(shown, sight);
    if (!_index) return shown;
    // An index past the end gives an empty list, not a failure.
    return *_index < shown.size() ? std::vector{shown[*_index]} : std::vector<GameObject*>();
}

std::string Target::Absence() const {
    const Sight sight;
    const std::vector<GameObject*> candidates = Candidates();
    if (candidates.empty() && _labels != std::vector{_last})
        return fmt::format("there is no {}, which is \"{}\" here", _word, fmt::join(_labels, "\" or \""));
    if (candidates.empty()) return fmt::format("there is no {}", _word);
    // With some shown and still none given, the index was too high: Cell[3] with two in view
    // reports 2.
    if (const auto shown = std::ranges::count_if(candidates, [&](auto* each) { return sight.Shows(*each); }))
        return fmt::format("there is no {}: only {} can be seen", _word, shown);
    const Element* element = sight.Find(*candidates.front());
    return element ? fmt::format("{} is covered by {}", _word, element->behind->Path())
                   : fmt::format("{} is out of view", _word);
}

} // namespace drive
