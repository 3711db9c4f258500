/*
 * The Feed functions put reports into a queue as they arrive, and once a frame Update moves them
 * into the state that the other functions read. It stops at the first report that would hide a
 * change already made this frame, and the rest wait in order. Readers thus see one steady state
 * for the whole frame, and PointerRouter runs once it is complete.
 */
#include "engine/input/Input.h"

#include "engine/core/Scene.h"
#include "engine/input/PointerRouter.h"

#include <array>
#include <deque>
#include <variant>

namespace engine {

/// Turns the queue of what the devices reported into the state of one frame.
class InputState final : public Tracked {
public:
    struct TouchReport {
        int finger;
        Vec2 position;
        bool held;
    };
    struct KeyReport {
        Key key;
        bool held;
    };
    struct KeyState {
        bool wentDown = false, held = false, wentUp = false;
    };

    static InputState& Get() { return Scene::Current().Service<InputState>(); }
    InputState() { Scene::Current().Join(Phase::Input, Bind(this, &InputState::Update)); }

    std::deque<std::variant<TouchReport, KeyReport, std::string>> queue;
    std::array<Touch, Input::maxTouches> touches;
    std::array<KeyState, size_t(Key::End) + 1> keys;
    std::vector<Keystroke> keystrokes;
    bool textEntry = false;

private:
    void Update() {
        // Clears what belongs to one frame, the delta and the two changes, and keeps what lasts.
        // This has to come before the queue is applied, or a waiting report would wait for ever.
        for (Touch& touch : touches)
            touch = {.position = touch.position, .held = touch.held};
        for (KeyState& key : keys)
            key = {.held = key.held};
        keystrokes.clear();

        // A tap that is over between two frames queues a press and a release: the first frame
        // takes the press, the release waits, and the next frame shows wentUp. All reports behind
        // it wait too, even of other fingers and keys, so their order holds.
        while (!queue.empty() && std::visit([this](const auto& report) { return Apply(report); }, queue.front()))
            queue.pop_front();
        PointerRouter::Get().Route();
    }

    /// Each answers false for a report that has to wait for the next frame.
    bool Apply(const TouchReport& report) {
        Touch& touch = touches.at(size_t(report.finger));
        if (touch.wentDown || touch.wentUp) return false;
        // Moves within a frame add up: from x = 10 to 13 and then 15 gives 3 + 2 = 5. A finger
        // that was not down adds nothing, since the way from its last position is no drag.
        if (touch.held) touch.delta += report.position - touch.position;
        touch.position = report.position;
        touch.wentDown = report.held && !touch.held;
        touch.wentUp = !report.held && touch.held;
        // Updated last, because the lines above compare the report with the old value.
        touch.held = report.held;
        return true;
    }

    bool Apply(const KeyReport& report) {
        KeyState& key = keys.at(size_t(report.key));
        if (key.wentDown || key.wentUp) return false;
        key = {.wentDown = report.held && !key.held, .held = report.held, .wentUp = !report.held && key.held};
        // A repeated press of a held key adds a keystroke without setting wentDown, so holding a
        // key can repeat it in text.
        if (report.held) keystrokes.push_back({.key = report.key});
        return true;
    }

    bool Apply(const std::string& text) {
        keystrokes.push_back({.text = text});
        return true;
    }
};

const Touch& Input::GetTouch(int finger) {
    return InputState::Get().touches.at(size_t(finger));
}

int Input::TouchCount() {
    // A finger lifted in this frame still counts, so that its wentUp can be seen.
    return int(std::ranges::count_if(InputState::Get().touches, [](const Touch& t) { return t.held || t.wentUp; }));
}

bool Input::WentDown(Key key) {
    return InputState::Get().keys.at(size_t(key)).wentDown;
}

bool Input::WentUp(Key key) {
    return InputState::Get().keys.at(size_t(key)).wentUp;
}

const std::vector<Keystroke>& Input::Keystrokes() {
    return InputState::Get().keystrokes;
}

void Input::SetTextEntry(bool wanted) {
    InputState::Get().textEntry = wanted;
}

bool Input::IsTextEntry() {
    return InputState::Get().textEntry;
}

void Input::FeedTouch(int finger, Vec2 position, bool held) {
    // Fingers beyond the array are dropped here, as at() would otherwise throw in the middle of
    // Update.
    if (finger >= 0 && finger < maxTouches)
        InputState::Get().queue.emplace_back(InputState::TouchReport{finger, position, held});
}

namespace {

Callback<bool(Key, bool)>& KeyFilter() {
    static Callback<bool(Key, bool)> filter;
    return filter;
}

} // namespace

void Input::FeedKey(Key key, bool held) {
    // The filter runs at once, not in Update, and a true answer keeps the key from the queue. One
    // that passes a press but takes its release leaves the key held. Calling a copy lets the
    // filter replace itself through SetKeyFilter while it runs.
    if (const Callback<bool(Key, bool)> filter = KeyFilter(); filter && filter(key, held)) return;
    InputState::Get().queue.emplace_back(InputState::KeyReport{key, held});
}

void Input::SetKeyFilter(Callback<bool(Key key, bool held)> filter) {
    KeyFilter() = std::move(filter);
}

void Input::FeedText(std::string text) {
    InputState::Get().queue.emplace_back(std::move(text));
}

} // namespace engine
