/*
 * Builds single widgets, tabbed dialogs and sounds on the shell fixture and works them with
 * simulated touches and measured waits. Widgets report to the heard list through callbacks made by
 * Note, so one comparison checks both what happened and in which order. Durations and distances
 * are chosen on either side of a widget's limits, so changing such a limit means going through the
 * numbers here.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/Toggle.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/AudioInterfaces.h"
#include "shell/audio/SoundManager.h"
#include "shell/tabs/MultiScrollSnapRect.h"
#include "shell/tabs/TabPanel.h"
#include "shell/tabs/TabViews.h"
#include "shell/widgets/ButtonRepeat.h"
#include "shell/widgets/InteractiveButton.h"
#include "shell/widgets/LongPress.h"
#include "shell/widgets/SelectionPanel.h"
#include "shell/widgets/SwipeDetector.h"
#include "shell/widgets/TextTimer.h"
#include "shell/widgets/TextTruncExt.h"
#include "shell/widgets/Tooltip.h"
#include "shell/widgets/Unfolding.h"
#include "state/EventBus.h"
#include "tests/shell/ShellTest.h"
#include "tests/support/RenderTest.h"
#include "util/ImageHelper.h"

namespace KorvelithGo {
namespace {

using testing::ElementsAre;

class Widgets : public ShellTest {
protected:
    // Builds the node in the middle of the global canvas, runs frames so that it can settle, and
    // returns the T inside it. The node must contain a T, hidden or not, because the pointer is
    // followed at once.
    template <class T>
    T& Put(const kit::Node& node) {
        GameObject& built = node.Pinned(anchor::center).BuildUnder(*context.globalPanelsContainer);
        RunFrames();
        return *built.FindInChildren<T>(Search::IncludeInactive);
    }

    Action Note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }

    // A drag of no length is a press held in place for the given time.
    void Hold(Component& control, double seconds) { Drag(CenterOf(control.Object()), {0, 0}, seconds); }

    std::vector<std::string> heard;
};

TEST_F(Widgets, ALongPressSelectsWhileHeldAndSwallowsItsClick) {
    auto& cell = Put<LongPress>(kit::PrimaryButton().As<LongPress>().OnClick(Note("click")));
    cell.onSelected = Note("selected");
    // The press of 0.5 seconds selects and loses its click; the short one after it clicks again,
    // so the swallowing does not carry over.
    Hold(cell, 0.3);
    Hold(cell, 0.5);
    Hold(cell, 0.1);
    EXPECT_THAT(heard, ElementsAre("click", "selected", "click"));
    EXPECT_FALSE(cell.IsPressed());
}

TEST_F(Widgets, AHeldRepeatButtonClicksAfterHalfASecondAndThenTwentyTimesASecond) {
    auto& button = Put<Button>(kit::GlyphButton("plus").OnClick(Note("click")).With<ButtonRepeat>());
    Pull(CenterOf(button.Object()), {0, 0}, 0.45);
    EXPECT_EQ(heard.size(), 0u);
    // Pull leaves the finger down, so after this wait it has been held for a second: one click at
    // 0.5 and ten more at 0.05 apart make 11.
    RunSeconds(0.55);
    EXPECT_EQ(heard.size(), 11u);
}

TEST_F(Widgets, AGreyedInteractiveButtonStillClicksAndARefusalEndsTheClickQuietly) {
    auto& button = Put<Button>(kit::PrimaryButton()
                                   .As<InteractiveButton>()
                                   .OnClick(Note("asked"))
                                   .OnClick([] { throw StopInvocationException(); })
                                   .OnClick(Note("done")));
    button.SetInteractable(false);
    Tap(button.Object());
    // Listeners run in the order added: the second throws, so the third is not heard, and the
    // exception must not come out of the tap.
    EXPECT_THAT(heard, ElementsAre("asked"));
}

TEST_F(Widgets, OnlyAFastStraightSwipeCounts) {
    auto& detector = Put<SwipeDetector>(kit::Area().With<SwipeDetector>());
    detector.onLeft.AddListener(Note("left"));
    detector.onTop.AddListener(Note("top"));
    // The second is too slow and the third runs diagonally, so neither counts; the first is
    // allowed its slant of 100 against 400.
    for (const auto& [way, seconds] :
         {std::pair(Vec2(-400, 100), 0.1), {{-400, 0}, 0.5}, {{-400, 400}, 0.1}, {{0, 400}, 0.1}})
        Drag({540, 960}, way, seconds);
    EXPECT_THAT(heard, ElementsAre("left", "top"));
}

TEST_F(Widgets, AMenuRowActsAndThenFoldsTheMenu) {
    kit::SelectionMenu()
        .Edit<SelectionPanel>([&](SelectionPanel& menu) {
            menu.Items = {{"key.switch.on", nullptr, Note("on")}, {"key.switch.off", nullptr, Note("off")}};
        })
        .BuildUnder(*context.globalPanelsContainer);
    RunFrames();
    Tap(Shown("Menu"));
    RunSeconds(0.7);
    Tap(Shown("key.switch.off"));
    RunSeconds(0.4);
    EXPECT_THAT(heard, ElementsAre("off"));
    EXPECT_FALSE(scene.Find("SelectionMenu"));
}

TEST_F(Widgets, ASwitchSetJustBeforeItsPanelIsHiddenShowsThatStateWhenShown) {
    GameObject& panel = kit::Area({kit::Switch()}).BuildUnder(*context.globalPanelsContainer);
    Toggle& toggle = *panel.FindInChildren<Toggle>();
    const auto knobSide = [&] { return RectTransform::Of(*panel.Find("Knob")).AnchoredPosition().x; };
    // Set and hidden with no frame in between, the knob has no time to glide, so it must already
    // stand on its positive side when the panel returns.
    toggle.SetOn(true);
    panel.SetActive(false); // as a panel that is made hidden sets its controls first
    RunFrames();
    panel.SetActive(true);
    RunFrames();
    EXPECT_GT(knobSide(), 0);
    toggle.SetOn(false);
    RunSeconds(0.3);
    EXPECT_LT(knobSide(), 0);
}

TEST_F(Widgets, AMenuThatWasUnfoldingWhenItsScreenHidComesBackWhole) {
    GameObject& host = kit::Area({kit::SelectionMenu()}).BuildUnder(*context.globalPanelsContainer);
    RunFrames();
    const Unfolding& menu = *host.FindInChildren<Unfolding>(Search::IncludeInactive);
    Tap(Shown("Menu"));
    // Stops partway through the unfolding, for which the test of the menu row allows 0.7 seconds.
    // Coming back must finish it, or the rows would keep an unfinished spacing.
    RunSeconds(0.2);
    host.SetActive(false);
    RunFrames();
    host.SetActive(true);
    RunFrames();
    EXPECT_EQ(menu.layout->Get().spacing, menu.normalSpacing);
}

TEST_F(Widgets, OneTooltipShowsAtATimeUntilTheNextTouch) {
    auto& first = Put<Tooltip>(kit::Area({kit::TooltipBubble()}));
    auto& second = Put<Tooltip>(kit::Area({kit::TooltipBubble()}));
    first.Show("a");
    second.Show("b");
    RunFrames();
    EXPECT_TRUE(!first.IsActive() && second.IsActive());
    Tap({10, 10});
    EXPECT_FALSE(second.IsActive());
}

TEST_F(Widgets, ATimerExpiresOnceAndFillsItsBar) {
    auto& timer = Put<TextProgressTimer>(
        kit::Body().With<TextProgressTimer>([](TextProgressTimer& it) { it.filler = it.Object().Add<Box>(); }));
    timer.Init(31, 120, Note("expired"));
    RunSeconds(1);
    EXPECT_EQ(timer.Object().Get<Text>().GetText(), " 30s");
    // After one second 30 of 120 are left, so (120 - 30) / 120 = 0.75 of the bar is full.
    EXPECT_NEAR(timer.filler->FillAmount(), 0.75, 1e-3);
    // At a hundredfold speed the 30 seconds left pass in 0.3, and the rest of the second must not
    // expire the timer again.
    timer.SetSpeed(100);
    RunSeconds(1);
    EXPECT_THAT(heard, ElementsAre("expired"));

    // A total of zero gives no ratio to compute, and the bar is then full.
    timer.Init(5000, 0);
    RunFrames();
    EXPECT_EQ(timer.filler->FillAmount(), 1);
}

TEST_F(Widgets, AShortenedLabelTakesTheNextTextWhole) {
    Text& label = Put<Text>(kit::Body().Says("Far too long for its room").Width(200).With<TextTruncExt>());
    EXPECT_THAT(label.GetText(), testing::AllOf(testing::StartsWith("Far"), testing::EndsWith("...")));
    EXPECT_LE(label.PreferredWidth(), 200.5);
    label.SetText("Fits");
    // The label holds the cut text itself, so a new text must replace it and be measured afresh.
    RunFrames(2);
    EXPECT_EQ(label.GetText(), "Fits");
}

TEST(ImageHelper, BlendsOverAndSurvivesTwoTransparentPixels) {
    Picture bottom({2, 1}), top({2, 1});
    bottom.Set(0, 0, {0, 0, 1, 1});
    // Red at 0.2 over opaque blue gives 0.2 * 255 = 51 and 0.8 * 255 = 204. The second pixel is
    // transparent in both, so its blended alpha is 0 and cannot serve as a divisor.
    top.Set(0, 0, {1, 0, 0, 0.2f});
    const Picture blend = ImageHelper::AlphaBlend(bottom, top);
    EXPECT_THAT(blend.Bytes(), ElementsAre(51, 0, 204, 255, 0, 0, 0, 0));
    EXPECT_THROW(ImageHelper::AlphaBlend(bottom, Picture({1, 2})), std::logic_error);
}

class Tabs : public Widgets {
protected:
    // Opens a dialog of three tabs with the same content and waits for it to settle. Closing it is
    // noted as "hide".
    TabNavigator& Open(const Template& content) {
        const Template dialog("Tabbed", [&](GameObject& root) {
            kit::TabbedPage(root, {{"key.switch.on", content}, {"key.switch.off", content}, {"key.button.ok", content}},
                            Note("hide"));
        });
        TabNavigator& navigator = dialog.Instantiate(context.globalPanelsContainer.Get()).Get<TabNavigator>();
        RunSeconds(0.3);
        return navigator;
    }

    const Template tall{"Tall", [](GameObject& root) {
                            root.Add<TabPanel>();
                            kit::TabContent(root, {kit::Space(4000)});
                        }};
};

TEST_F(Tabs, AFlickPagesASlowDragFallsBackAndShowingStartsAtTheFirst) {
    TabNavigator& tabs = Open(tall);
    std::vector<int> changes;
    tabs.pager->OnPageChange.AddListener([&](int page) { changes.push_back(page); });
    const auto pageAfter = [&](Vec2 way, double seconds) {
        Drag({900, 900}, way, seconds);
        RunSeconds(1);
        return tabs.pager->PagePosition();
    };
    // A drag of 150 in 0.4 seconds is too slow to turn the page, while the same way in 0.2 is a
    // flick. A mostly upright drag scrolls the content instead, and a slow drag of 700 turns the
    // page by its distance.
    EXPECT_EQ(pageAfter({-150, 0}, 0.4), 0);
    EXPECT_EQ(pageAfter({-150, 0}, 0.2), 1);
    EXPECT_EQ(pageAfter({-100, 600}, 0.2), 1);
    EXPECT_GT(RectTransform::Of(*tabs.getTabContent(1)).AnchoredPosition().y, 600);
    EXPECT_EQ(pageAfter({-700, 0}, 1), 2);
    EXPECT_THAT(changes, ElementsAre(1, 2)); // a glide back to the same page is no change

    tabs.SetActive(false);
    tabs.SetActive(true);
    EXPECT_EQ(tabs.GetPageIndex(), 0);
    RunSeconds(0.3);
    // With scrolling off neither the tap on a tab nor a wide flick leaves the first page.
    tabs.ToggleScrollRect(false);
    Tap(Shown("Tab1"));
    EXPECT_EQ(pageAfter({-700, 0}, 0.2), 0);
    tabs.ToggleScrollRect(true);
    Tap(Shown("Tab1"));
    EXPECT_EQ(pageAfter({0, 0}, 0.1), 1);
    // An index past the end is brought down to the last page, here 2.
    tabs.ShowPage(7);
    EXPECT_EQ(tabs.GetPageIndex(), 2);
}

TEST_F(Tabs, APullOf300StaysAndOneOf320Closes) {
    Open(tall);
    Drag({540, 1200}, {0, -300}, 0.5);
    RunSeconds(1);
    EXPECT_THAT(heard, testing::IsEmpty());
    // The limit for closing lies between the two pulls; the picture test below reckons with 314.
    Drag({540, 1200}, {0, -320}, 0.5);
    EXPECT_THAT(heard, ElementsAre("hide"));
}

TEST_F(Tabs, AChangeOfLanguageRetitlesEveryTab) {
    Open(tall);
    Text& title = *Shown("Tab2").FindInChildren<Text>();
    const std::string localized = title.GetText();
    // Overwritten so that the title matches again only if the event sets it anew.
    title.SetText("stale");
    EventBus::CHANGE_LANGUAGE.Dispatch(phone::Language::English);
    EXPECT_EQ(title.GetText(), localized);
}

TEST_F(Tabs, ContentThatIsNoTabPanelIsRefused) {
    Open(kit::Area().AsTemplate());
    // Three tabs have this content, but a single fault is logged, for the first.
    EXPECT_THAT(log.TakeFaults(), ElementsAre(testing::HasSubstr("Tab content key.switch.on has to extend TabPanel")));
}

using TabLooks = ShellTestOn<support::RenderTest>;

/// A journal of pictures on three pages, pulled halfway to closing.
TEST_F(TabLooks, APulledPageShowsTheCrossAboveIt) {
    const Template page("Journal", [](GameObject& root) {
        root.Add<TabPanel>();
        kit::Nodes rows;
        for (const auto& [icon, text] : {std::pair("XP", "Reached level 12"),
                                         {"Chest", "Opened a chest by the river"},
                                         {"obelisk", "Finished the daily quest"},
                                         {"library", "Read in the library"},
                                         {"contest_completed", "Won the spring contest"}})
            rows.push_back(
                kit::ListRow(kit::Picture(120, fmt::format("UI/Sprites/Journal/{}", icon)), {kit::Body().Says(text)}));
        kit::TabContent(root, {kit::Card(std::move(rows))});
    });
    const Template dialog("Tabbed", [&](GameObject& root) {
        kit::TabbedPage(root, {{"key.switch.on", page}, {"key.switch.off", page}, {"key.button.ok", page}}, nullptr);
    });
    const auto& tabs = dialog.Instantiate(context.globalPanelsContainer.Get()).Get<TabNavigator>();
    RunSeconds(0.3);
    Tap(Shown("Tab1"));
    RunSeconds(1);
    Shoot("shell/tabs");
    // The finger stays down, so the picture is taken mid-pull, with the cross at 220 / 314, about
    // 0.70, of full opacity.
    Pull({540, 1200}, {0, -220}, 0.4);
    Shoot("shell/tabs-pulled");
    const GameObject& cross = *tabs.getTabContent(1)->Parent()->Find("Cross");
    EXPECT_NEAR(cross.FindInChildren<Graphic>()->Alpha(), 220 / 314.f, 0.05);
    EXPECT_FALSE(cross.Find("Circle")); // until the pull would close
}

class Audio : public ShellTest {
protected:
    /// Of the sources that are playing, oldest first.
    std::vector<float> Volumes() {
        // Volumes are rounded to tenths, because a fade read at some frame need not hit its value
        // exactly.
        std::vector<float> volumes;
        for (const AudioSource* source : Shown("AUDIO").GetAll<AudioSource>())
            if (source->IsPlaying()) volumes.push_back(std::round(source->volume * 10) / 10);
        return volumes;
    }
};

TEST_F(Audio, EffectsFollowTheSettingsAndAFifthIsRefused) {
    IAudioController& settings = context.audioController();
    settings.SetSoundEnabled(false);
    for (int i = 0; i < 5; ++i)
        SoundManager::PlaySound(SoundResources::victory_high);
    // Muted sounds still run, at volume 0, so turning sound on again makes them audible. Four are
    // playing, as the fifth was refused.
    EXPECT_THAT(Volumes(), ElementsAre(0, 0, 0, 0));
    settings.SetSoundVolume(0.5f);
    settings.SetSoundEnabled(true);
    EXPECT_THAT(Volumes(), testing::Each(0.5f));

    // Long enough for the four sounds to end, so that the next click is heard alone. The volume of
    // 1.7 is cut to 1.
    RunSeconds(10);
    settings.SetSoundVolume(1.7f);
    SoundManager::PlaySound(SoundResources::click);
    EXPECT_THAT(Volumes(), ElementsAre(1));
}

TEST_F(Audio, ATuneFadesOutAcrossItsLoopPointBeforeTheNextFadesIn) {
    SoundManager::PlayMusic(MusicResources::music_common);
    RunSeconds(1);
    SoundManager::PlayMusic(MusicResources::music_common);
    // Half volume after one second means a fade-in of two, and asking for the tune that is already
    // playing does not start it over.
    EXPECT_THAT(Volumes(), ElementsAre(0.5f));

    // One second has been played, so this stops half a second before the clip's end. The fade-out
    // of two seconds thus runs over the loop point and is at half volume when checked.
    RunSeconds(SoundManager::LoadClip("Music/music_common")->Seconds() - 1.5);
    SoundManager::PlayMusic(MusicResources::music_fight);
    RunSeconds(1);
    EXPECT_THAT(Volumes(), ElementsAre(0.5f));
    // One second of fade-out is left and the next fade-in takes two, so the new tune is at full
    // volume by then.
    RunSeconds(3.1);
    EXPECT_THAT(Volumes(), ElementsAre(1));
    EXPECT_TRUE(context.musicPlayer().IsMusicClipCodePlaying(context.musicPlayingId));
}

TEST_F(Audio, QuickChangesOfTuneEndWithOnlyTheLast) {
    for (const auto tune :
         {MusicResources::music_common, MusicResources::music_catching, MusicResources::music_fight}) {
        SoundManager::PlayMusic(tune);
        RunSeconds(0.5);
    }
    // A single source at full volume means that the two earlier tunes left nothing playing.
    RunSeconds(5);
    EXPECT_THAT(Volumes(), ElementsAre(1));
}

TEST_F(Audio, EverySoundAndTuneIsShipped) {
    // Both loops end at a named value, so an entry added behind it in the enum would not be
    // checked.
    for (int sound = 0; sound <= int(SoundResources::victory_middle); ++sound)
        EXPECT_TRUE(SoundManager::LoadClip(fmt::format("SoundEffects/{}", ToString(SoundResources(sound)))));
    for (int tune = 0; tune <= int(MusicResources::music_fight); ++tune)
        EXPECT_TRUE(SoundManager::LoadClip(fmt::format("Music/{}", ToString(MusicResources(tune)))));
    EXPECT_FALSE(SoundManager::LoadClip("none"));
    // The exact list also shows that the loops above logged no missing clip.
    EXPECT_THAT(log.TakeFaults(), ElementsAre("Resource not found: none"));
}

} // namespace
} // namespace KorvelithGo
