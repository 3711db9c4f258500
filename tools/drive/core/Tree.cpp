/*
 * Writes the screen as indented text, one line for an element or for a whole simple control,
 * followed by the objects of the world. An Outline takes one Sight and marks which elements matter
 * before it writes anything; the marks then decide which branches are dropped and which lines
 * carry a place. The walk uses the flat list of elements, where each one's descendants follow it
 * directly and its end is the index just past them. Asking for everything turns this pruning off.
 */
#include "tools/drive/core/Tree.h"

#include "engine/core/Logger.h"
#include "engine/format/Json.h"
#include "engine/format/Strings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tools/drive/core/Reach.h"

#include <fmt/ranges.h>

namespace drive {

using namespace engine;

namespace {

constexpr int longestText = 160;

/// What its label says, in quotes; empty for none, and for an icon.
std::string QuotedText(const GameObject& object) {
    const std::string text = TextOf(object);
    // The blank test comes first, so that the Text component is asked for only where there is
    // text.
    if (strings::IsBlank(text) || object.Get<Text>().Style().font == Font::Icons) return {};
    // A text that fits comes back unchanged and gets no ellipsis. Quoting as JSON escapes line
    // breaks, which keeps the element on one line.
    const std::string start = strings::Left(text, longestText);
    return json::Quote(start == text ? text : start + "…");
}

std::string PictureName(const GameObject& object) {
    const auto* image = object.TryGet<Image>();
    // A picture that is not live or has no texture gives no name, and so does not make its element
    // matter.
    return image && image->IsLive() && image->GetTexture() ? image->GetTexture()->Name() : "";
}

std::string ControlKind(GameObject& object) {
    if (const auto* toggle = object.TryGet<Toggle>()) return toggle->IsOn() ? "on" : "off";
    if (const auto* slider = object.TryGet<Slider>()) return fmt::format("slider {:.3g}", slider->Value());
    if (const auto* field = object.TryGet<InputField>()) return field->IsFocused() ? "field, editing" : "field";
    return "tap";
}

/// Such as "tap" and "disabled".
std::vector<std::string> Remarks(GameObject& object, const Sight& sight) {
    std::vector<std::string> remarks;
    if (IsPressable(object)) {
        remarks.push_back(ControlKind(object));
        if (const auto* control = object.TryGet<Control>(); control && !control->IsInteractable())
            remarks.emplace_back("disabled");
        // Being disabled and being unreachable are tested apart, so a control can carry both
        // remarks.
        if (!ReachOf(object, sight).point) remarks.emplace_back("unreachable");
    }
    if (object.TryGet<ScrollView>()) remarks.emplace_back("scrolls");
    if (!TextOf(object).empty() && object.Get<Text>().Spills()) remarks.emplace_back("SPILLS");
    return remarks;
}

class Outline {
public:
    explicit Outline(bool everything) : _everything(everything), _elements(_sight.Elements()) {
        for (const Element& element : _elements) {
            GameObject& object = *element.object;
            // One mark is pushed per element, so both lists share their indices.
            _matters.push_back(!QuotedText(object).empty() || !PictureName(object).empty() || IsPressable(object) ||
                               object.TryGet<ScrollView>());
        }
    }

    std::string Write() {
        // Stepping to the end skips the descendants, which WriteElement reaches by itself.
        for (size_t i = 0; i < _elements.size(); i = _elements[i].end)
            WriteElement(i, 0);
        WriteWorld();
        return _text.empty() ? "(nothing is shown)\n" : _text;
    }

private:
    bool HoldsWhatMatters(size_t index) const {
        // The range starts at the element itself, so one that matters keeps its own branch even
        // without children.
        return _everything || std::count(_matters.begin() + ptrdiff_t(index),
                                         _matters.begin() + ptrdiff_t(_elements[index].end), true) > 0;
    }

    std::vector<size_t> ChildrenOf(size_t index) const {
        std::vector<size_t> children;
        // Only direct children are visited: if the element at 0 ends at 6 and its child at 1 ends
        // at 4, the next child is at 4.
        for (size_t child = index + 1; child < _elements[index].end; child = _elements[child].end)
            if (HoldsWhatMatters(child)) children.push_back(child);
        return children;
    }

    /// Whether it has a component of the game's own, as a panel with its controller does.
    bool IsPanel(size_t index) const {
        return std::ranges::any_of(_elements[index].object->GetAll<Component>(), [](const Component* component) {
            // The typeid of the dereferenced pointer gives the component's actual class, not
            // Component.
            const std::string type = TypeName(typeid(*component));
            return !type.starts_with("engine::") && type.find("kit::") == type.npos;
        });
    }

    /// The texts and pictures of a control go on its own line, unless it holds further controls.
    bool IsOneLine(size_t index) const {
        if (_everything || !IsPressable(*_elements[index].object)) return false;
        // The range leaves out the control itself, which is pressable and would otherwise always
        // count as a further one.
        return std::ranges::none_of(_elements.subspan(index + 1, _elements[index].end - index - 1),
                                    [](const Element& inner) { return IsPressable(*inner.object); });
    }

    void WriteElement(size_t index, int depth) {
        const Element& element = _elements[index];
        // A hidden element takes its whole branch with it.
        if (!HoldsWhatMatters(index) || (element.hidden && !_everything)) return;
        const std::string indent(size_t(depth) * 2, ' ');
        const std::vector<size_t> children = ChildrenOf(index);
        // A wrapper that meets none of these gets no line, but its children are still written. The
        // roots, at depth 0, always get one.
        const bool isListed = _everything || _matters[index] || depth == 0 || IsPanel(index) ||
                              (depth == 1 && _elements[index].object->Parent()->TryGet<Canvas>());
        // A covered element ends its branch here with the name of what covers it. An unlisted
        // wrapper does not stop here, so each of its children is judged by its own cover.
        if (isListed && element.behind && !_everything) {
            _text += fmt::format("{}{} (behind {})\n", indent, element.object->Name(), element.behind->Name());
            return;
        }
        const bool oneLine = IsOneLine(index);
        if (isListed) _text += indent + Describe(index, oneLine ? element.end : index + 1) + "\n";
        if (oneLine) return;
        // The flag adds 0 or 1, so the children of an unlisted wrapper take its place in the
        // indentation.
        for (const size_t child : children)
            WriteElement(child, depth + isListed);
    }

    /// With the contents of the elements up to `end`.
    std::string Describe(size_t index, size_t end) const {
        const Element& element = _elements[index];
        std::string line = element.object->Name();
        std::vector<std::string> remarks;
        // For a one-line control the range spans its descendants, and their remarks gather in one
        // bracket. A button Buy with a label and a picture inside reads: Buy "Buy" <coin> [tap]
        // 540,960 200x80.
        for (const Element& part : _elements.subspan(index, end - index)) {
            if (const std::string text = QuotedText(*part.object); !text.empty()) line += " " + text;
            if (const std::string picture = PictureName(*part.object); !picture.empty()) line += " <" + picture + ">";
            std::ranges::move(Remarks(*part.object, _sight), std::back_inserter(remarks));
        }
        if (!remarks.empty()) line += fmt::format(" [{}]", fmt::join(remarks, ", "));
        // An element listed only for its position or as a panel gets no place, nor does one with
        // an empty rectangle.
        if (element.rect.IsEmpty() || (!_matters[index] && !_everything)) return line;
        const Vec2 center = element.rect.Center(), size = element.rect.Size();
        return fmt::format("{}  {:.0f},{:.0f} {:.0f}x{:.0f}", line, center.x, center.y, size.x, size.y);
    }

    void WriteWorld() {
        std::string lines;
        for (const Figure& figure : _sight.Figures()) {
            const Vec2 center = figure.rect.Center(), size = figure.rect.Size();
            lines += fmt::format("  {}  {:.0f},{:.0f} {:.0f}x{:.0f}{}\n", figure.object->Name(), center.x, center.y,
                                 size.x, size.y, _everything ? "  " + figure.object->Path() : "");
        }
        int others = 0;
        for (GameObject* object : PressableWorldObjects()) {
            // As a tap aims: only at what is seen, so a tap area in view beside a model beyond the edge is not.
            const Reach reach = _sight.Shows(*object) ? ReachOf(*object, _sight) : Reach{.obstacle = "is out of view"};
            // The place written is the point that a tap would use, not the centre of the object.
            // Without one, the full listing gives the obstacle and the short one just counts the
            // object.
            if (reach.point)
                lines += fmt::format("  {} [tap]  {:.0f},{:.0f}\n", object->Name(), reach.point->x, reach.point->y);
            else if (_everything)
                lines += fmt::format("  {} ({})\n", object->Name(), reach.obstacle);
            else
                ++others;
        }
        if (others > 0) lines += fmt::format("  ({} out of reach)\n", others);
        // The heading is written only when there is something to put below it, so an empty world
        // leaves Write free to say that nothing is shown.
        if (!lines.empty()) _text += "(world)\n" + lines;
    }

    bool _everything;
    // Must stay declared before the elements: members are initialised in this order, and the span
    // is taken from this sight and refers to a list that it does not own.
    Sight _sight;
    std::span<const Element> _elements;
    std::vector<bool> _matters; // of each element: whether it says, shows or does something
    std::string _text;
};

} // namespace

std::string DescribeScreen(bool everything) {
    // Each call builds its own Outline and thus a new Sight, so nothing carries over from an
    // earlier screen.
    return Outline(everything).Write();
}

} // namespace drive
