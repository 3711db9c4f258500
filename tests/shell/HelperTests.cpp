/*
 * Checks small helpers of the shell: child lists, colours, creature placing, the on/off switch and
 * the options panel. The first three are changed directly and read back, while the switch and the
 * panel are built under the global canvas and given frames or seconds to react. Sounds are counted
 * on the scene's AUDIO object, so a test can tell that a call stayed silent.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Box.h"
#include "engine/ui/Text.h"
#include "shell/GameObjectEx.h"
#include "shell/creatures/CreaturePlacing.h"
#include "shell/widgets/AdditionalOptionsPanel.h"
#include "shell/widgets/OnOffSwitcher.h"
#include "tests/shell/ShellTest.h"

namespace KorvelithGo {
namespace {

using testing::ElementsAre;
class Helpers : public ShellTest {
protected:
    long Sounding() {
        // No AUDIO object in the scene counts as nothing playing, so this may be asked before the
        // first sound.
        const GameObject* audio = scene.Find("AUDIO");
        return audio ? std::ranges::count_if(audio->GetAll<AudioSource>(), &AudioSource::IsPlaying) : 0;
    }
};

TEST_F(Helpers, ChildrenAreGoneAtOnceAndMadeToMeasure) {
    GameObject& host = GameObject::Create("Host");
    const Template item("Item", [](GameObject&) {});
    GameObjectEx::MakeChildren(host, 5, item);
    host.Child(0).SetName("first");
    host.Child(1).SetName("second");
    // Going from five to two keeps the leading children, so the second keeps its name, and the
    // count is right before a frame has run.
    GameObjectEx::MakeChildren(host, 2, item);
    EXPECT_EQ(host.ChildCount(), 2);
    EXPECT_EQ(host.Child(1).Name(), "second");
    GameObjectEx::ClearChildren(host);
    EXPECT_EQ(host.ChildCount(), 0);
    GameObjectEx::MakeChildren(host, 2, item);
    EXPECT_EQ(host.ChildCount(), 2);
    RunFrames();
    EXPECT_EQ(scene.Find("first", Search::IncludeInactive), nullptr);
}

TEST_F(Helpers, AlphaSparesTheCheckmarkAndColoursComeFromPackedNumbers) {
    GameObject& toggle = GameObject::Create("Toggle");
    Box& back = toggle.Add<Box>();
    Box& mark = toggle.AddChild("Checkmark").Add<Box>();
    GameObjectEx::SetAlpha(toggle, 0.25f);
    EXPECT_EQ(back.Alpha(), 0.25f);
    EXPECT_EQ(mark.Alpha(), 1);

    EXPECT_EQ(GameObjectEx::IntToColor(0xFF4D2A, 255), Color(1, 77 / 255.f, 42 / 255.f, 1));
    // The packed number keeps its alpha in the lowest byte: 0xFF4D2A80 is red 255, green 77, blue
    // 42 and alpha 128.
    EXPECT_EQ(GameObjectEx::UintToColor(0xFF4D2A80), GameObjectEx::IntToColor(0xFF4D2A, 0x80));
}

TEST_F(Helpers, AModelPlacesOnlyTheContainerOfItsScreenByItsFirstEntry) {
    using enum ScreenBelonging;
    GameObject& container = GameObject::Create("Container");
    container.Add<CreaturePlacingContainerMarker>(Arena);
    auto& model = container.AddChild("Model").AddChild("Body").Add<CreaturePlacingManager>();
    auto& entries = model.placingList.creaturePlaceParams;
    entries = {{CreatureDetails, Vec3(1), Vec3(3)}, {Arena, Vec3(2), Vec3(4)}, {Arena, Vec3(5), Vec3(6)}};
    // Of the two Arena entries the first counts: the container moves to 2 and the model's scale is
    // 4. A screen without an entry gets scale 1.
    model.SetPosition(false);
    EXPECT_EQ(container.Pose().LocalPosition(), Vec3(2));
    EXPECT_EQ(model.GetScale(), Vec3(4));
    EXPECT_EQ(model.GetScale(BattleAttacker), Vec3(1));

    container.Pose().SetLocalScale(7);
    // Saving overwrites the first Arena entry instead of adding one, so the list stays at three.
    container.Get<CreaturePlacingContainerMarker>().SaveToCreaturePlacingList();
    EXPECT_EQ(entries.at(1).containerScale, Vec3(7));
    EXPECT_EQ(entries.size(), 3u);

    entries.clear();
    model.SetPosition(false);
    EXPECT_EQ(container.Pose().LocalScale(), Vec3(7));
    // With no entry to go by, false has left the container as it was, and true puts it back to
    // scale 1.
    model.SetPosition(true);
    EXPECT_EQ(container.Pose().LocalScale(), Vec3(1));

    // Without a marked container above it the model is neither moved nor scaled, though an Arena
    // entry exists.
    auto& loose = GameObject::Create("Loose").Add<CreaturePlacingManager>();
    loose.placingList.creaturePlaceParams = {{Arena, Vec3(2), Vec3(4)}};
    loose.SetPosition(true);
    EXPECT_EQ(loose.Pose().LocalPosition(), Vec3(0));
    EXPECT_EQ(loose.GetScale(), Vec3(1));
}

TEST_F(Helpers, ASwitchCallsBackOnlyOnAChange) {
    GameObject& built = kit::OnOff().Pinned(anchor::center).BuildUnder(*context.globalPanelsContainer);
    RunFrames();
    auto& switcher = built.Get<OnOffSwitcher>();
    std::vector<bool> heard;
    // Neither Init nor an update to the same value may call back; the two taps then report off and
    // on.
    switcher.Init(true, [&](bool on) { heard.push_back(on); });
    switcher.UpdateValue(true);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(switcher.onToggle->IsActiveSelf() && !switcher.offToggle->IsActiveSelf());
    Tap(built);
    Tap(built);
    EXPECT_THAT(heard, ElementsAre(false, true));
    EXPECT_EQ(switcher.on->GetColor(), OnOffSwitcher::OnColor);
}

TEST_F(Helpers, AnOptionsPanelSoundsOnlyWhenItUnfoldsOrFolds) {
    GameObject& built = kit::OptionsMenu({kit::MenuRow("key.switch.on", kit::Glyph("plus"))})
                            .BuildUnder(*context.globalPanelsContainer);
    RunFrames();
    auto& panel = built.Get<AdditionalOptionsPanel>();
    panel.Hide();
    EXPECT_EQ(Sounding(), 0);
    panel.Show();
    EXPECT_EQ(Sounding(), 1);
    RunSeconds(1);
    panel.Hide();
    // The unfolding sound has ended by now, so the one counted here is the folding sound.
    EXPECT_EQ(Sounding(), 1);
    RunSeconds(0.5);
    EXPECT_FALSE(panel.IsActive());
}

} // namespace
} // namespace KorvelithGo
