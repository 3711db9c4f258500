/*
 * Follows one label from its built text through a key, a served text and a change of language. The
 * component writes to the Text beside it when started, when told to, and on the two events it
 * listens to. Language and config are static, so the test restores them.
 */
#include "state/LocalizedText.h"

#include "engine/ui/Text.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"
#include "tests/support/SceneTest.h"

namespace KorvelithGo {
namespace {

using LocalizedTextTest = support::SceneTest;

TEST_F(LocalizedTextTest, ShowsItsKeyInTheLanguageInForceAndFollowsTheServersTexts) {
    LocalizationManager::SetLanguage(Language::English);
    GameObject& object = GameObject::Create("Label");
    Text& label = object.Add<Text>();
    label.SetText("as built");
    auto& bound = object.Add<LocalizedText>();
    EXPECT_EQ(label.GetText(), "as built") << "an empty key leaves the text alone";

    bound.key = "key.switch.on";
    bound.capitel = true;
    RunFrames();
    EXPECT_EQ(label.GetText(), "ON") << "localized when started";

    bound.key = "key.served.only";
    bound.capitel = false;
    bound.Localize();
    EXPECT_EQ(label.GetText(), "<key.served.only>");
    const Ptr<FConfig> previous = UserProfile::config, config = New<FConfig>();
    config->clientTexts = {{"key.served.only", "Straße"}};
    // The new config must be in place before the event, which carries the old one.
    UserProfile::config = config;
    EventBus::CONFIG_CHANGED.Dispatch(previous);
    EXPECT_EQ(label.GetText(), "Straße");

    bound.capitel = true;
    LocalizationManager::SetLanguage(Language::German);
    EXPECT_EQ(label.GetText(), "STRASSE") << "upper case of the culture, on a change of language";

    // Both events are sent once more after the label is gone, so a listener left behind would be
    // called here.
    object.Destroy();
    RunFrames();
    LocalizationManager::SetLanguage(Language::English);
    EventBus::CONFIG_CHANGED.Dispatch(config);
    UserProfile::config = previous;
}

} // namespace
} // namespace KorvelithGo
