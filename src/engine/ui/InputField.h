// One line of text that the player edits. Its object needs a ray target.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"

#include <string>
#include <vector>

namespace engine {

/// A character is what the player takes for one: a letter with its accents.
class InputField final : public Component, public PressHandler {
public:
    /// `label`, on an object of its own below the field's, shows the value; the field takes over its text, turns off
    /// its wrapping and markup, and scrolls it. `placeholder` is enabled while the value is empty.
    explicit InputField(Text& label, Graphic* placeholder = nullptr);

    const std::string& GetText() const { return _value; }
    /// Drops control characters and what is over the limit, and puts the caret at the end.
    void SetText(const std::string& text);
    /// In characters; 0 for none.
    void SetCharacterLimit(int limit);
    /// Shows a dot for each character.
    void SetMasked(bool masked);
    /// A field that is not takes no focus.
    void SetInteractable(bool interactable);
    bool IsInteractable() const { return _interactable; }

    /// Takes the keys, until Enter, a press elsewhere, another field's focus, or its being hidden.
    void Focus();
    void Unfocus();
    bool IsFocused() const { return _focused; }
    /// How many characters lie before the caret.
    size_t CaretPosition() const { return _caretPosition; }

    /// On a real change, also from code.
    Event<const std::string&> onChanged;
    /// On Enter.
    Event<const std::string&> onSubmit;
    Event<bool> onFocusChanged;

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    void Press(Key key);
    /// Puts `text`, or as much of it as the limit allows, in place of the characters from `begin` to `end`.
    void Replace(size_t begin, size_t end, std::string_view text);
    void MoveCaret(size_t position);
    size_t Length() const { return _bounds.size() - 1; }
    /// Of the gap before a character, in the label's space and before scrolling.
    float GapX(size_t position) const;
    void ShowValue();
    void ScrollToCaret();
    void ShowCaret();

    Ref<Text> _label;
    Ref<Graphic> _placeholder;
    Ref<Box> _caret;
    std::string _value;
    std::vector<size_t> _bounds{0}; // of the value's characters, in bytes
    size_t _limit = 0;
    size_t _caretPosition = 0;
    double _caretMovedAt = 0;
    bool _masked = false;
    bool _interactable = true;
    bool _focused = false;
};

} // namespace engine
