// Taps and drags for tests, through the same queue as a real device.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/LayoutPass.h"
#include "tests/support/SceneTest.h"

namespace support {

// Feeds touches and keys into the engine's input and runs frames so that the scene handles them.
// Taps, pulls and drags are all built from Touch, which moves finger 0 and runs one frame, so a
// press and its release never share a frame.
template <std::derived_from<SceneTest> Base = SceneTest>
class WithFingers : public Base {
protected:
    using Base::Base;

    static engine::Vec2 CenterOf(engine::GameObject& object) {
        // The layout is rebuilt first, since a rectangle changed in this frame may not be up to
        // date yet.
        engine::LayoutPass::Rebuild(object);
        return engine::RectTransform::Of(object).ScreenRect().Center();
    }

    void Touch(engine::Vec2 point, bool held) {
        engine::Input::FeedTouch(0, point, held);
        this->RunFrames();
    }

    void Tap(engine::Vec2 point) {
        Touch(point, true);
        Touch(point, false);
    }
    void Tap(engine::GameObject& object) { Tap(CenterOf(object)); }

    /// Leaves the finger down.
    void Pull(engine::Vec2 from, engine::Vec2 way, double seconds) {
        Touch(from, true);
        // Half a second gives 30 moves after the press; a time that rounds to 0 frames leaves just
        // the press.
        const int frames = engine::RoundToInt(seconds / this->frameSeconds);
        for (int frame = 1; frame <= frames; ++frame)
            Touch(from + way * (float(frame) / float(frames)), true);
    }

    void Drag(engine::Vec2 from, engine::Vec2 way, double seconds) {
        Pull(from, way, seconds);
        Touch(from + way, false);
    }

    void PressBack() {
        engine::Input::FeedKey(engine::Key::Back, true);
        engine::Input::FeedKey(engine::Key::Back, false);
        this->RunFrames(2);
    }
};

} // namespace support
