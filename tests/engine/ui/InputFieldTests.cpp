/*
 * Feeds text, keys and taps into fields and checks the text, caret, scroll and focus that result.
 * Input is queued by the Feed calls and takes effect when frames run, so the helpers run frames
 * after feeding. A field shows its text through a child label, which may hold other characters
 * than the field when masked.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/Box.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/Fingers.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The members below are built in the order they are declared: the canvas must exist before
// AddField uses it, and the field before its children are looked up. AddField makes no "Caret";
// the field adds that itself.
class InputFieldTest : public support::WithFingers<> {
protected:
    InputField& AddField(float y) {
        GameObject& object = canvas.AddChild("Field");
        object.Add<Box>().rayTarget = true;
        RectTransform::Of(object).Pin(anchor::center, {0, y});
        RectTransform::Of(object).SetSize({400, 100});
        Text& value = object.AddChild("Value").Add<Text>();
        // Markup starts switched on so that a test can see the field switch it off; typed tags
        // must stay plain text.
        value.SetStyle({.alignment = anchor::left, .markup = true});
        return object.Add<InputField>(value, &object.AddChild("Hint").Add<Text>());
    }

    void Type(std::string text) {
        Input::FeedText(std::move(text));
        RunFrames();
    }

    void Press(Key key) {
        Input::FeedKey(key, true);
        Input::FeedKey(key, false);
        RunFrames(2);
    }

    GameObject& canvas = GameObject::Create("Canvas").Add<Canvas>().Object();
    InputField& field = AddField(0);
    Text& label = field.Object().Find("Value")->Get<Text>();
    Text& hint = field.Object().Find("Hint")->Get<Text>();
    Box& caret = field.Object().Find("Caret")->Get<Box>();
};

TEST_F(InputFieldTest, EditsWholeCharactersWithinItsLimit) {
    std::vector<std::string> changes;
    field.onChanged.AddListener([&](const std::string& text) { changes.push_back(text); });
    field.SetCharacterLimit(4);
    Type("unheard");
    EXPECT_TRUE(hint.IsEnabled());

    Tap(field.Object());
    // The line feed is dropped, and the accented letter counts as one character, so three of four
    // places are taken.
    Type("ж\ne\u0301龍");
    Press(Key::Left);
    // Only "x" still fits, before the last character; the next text finds no room and reports no
    // change.
    Type("xyz");
    Type("full");
    Press(Key::Left);
    Press(Key::Backspace);
    Press(Key::Home);
    // At the start there is nothing to erase, so no change is reported here either.
    Press(Key::Backspace);
    Press(Key::Delete);
    // The text is already this, so onChanged stays silent.
    field.SetText("x龍");
    field.SetText("\xFFtoo long");
    field.SetCharacterLimit(1);
    EXPECT_THAT(changes, ElementsAre("жe\u0301龍", "жe\u0301x龍", "жx龍", "x龍", "\uFFFDtoo", "\uFFFD"));
    EXPECT_FALSE(hint.IsEnabled());
    EXPECT_FALSE(label.Style().markup);
}

TEST_F(InputFieldTest, ATapPlacesTheCaretAlsoInMaskedText) {
    field.SetMasked(true);
    field.SetText("säcret");
    EXPECT_EQ(label.GetText(), "••••••");
    // Offsets are in bytes and a bullet takes three, so this is the third bullet; a tap near its
    // right edge puts the caret after "c", although "säc" is four bytes long.
    const Rect third = label.CharacterRect(std::string("••").size());
    Tap(label.Frame().LocalToScreen() * Vec3(third.max.x - 2, 0, 1));
    Type("!");
    EXPECT_EQ(field.GetText(), "säc!ret");

    EXPECT_TRUE(caret.IsEnabled());
    RunSeconds(0.7);
    EXPECT_FALSE(caret.IsEnabled());
    RunSeconds(0.5);
    EXPECT_TRUE(caret.IsEnabled());
}

TEST_F(InputFieldTest, LongTextScrollsToKeepTheCaretInView) {
    const Rect view = field.Object().Get<RectTransform>().ScreenRect();
    field.Focus();
    Type("a text far longer than the field is wide");
    EXPECT_NEAR(caret.Frame().ScreenRect().max.x, view.max.x, 1);
    EXPECT_FALSE(label.Spills());

    const float scroll = label.Scroll();
    // The caret is still in view after one step, so nothing scrolls.
    Press(Key::Left);
    EXPECT_EQ(label.Scroll(), scroll);
    Tap({view.min.x + 5, view.Center().y});
    // The tap is near the left edge, but the text's beginning is scrolled out of sight.
    EXPECT_GT(field.CaretPosition(), 10u);
    Press(Key::Home);
    EXPECT_NEAR(caret.Frame().ScreenRect().min.x, view.min.x, 1);
}

TEST_F(InputFieldTest, OneFieldAtATimeHasTheKeys) {
    InputField& next = AddField(-200);
    std::vector<std::string> submitted;
    for (InputField* each : {&field, &next})
        each->onSubmit.AddListener([&](const std::string& text) {
            submitted.push_back(text);
            next.Focus();
        });
    field.Focus();
    // Text and Enter arrive in the same frame. The handler moves the focus at once, and the next
    // field must take neither of them.
    Input::FeedText("name");
    Press(Key::Enter);
    EXPECT_THAT(submitted, ElementsAre("name"));
    EXPECT_EQ(next.GetText(), "");
    EXPECT_TRUE(next.IsFocused() && !field.IsFocused() && Input::IsTextEntry());

    Tap(field.Object());
    EXPECT_TRUE(field.IsFocused() && !next.IsFocused() && Input::IsTextEntry());
    Tap({10, 10});
    EXPECT_FALSE(field.IsFocused() || Input::IsTextEntry());

    field.Focus();
    // A destroyed field must give up text entry as well.
    field.Object().Destroy();
    RunFrames();
    EXPECT_FALSE(Input::IsTextEntry());
}

} // namespace
} // namespace engine
