// The fingers and keys as they stand in this frame, and the queue by which a device or a script feeds them.
#pragma once

#include "engine/core/Callback.h"
#include "engine/math/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class Key { Back, F7, Enter, Backspace, Delete, Left, Right, Home, End };

struct Touch {
    Vec2 position{0};
    Vec2 delta{0}; ///< since the last frame
    bool wentDown = false;
    bool held = false;
    bool wentUp = false;
};

/// What was typed: a key, or else a piece of text.
struct Keystroke {
    std::optional<Key> key;
    std::string text;
};

class Input {
public:
    static constexpr int maxTouches = 2;

    /// The first finger. Its position stays where it was last seen.
    static const Touch& Pointer() { return GetTouch(0); }
    static const Touch& GetTouch(int finger);
    /// The fingers that are held, or were lifted in this frame.
    static int TouchCount();

    static bool WentDown(Key key);
    static bool WentUp(Key key);
    /// This frame's, in order; a key that repeats comes several times.
    static const std::vector<Keystroke>& Keystrokes();

    /// Set by the field that is being edited, so that the device brings up its input method.
    static void SetTextEntry(bool wanted);
    static bool IsTextEntry();

    /// Each takes effect in the next Phase::Input, but a press and its release always reach different frames.
    static void FeedTouch(int finger, Vec2 position, bool held);
    static void FeedKey(Key key, bool held);
    /// For the phone's own windows, which take keys before the game does: a key for which it answers true never
    /// reaches the game. None by default.
    static void SetKeyFilter(Callback<bool(Key key, bool held)> filter);
    static void FeedText(std::string text);
};

} // namespace engine
