/*
 * Translates the window's SDL events into the engine's touches, keys and text, and remembers what
 * is held for others to ask about. Once a frame Poll resets the right drag, brings SDL's text
 * input in line with the engine's, drains the event queue through Handle and then advances the
 * pinch. The left button acts as a finger, a right drag turns the gyroscope, and the wheel pinches
 * or scrolls depending on what lies under the mouse.
 */
#include "phone/desktop/DesktopInput.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/ui/ScrollView.h"
#include "phone/desktop/DesktopGyroscope.h"
#include "phone/desktop/DesktopScreen.h"

#include <SDL.h>

namespace phone {
namespace {

using engine::Input;
using engine::Key;
using engine::Scene;
using engine::Vec2;

/// In canvas units.
constexpr float scrollPerNotch = 180;

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_F7: return Key::F7;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    default: return std::nullopt;
    }
}

void Paste() {
    // SDL allocates the clipboard text, so the pointer gives it back through SDL_free however the
    // function ends.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    if (text && *text != '\0') Input::FeedText(text.get());
}

/// The nearest one that scrolls up and down.
engine::ScrollView* ListAround(const engine::GameObject& hit) {
    for (const engine::GameObject* object = &hit; object; object = object->Parent())
        if (auto* list = object->TryGet<engine::ScrollView>(); list && list->vertical && list->IsLive()) return list;
    return nullptr;
}

} // namespace

DesktopInput& DesktopInput::Get() {
    return Scene::Current().Service<DesktopInput>();
}

DesktopInput::DesktopInput() {
    engine::Screen::Describe(engine::Screen::Size(), phone::Get<DesktopScreen>().dpi);
    Scene::Current().Join(engine::Phase::Devices, engine::Bind(this, &DesktopInput::Poll));
}

Vec2 DesktopInput::Walk() const {
    if (Input::IsTextEntry()) return Vec2(0);
    // A letter and its arrow count once, and opposite keys cancel each other. W with D gives (1,
    // 1), normalised to about (0.71, 0.71), so a diagonal is no faster.
    const auto held = [&](int letter, int arrow) {
        return float(_heldKeys.contains(letter) || _heldKeys.contains(arrow));
    };
    return engine::Normalized(Vec2(held(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - held(SDL_SCANCODE_A, SDL_SCANCODE_LEFT),
                                   held(SDL_SCANCODE_W, SDL_SCANCODE_UP) - held(SDL_SCANCODE_S, SDL_SCANCODE_DOWN)));
}

bool DesktopInput::IsRunning() const {
    return _heldKeys.contains(SDL_SCANCODE_LSHIFT) || _heldKeys.contains(SDL_SCANCODE_RSHIFT);
}

void DesktopInput::Poll() {
    // Comes before the window check, so that the last frame's drag is not read again when there is
    // no window.
    _rightDrag = Vec2(0);
    if (!engine::Window::Current()) return;
    FollowTextEntry();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        Handle(event);
    _pinch.Update(engine::Time::Delta());
}

void DesktopInput::FollowTextEntry() {
    // SDL is told only of a change. It sends SDL_TEXTINPUT events only while its text input is
    // active.
    if (Input::IsTextEntry() == bool(SDL_IsTextInputActive())) return;
    Input::IsTextEntry() ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DesktopInput::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return Scene::Current().RequestQuit();
    case SDL_WINDOWEVENT: return HandleWindow(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event);
    case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return HandleButton(event);
    case SDL_MOUSEMOTION: return MoveMouse(event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: return TurnWheel(event.wheel.preciseY);
    default: return;
    }
}

void DesktopInput::HandleWindow(const SDL_Event& event) {
    Scene& scene = Scene::Current();
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return engine::Window::Current()->Measure();
    case SDL_WINDOWEVENT_FOCUS_GAINED: return scene.SetFocused(true);
    // Held keys are forgotten, so that no walk goes on while another window has the keyboard.
    case SDL_WINDOWEVENT_FOCUS_LOST: _heldKeys.clear(); return scene.SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED:
        // A pause that another began, such as a sign-in page's, is not ours to end.
        _hasPaused = _hasPaused || !scene.IsPaused();
        return scene.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // The exchange clears the flag, so a pause is ended once. Maximizing a window that was
        // never minimized finds it false and leaves any pause alone.
        if (std::exchange(_hasPaused, false)) scene.SetPaused(false);
        return;
    default: return;
    }
}

void DesktopInput::HandleKey(const SDL_Event& event) {
    const SDL_Keysym& symbol = event.key.keysym;
    const bool held = event.type == SDL_KEYDOWN;
    if (held)
        _heldKeys.insert(symbol.scancode);
    else
        _heldKeys.erase(symbol.scancode);

    if (held && symbol.sym == SDLK_v && (symbol.mod & KMOD_CTRL) != 0 && Input::IsTextEntry()) return Paste();
    const std::optional<Key> key = KeyOf(symbol.sym);
    // Repeats pass only while typing, so that a held Backspace goes on deleting. Back is excepted
    // even then: holding Escape goes back once.
    if (key && (event.key.repeat == 0 || (Input::IsTextEntry() && key != Key::Back))) Input::FeedKey(*key, held);
}

void DesktopInput::HandleButton(const SDL_Event& event) {
    const bool held = event.type == SDL_MOUSEBUTTONDOWN;
    // The position is brought up to date first, so that a touch begins or ends where the button
    // changed.
    MoveMouse(event.button.x, event.button.y);
    if (event.button.button == SDL_BUTTON_RIGHT) _rightHeld = held;
    // Also drops the release that follows a press refused beside the screen, since _leftHeld was
    // never set.
    if (event.button.button != SDL_BUTTON_LEFT || held == _leftHeld) return;

    // Clamping alters only a point outside the screen. A press there is refused, but a release
    // goes through, so a drag that ends outside still lifts the finger.
    const bool besideTheScreen = glm::clamp(_mouse, Vec2(0), engine::Screen::Size()) != _mouse;
    if (held && besideTheScreen) return;
    _pinch.Cancel();
    _leftHeld = held;
    Input::FeedTouch(0, _mouse, held);
}

void DesktopInput::MoveMouse(int x, int y) {
    // The half aims at the middle of the window's pixel. The exchange keeps the old position, so
    // that the movement can be measured in screen pixels.
    const Vec2 before = std::exchange(_mouse, engine::Window::Current()->ToScreen(Vec2(x, y) + 0.5f));
    if (_rightHeld) {
        // Summed, as several motion events can arrive in one frame.
        _rightDrag += _mouse - before;
        phone::Get<DesktopGyroscope>().Turn(_mouse - before);
    }
    if (_leftHeld && _mouse != before) Input::FeedTouch(0, _mouse, true);
}

/// Over the interface, which no pinch should reach through, the wheel does what it does on any desktop.
void DesktopInput::TurnWheel(float notches) {
    const engine::PointerRouter& router = engine::PointerRouter::Get();
    if (_leftHeld || !router.IsEnabled()) return;
    const std::vector<engine::GameObject*> hits = router.InterfaceHits(_mouse);
    if (hits.empty()) return _pinch.Turn(notches);
    if (engine::ScrollView* list = ListAround(*hits.front())) list->ScrollBy({0, -notches * scrollPerNotch});
}

} // namespace phone
