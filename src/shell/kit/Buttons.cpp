/*
 * Assembles buttons, toggles, sliders and text fields from kit nodes. Buttons with a ground go
 * through Faced, which puts a coloured face inside a touch area; pills and discs then differ in
 * content, size and shadow. Checkbox, chip and slider go through Following, which redraws them
 * when their state changes, while the switch has its own component to animate the knob. The
 * drawing functions find the parts they change by name, so a name given in a builder must match
 * the one looked up.
 */
#include "shell/kit/Buttons.h"

#include "engine/ui/Box.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/kit/Indicators.h"
#include "shell/kit/Labels.h"
#include "shell/kit/Motion.h"
#include "shell/kit/Stacks.h"
#include "shell/widgets/ButtonMarkers.h"

namespace KorvelithGo::kit {
namespace {

constexpr float pill = 1000; // a radius that rounds any box fully
constexpr float lipHeight = 8;

struct ToneColors {
    Color face, lip, caption;
};

ToneColors ColorsOf(Tone tone) {
    switch (tone) {
    case Tone::Action: return {deepAction, deepAction.Darker(0.32f), card};
    case Tone::Gold: return {gold, Color::Hex(0xC4841B), ink};
    case Tone::Danger: return {deepDanger, deepDanger.Darker(0.32f), card};
    // Left to the return below, which also covers a value outside the enum.
    case Tone::Plain: break;
    }
    return {card, groove.Darker(0.1f), deepAction};
}

/// The touch area stays as it is while the face inside it sinks.
Node Faced(std::string name, Node face, Tone tone) {
    const ToneColors look = ColorsOf(tone);
    // The lip is an unblurred shadow of the face, moved down by lipHeight so that a strip of it
    // shows along the lower edge.
    const Node raised = face.Named("Face").Backed(look.face, pill).Inked(look.caption).Edit<Box>([=](Box& box) {
        box.shadow = {.color = look.lip, .offset = {0, -lipHeight}};
        if (tone == Tone::Plain) {
            box.outlineWidth = 3;
            box.outlineColor = groove;
        } else {
            box.topShade = Color{1.18f, 1.18f, 1.18f};
        }
    });
    // The look takes child 0 as its face, so the raised node must stay the first child.
    return Layers({raised}).Named(std::move(name)).Pressable().With<PressLook>([](PressLook& press) {
        press.face = press.Object().Child(0);
    });
}

// ShowChip finds the caption by this name.
Node ButtonCaption(std::string key) {
    return Body(std::move(key)).Bold().Lines(1).Named("Label");
}

/// Calls `show` now, and whenever the state of the element's control changes.
template <class T>
Node Following(Node node, void (*show)(T&)) {
    // T follows from the function passed: ShowCheckbox makes the node a Toggle, ShowSlider a
    // Slider. The listener is kept by the very control it refers to, so it does not outlive it.
    return node.As<T>().template Edit<T>([show](T& control) {
        control.onStateChanged.AddListener([&control, show] { show(control); });
        show(control);
    });
}

// Searches inactive parts as well, since ShowCheckbox hides the tick and has to find it again. A
// part of that name and type must exist under the control.
template <class T>
T& PartOf(const Control& control, std::string_view name) {
    return control.Object().Find(name, Search::IncludeInactive)->Get<T>();
}

Node Knob(float size) {
    return Node("Knob")
        .Backed(card, pill)
        .Edit<Box>([](Box& box) { box.shadow = {.color = night.WithAlpha(0.3f), .offset = {0, -3}, .blur = 8}; })
        .Size(size)
        .Pinned(anchor::center);
}

/// Slides a switch's knob to its state. Whenever the switch is shown, the knob is put there at once: a slide that its
/// panel cut short by hiding, as a panel made hidden with its controls set does, would leave it on the wrong side.
class SwitchLook final : public Component {
public:
    void OnCreate() override {
        _toggle = Object().Get<Toggle>();
        _toggle->onStateChanged.AddListener(Bind(this, &SwitchLook::Slide));
    }

    void OnEnable() override { Show(_toggle->IsOn() ? 1 : 0); }

private:
    // Half the track is 66 and half the knob 30, so a centre 28 off the middle leaves a rim of 66
    // - 58 = 8, the same as above and below the knob: (76 - 60) / 2.
    static constexpr float travel = 28;

    void Slide() {
        // Starts from where the knob stands, so a switch flipped in mid-slide turns back without a
        // jump: at x = 14 the start is (14 + 28) / 56 = 0.75.
        const float from = InverseLerp(-travel, travel, Knob().AnchoredPosition().x), to = _toggle->IsOn() ? 1 : 0;
        // Two slides running at once would both move the knob.
        StopRoutines();
        const auto step = [this, from, to](float t) { Show(Lerp(from, to, SmoothStep(t))); };
        // If no routine starts, the knob goes straight to its end.
        if (!StartRoutine(Tween(0.12, Bind(this, step)))) Show(to);
    }

    // Takes 0 for off and 1 for on; values between them place the knob and blend the track's
    // colour by the same share.
    void Show(float on) {
        Knob().SetAnchoredPosition({Lerp(-travel, travel, on), 0});
        PartOf<Box>(*_toggle, "Track").SetColor(Lerp(groove.Darker(0.14f), action, on));
    }

    RectTransform& Knob() const { return PartOf<RectTransform>(*_toggle, "Knob"); }

    Ref<Toggle> _toggle;
};

void ShowCheckbox(Toggle& toggle) {
    Box& frame = PartOf<Box>(toggle, "Frame");
    frame.SetColor(toggle.IsOn() ? deepAction : card);
    frame.outlineWidth = toggle.IsOn() ? 0 : 5;
    frame.outlineColor = groove.Darker(0.2f);
    PartOf<Text>(toggle, "Tick").SetActive(toggle.IsOn());
}

void ShowChip(Toggle& toggle) {
    PartOf<Box>(toggle, "Face").SetColor(toggle.IsOn() ? deepAction : groove);
    PartOf<Text>(toggle, "Label").SetColor(toggle.IsOn() ? card : ink);
}

void ShowSlider(Slider& slider) {
    const Vec2 place(slider.Fraction(), 0.5f);
    // With both anchors at the slider's fraction, the knob keeps its place on a track of any
    // width: at 0.25 it stands a quarter of the way along.
    PartOf<RectTransform>(slider, "Knob").SetAnchors(place, place);
    PartOf<Box>(slider, "Fill").SetFillAmount(slider.Fraction());
}

} // namespace

Node PillButton(Tone tone, Nodes content) {
    const Node face = Row(std::move(content)).Spacing(1.5f * step).Padding(Insets::Symmetric(3 * step, 0));
    // The minimum width of twice the height keeps a very short caption in a pill rather than a
    // disc.
    return Faced("Button", face, tone).Height(buttonHeight).MinSize(2 * buttonHeight, 0);
}

Node PrimaryButton(std::string key, Tone tone) {
    return PillButton(tone, {ButtonCaption(std::move(key))});
}

Node SecondaryButton(std::string key) {
    return PrimaryButton(std::move(key), Tone::Plain);
}

Node TextButton(std::string key) {
    // There is no face here, so the whole row is pressed, and its height comes from touchTarget
    // rather than from the text.
    return Row({ButtonCaption(std::move(key)).Inked(deepAction)})
        .Padding(Insets::Symmetric(gap, 0))
        .Height(touchTarget)
        .Pressable()
        .Named("Button");
}

Node PriceButton(std::string key, Ref<Text>& price) {
    return PillButton(Tone::Action, {ButtonCaption(std::move(key)), Price().Into(price)});
}

// The shadow is changed through press.face, which Faced sets, so this edit has to come after it.
Node RoundButton(Node content, float size, Tone tone) {
    return Faced("Button", Layers({std::move(content)}), tone).Size(size).Edit<PressLook>([tone](PressLook& press) {
        // White discs also float over the world, where a soft shadow suits them better than a lip.
        if (tone == Tone::Plain)
            press.face->Get<Box>().shadow = {.color = night.WithAlpha(0.28f), .offset = {0, -6}, .blur = 16};
    });
}

Node GlyphButton(std::string glyph, float size, Tone tone) {
    // The glyph takes 52% of the disc, rounded to a whole size: a disc of 132 gives 68.64, so 69.
    return RoundButton(Glyph(std::move(glyph), std::round(size * 0.52f)), size, tone);
}

Node CloseButton(Action onClick) {
    return GlyphButton("close", CloseButtonAlign::ImageSize.x)
        .Named("Close")
        .As<CloseButtonMarker>()
        .OnClick(std::move(onClick))
        .OnBackKey()
        .Pinned(anchor::bottom)
        .With<CloseButtonAlign>();
}

Node MenuButton(Node content) {
    return RoundButton(std::move(content)).Named("Menu").Pinned(anchor::bottom).With<MenuButtonAlign>();
}

Node Switch() {
    const Node track = Area({Knob(60)}).Backed(groove, pill).Size(132, 76).Named("Track");
    return Layers({track}).Size(144, touchTarget).Named("Switch").As<Toggle>().With<SwitchLook>();
}

Node Checkbox() {
    // ShowCheckbox looks for both names, and BuildPutBuilding finds the tick by its name too.
    const Node frame = Layers({Glyph("check", 54).Inked(card).Named("Tick")}).Backed(card, 20).Size(72).Named("Frame");
    return Following(Layers({frame}).Size(touchTarget).Named("Checkbox"), ShowCheckbox);
}

Node Chip(std::string key) {
    const Node face = Row({ButtonCaption(std::move(key)).FontSize(36)}).Padding(Insets::Symmetric(3 * step, 0));
    return Following(Layers({face.Backed(groove, pill).Height(84).Named("Face")}).Height(touchTarget).Named("Chip"),
                     ShowChip);
}

Node SliderBar() {
    constexpr float knobSize = 72;
    const Node track = Bar(action, 24).Holding({Knob(knobSize)});
    // Padding of 36 at both ends, half the knob, leaves room for the knob when its centre stands
    // at an end of the track. The slider gets the same 36 as its inset, so the two must change
    // together.
    return Following(Layers({track}).Padding(Insets::Symmetric(knobSize / 2, 0)).Height(touchTarget).Named("Slider"),
                     ShowSlider)
        .Edit<Slider>([](Slider& slider) { slider.inset = knobSize / 2; });
}

Node Field(std::string hintKey) {
    const Insets inside = Insets::Symmetric(3 * step, 0);
    // Hint and value share one clipped area inside the padding, so a long text is cut there
    // instead of running over the outline.
    return Area({Area({Body(std::move(hintKey)).Left().Lines(1).Inked(softInk).Named("Hint"),
                       Body().Left().Named("Value")})
                     .Clipped()
                     .Filling(inside)})
        .Backed(card, 30)
        .Edit<Box>([](Box& box) {
            box.outlineWidth = 4;
            box.outlineColor = action;
        })
        .Blocking()
        .Height(buttonHeight)
        .Named("Field")
        .Then([](GameObject& object) {
            // Works on the built object, where the two texts are found by the names given above.
            auto& field = object.Add<InputField>(object.Find("Value")->Get<Text>(), &object.Find("Hint")->Get<Text>());
            Box& edge = object.Get<Box>();
            field.onFocusChanged.AddListener(Bind(&edge, [&edge](bool focused) {
                edge.outlineWidth = focused ? 7 : 4;
                edge.outlineColor = focused ? deepAction : action;
            }));
        });
}

} // namespace KorvelithGo::kit
