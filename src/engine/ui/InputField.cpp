/*
 * Edits one line of text as a list of characters, with `_bounds` holding the byte offset of each
 * gap between them. Keys, typed text and SetText all change the value through Replace, which
 * rebuilds the bounds, moves the caret, refreshes the label and reports the change. One field at a
 * time has the focus, held in a variable that all fields share. Keystrokes are read in OnFrame,
 * and scroll and caret follow in OnLateFrame.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/PointerRouter.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Box.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view maskDot = "•";
constexpr float caretWidth = 4;
constexpr double blinkPeriod = 1;

/// The field that has the keys.
Ref<InputField> focusedField;
/// A submit may pass the focus on, and the next field must not read the same keys again.
int64_t submittedInFrame = -1;

std::string Printable(std::string_view text) {
    std::string printable;
    for (const char32_t code : DecodeUtf8(text))
        if (!IsControl(code)) printable += EncodeUtf8(code);
    return printable;
}

} // namespace

InputField::InputField(Text& label, Graphic* placeholder) : _label(label), _placeholder(placeholder) {
    TextStyle style = label.Style();
    style.wrap = style.markup = style.ellipsis = false;
    style.minSize = 0;
    label.SetStyle(style);
    label.SetScroll(0);
    ShowValue();
}

void InputField::SetText(const std::string& text) {
    if (text != _value) Replace(0, Length(), text);
}

void InputField::SetCharacterLimit(int limit) {
    // A negative limit counts as none.
    _limit = size_t(std::max(limit, 0));
    if (_limit > 0 && Length() > _limit) Replace(_limit, Length(), {});
}

void InputField::SetMasked(bool masked) {
    _masked = masked;
    ShowValue();
}

void InputField::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) Unfocus();
}

void InputField::Focus() {
    if (_focused || !_interactable || !IsLive()) return;
    // The old field must let go first: its Unfocus clears the shared reference and turns text
    // entry off, which would undo the lines below.
    if (focusedField) focusedField->Unfocus();
    focusedField = this;
    _focused = true;
    Input::SetTextEntry(true);
    // OnFrame drops the focus as soon as the selection is outside this object, so the field has to
    // select itself.
    PointerRouter::Get().Select(&Object());
    MoveCaret(Length());
    onFocusChanged.Invoke(true);
}

void InputField::Unfocus() {
    // The flag falls before the event is sent, so a listener that calls Unfocus again does
    // nothing.
    if (!std::exchange(_focused, false)) return;
    focusedField = nullptr;
    Input::SetTextEntry(false);
    onFocusChanged.Invoke(false);
}

void InputField::OnCreate() {
    GameObject& caret = _label->Object().AddChild("Caret");
    _caret = caret.Add<Box>();
    _caret->radius = caretWidth / 2;
    _caret->SetEnabled(false);
}

void InputField::OnFrame() {
    if (!_focused) return;
    const GameObject* selected = PointerRouter::Get().Selected();
    if (!selected || !selected->IsWithin(Object())) return Unfocus();

    for (const Keystroke& stroke : Input::Keystrokes()) {
        // Tested again for each stroke, since a key or a listener may end the focus halfway
        // through the frame's strokes.
        if (!_focused || submittedInFrame == Time::FrameCount()) break;
        if (stroke.key)
            Press(*stroke.key);
        else
            Replace(_caretPosition, _caretPosition, stroke.text);
    }
}

void InputField::OnLateFrame() {
    // Scrolling comes first, because ShowCaret places the caret by the label's scroll.
    ScrollToCaret();
    ShowCaret();
}

void InputField::OnDisable() {
    Unfocus();
    if (_caret) _caret->SetEnabled(false);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Focus();
    // GapX leaves scrolling out, so it is taken off the pointer's position too.
    const float x = _label->Frame().ScreenToLocal(event.position).x - _label->Scroll();
    size_t first = 0;
    // A binary search for the nearest gap, which compares with the middle of a character. With
    // gaps at 0, 10 and 30, the middles are 5 and 20, and an x of 12 lands on gap 1.
    for (size_t last = Length(); first < last;) {
        const size_t middle = (first + last) / 2;
        if (x > (GapX(middle) + GapX(middle + 1)) / 2)
            first = middle + 1;
        else
            last = middle;
    }
    MoveCaret(first);
}

void InputField::Press(Key key) {
    // At either end of the text the neighbour is the caret's own position, so Backspace and Delete
    // replace an empty range and change nothing.
    const size_t before = _caretPosition - std::min<size_t>(_caretPosition, 1);
    const size_t after = std::min(_caretPosition + 1, Length());
    switch (key) {
    case Key::Backspace: return Replace(before, _caretPosition, {});
    case Key::Delete: return Replace(_caretPosition, after, {});
    case Key::Left: return MoveCaret(before);
    case Key::Right: return MoveCaret(after);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(Length());
    case Key::Enter:
        // The frame is noted before the listeners run, as they may focus another field. They get a
        // copy of the value, which stays the same if they change this field's text.
        submittedInFrame = Time::FrameCount();
        Unfocus();
        return onSubmit.Invoke(std::string(_value));
    default: return;
    }
}

void InputField::Replace(size_t begin, size_t end, std::string_view text) {
    // The kept start and the new text are split into characters together, since a typed accent may
    // join the letter before it. The caret position is counted from this joined text.
    std::string head = _value.substr(0, _bounds[begin]) + Printable(text);
    const std::vector<size_t> headBounds = CharacterBounds(head);
    size_t headLength = headBounds.size() - 1;
    // The characters after the range keep their place, and the new text gets what is left. With a
    // limit of 5, putting "xyz" in the middle of "abcd" leaves 3 for the head, "abx", and gives
    // "abxcd" with the caret at 3.
    if (_limit > 0) headLength = std::min(headLength, _limit - std::min(_limit, Length() - end));
    head.resize(headBounds[headLength]);

    const std::string value = head + _value.substr(_bounds[end]);
    const bool changed = value != std::exchange(_value, value);
    // The bounds must be renewed before MoveCaret and ShowValue, which both rely on Length().
    _bounds = CharacterBounds(_value);
    MoveCaret(headLength);
    ShowValue();
    // Sent last, when the field is consistent again, so a listener may call SetText. The local
    // string outlives such a change.
    if (changed) onChanged.Invoke(value);
}

void InputField::MoveCaret(size_t position) {
    _caretPosition = std::min(position, Length());
    // Restarts the blinking, so the caret shows right after each move.
    _caretMovedAt = Time::Real();
}

float InputField::GapX(size_t position) const {
    // A masked label holds one dot for each character, so the byte offset is counted in dots and
    // not taken from the value.
    return _label->CharacterRect(_masked ? position * maskDot.size() : _bounds[position]).min.x;
}

void InputField::ShowValue() {
    std::string dots;
    for (size_t i = 0; _masked && i < Length(); ++i)
        dots += maskDot;
    _label->SetText(_masked ? dots : _value);
    if (_placeholder) _placeholder->SetEnabled(_value.empty());
}

void InputField::ScrollToCaret() {
    const Rect view = _label->Frame().LocalRect().Grown(-caretWidth / 2);
    // The scrolls that bring the text's start to the left edge and its end to the right edge. The
    // text is too wide when the second is the smaller; otherwise the scroll stays 0.
    const float showingStart = view.min.x - GapX(0), showingEnd = view.max.x - GapX(Length());
    float scroll = 0;
    if (showingEnd < showingStart) {
        const float caretX = GapX(_focused ? _caretPosition : 0);
        // The inner clamp moves just far enough to show the caret, and the outer one leaves no
        // empty room at the ends. In a view from 0 to 100 with text from 0 to 250, a caret at 180
        // turns a scroll of 0 into -80, within -150 to 0.
        scroll = Clamp(Clamp(_label->Scroll(), view.min.x - caretX, view.max.x - caretX), showingEnd, showingStart);
    }
    _label->SetScroll(scroll);
}

void InputField::ShowCaret() {
    // Shown for the first half of each period, counted from the last move.
    _caret->SetEnabled(_focused && std::fmod(Time::Real() - _caretMovedAt, blinkPeriod) < blinkPeriod / 2);
    if (!_focused) return;
    const Rect line = _label->CharacterRect(0);
    RectTransform& frame = _caret->Frame();
    // Anchored at the label's pivot, the caret can take positions in the label's space as they
    // are.
    frame.SetAnchors(_label->Frame().Pivot(), _label->Frame().Pivot());
    frame.SetSizeDelta({caretWidth, line.Height() * 0.9f});
    frame.SetAnchoredPosition({GapX(_caretPosition) + _label->Scroll(), line.Center().y});
    _caret->SetColor(_label->GetColor());
}

} // namespace engine
