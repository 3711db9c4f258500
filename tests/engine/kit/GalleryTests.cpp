// Draws the kit for people to look at, and checks that none of its texts spills.

#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "shell/kit/Kit.h"
#include "shell/tabs/TabPanel.h"
#include "shell/tabs/TabViews.h"
#include "shell/widgets/OnOffSwitcher.h"
#include "shell/widgets/SelectionPanel.h"
#include "shell/widgets/Tooltip.h"
#include "state/LocalizationManager.h"
#include "tests/support/Fingers.h"
#include "tests/support/Meadow.h"
#include "tests/support/RenderTest.h"

namespace KorvelithGo {
namespace {

// Each test builds a page with Show, changes what can be set only after building, and then calls
// Draw. The finger helpers let a test press things on the way.
class Gallery : public support::WithFingers<support::RenderTest> {
protected:
    // The language is static, so it is set here for each test; the width of localized labels would
    // otherwise depend on what ran before.
    explicit Gallery(Vec2i size = {540, 960}) : WithFingers(size) {
        LocalizationManager::SetLanguage(Language::English);
    }

    // Replaces the page on show, so references into the previous one are dead after this call. The
    // time it runs lets the new page settle before it is measured or drawn.
    GameObject& Show(const Builder& view) {
        if (shown) shown->Destroy();
        // The view gets the root that the canvas helper returns, while the outer object is kept,
        // so that searches and the next Destroy cover the whole page.
        shown = GameObject::Create("Gallery", [&](GameObject& root) { view(kit::ScreenCanvas(root)); });
        RunSeconds(0.3);
        return *shown;
    }

    // Needs a page from Show. A text that spills does not stop the loop, so one run names all the
    // offenders with their path and words.
    void Draw(std::string_view name) {
        Shoot(fmt::format("engine/kit-{}", name));
        for (Text* text : shown->FindAllInChildren<Text>())
            EXPECT_FALSE(text->Spills()) << text->Object().Path() << ": " << text->GetText();
    }

    Ref<GameObject> shown;
};

/// Where none of the screen's colours has a hue: a sign that something grey, or nothing, was drawn.
bool IsGrey(Color color) {
    // Compares the strongest and weakest channel and ignores alpha. (0.50, 0.52, 0.53) differs by
    // 0.03 and is grey, (0.3, 0.5, 0.2) differs by 0.3 and is not; black and white count as grey
    // too.
    return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b}) < 0.04f;
}

// The node has to build something with a Control, as the buttons and toggles below do.
kit::Node Greyed(const kit::Node& control) {
    return control.Edit<Control>([](Control& it) { it.SetInteractable(false); });
}

// Needs a node that builds a Toggle. It can be nested with Greyed to get a switch that is on but
// cannot be used.
kit::Node On(const kit::Node& toggle) {
    return toggle.Edit<Toggle>([](Toggle& it) { it.SetOn(true); });
}

// The type carries element and stage together: "WATER_1" loads monsters/icons/MONSTER_WATER_1.
kit::Node Species(std::string_view type, float size) {
    return kit::Picture(size, fmt::format("monsters/icons/MONSTER_{}", type));
}

// The name is elided, so a long one is cut short instead of spilling, which Draw would report.
kit::Node Tile(std::string_view type, std::string name) {
    return kit::Card({Species(type, 190), kit::Body().Bold().Elided().Says(std::move(name))})
        .Padding(kit::gap)
        .Spacing(0)
        .Pressable();
}

TEST_F(Gallery, Controls) {
    // Filled in while the page is built, so it can be used after Show and not before. It is
    // captured by reference for that reason.
    Ref<Text> price;
    GameObject& page = Show([&](GameObject& root) {
        kit::Page(
            root,
            {
                kit::Header(kit::Title().Says("Controls"), {kit::Caption().Says("At rest, pressed and greyed")}),
                kit::EqualRow({kit::PrimaryButton().Says("Catch"), kit::PrimaryButton().Says("Held").Named("Held"),
                               Greyed(kit::PrimaryButton().Says("Grey"))}),
                kit::EqualRow({kit::SecondaryButton().Says("Later"),
                               kit::PrimaryButton({}, kit::Tone::Gold).Says("Claim"),
                               kit::PrimaryButton({}, kit::Tone::Danger).Says("Delete")}),
                kit::EqualRow({kit::PriceButton("key.button.ok", price), kit::TextButton().Says("Not now")}),
                kit::Row({kit::GlyphButton("magnify"), kit::GlyphButton("plus", 132, kit::Tone::Action),
                          Greyed(kit::GlyphButton("minus")), kit::GlyphButton("bell").Holding({kit::Dot()})})
                    .Spacing(kit::margin),
                kit::Card({
                    kit::Row({On(kit::Switch()), kit::Switch(), Greyed(On(kit::Switch())), On(kit::Checkbox()),
                              kit::Checkbox()}),
                    kit::Row({On(kit::Chip().Says("All")), kit::Chip().Says("Water"), kit::Chip().Says("Fire"),
                              kit::OnOff()}),
                    kit::SliderBar().Edit<Slider>([](Slider& slider) { slider.SetValue(0.62f); }),
                }),
                kit::EqualRow({kit::Field("auth.login.title"),
                               kit::Field().Edit<InputField>([](InputField& field) { field.SetText("Plipple"); })}),
                kit::EqualRow(
                    {kit::Field().Edit<InputField>([](InputField& field) {
                         field.SetMasked(true);
                         field.SetText("hidden");
                     }),
                     kit::Field().Named("Typing").Edit<InputField>([](InputField& field) { field.SetText("Ann"); })}),
                kit::CloseButton(nullptr),
            });
    });
    // The price is no part of the button's description; it is set on the finished text, as the
    // page would do when it learns the amount.
    price->SetText("120");
    // The finger stays down, so the picture shows this button pressed next to one at rest and a
    // greyed one. Its centre is known only once the page has been laid out.
    Touch(CenterOf(*page.Find("Held")), true);
    // Focus puts this field in its editing look, beside the others that are merely filled or
    // empty.
    page.Find("Typing")->FindInChildren<InputField>()->Focus();
    Draw("controls");
}

TEST_F(Gallery, ReadOuts) {
    // The page hands these out as it is built. Fill amounts and the tooltip are set on them after
    // Show.
    Ref<Box> bar, ring, health;
    Ref<Tooltip> tooltip;
    Show([&](GameObject& root) {
        kit::Page(
            root,
            {
                kit::Title().Says("Read-outs"),
                kit::ListRow(Species("WATER_1", 150),
                             {kit::Heading().Says("Plipple"), kit::Caption().Says("Caught by the old mill"),
                              kit::Bar(health, kit::earth, 18)},
                             {kit::PriceTag().Says("250")}),
                kit::Card({
                    kit::Row({kit::Badge().Says("3"), kit::Badge(kit::gold).Says("New"),
                              kit::Badge(kit::deepAction).Says("Level 12"), kit::Ring(ring, 120), kit::Spinner()}),
                    kit::Bar(bar, kit::gold),
                }),
                kit::Row({kit::HudPill({kit::Glyph("walk", 48), kit::Body().Bold().Says("2.4 km")}),
                          kit::Layers({kit::Glow(200), Species("FIRE_1", 150)})}),
                kit::Well({kit::Body().Left().Says("A well holds what matters less.")}),
                kit::Spacer().Height(150), // where the tooltip opens
                kit::Card({kit::SettingRow("auth.login.device", kit::Medallion("help", kit::action, 96)
                                                                    .Holding({kit::TooltipBubble().Into(tooltip)}))}),
                kit::EmptyState("package-variant")
                    .Says("Your bag is empty. Visit a stop to fill it.")
                    .Padding(0)
                    .Grow(),
            });
    });
    // Three different partial amounts, so that neither an empty nor a full bar hides how the fill
    // is drawn.
    bar->SetFillAmount(0.4f);
    ring->SetFillAmount(0.7f);
    health->SetFillAmount(0.8f);
    // The bubble hangs from a medallion near the side of the page, so a long text tests that it is
    // kept on the screen. It is opened before Draw to be in the picture.
    tooltip->Show("A tooltip stays on the screen, however near the edge it opens.");
    Draw("read-outs");
}

TEST_F(Gallery, TabsAndTheirMenu) {
    // Done before the tabbed page is built further down.
    RegisterTabViews();
    // Five elements with three stages make 15 tiles, the number the counter shows later. Each
    // stage 2 gets a name too long for its tile, so cut and whole names stand side by side.
    kit::Nodes tiles;
    for (const std::string_view element : {"WATER", "FIRE", "EARTH", "WIND", "DUNGEON"})
        for (int stage = 1; stage <= 3; ++stage)
            tiles.push_back(
                Tile(fmt::format("{}_{}", element, stage), stage == 2 ? "A name that goes on and on" : "Plipple"));
    // A template is a recipe and not an object, so both tabs can use the same one and build their
    // own grid from it. It refers to the local list of tiles, which therefore has to outlive the
    // page.
    const Template grid("Grid", [&](GameObject& root) {
        root.Add<TabPanel>();
        kit::TabContent(root, {kit::Cells(3, 300, tiles)});
    });
    const kit::Node menu = kit::SelectionMenu().Edit<SelectionPanel>([](SelectionPanel& selection) {
        // The items below reuse this texture, so it has to be assigned first.
        selection.MainButton = Texture::Load("UI/Sprites/Common/coin_78x78");
        selection.Items = {{"key.switch.on", selection.MainButton},
                           {"key.switch.off", selection.MainButton},
                           {"auth.login.device", selection.MainButton}};
    });

    // The first tab comes with a menu and the second without one.
    GameObject& tabs = Show([&](GameObject& root) {
        kit::TabbedPage(root, {{"auth.login.google", grid, kit::Area({menu}).AsTemplate()}, {"auth.login.apple", grid}},
                        nullptr);
    });
    tabs.FindInChildren<TabTitle>()->UpdateCounter("15 / 250");
    Draw("tabs");
    // Opens the menu by a tap and not by a call, so the button has to be reachable by a finger.
    // The wait leaves time for it to open before the second picture.
    Tap(*tabs.Find("Menu"));
    RunSeconds(0.7);
    Draw("menu");
}

TEST_F(Gallery, PanelsScrollWhatIsTooLong) {
    // Twelve copies of one row are more than a page can hold, which forces the scrolling. The long
    // German word and the Cyrillic caption also try the width and the font.
    const kit::Nodes rows(12, kit::ListRow(Species("EARTH_2", 120), {kit::Body().Bold().Says("Donaudampfschifffahrt"),
                                                                     kit::Caption().Says("Подорожній намет")}));
    Show([&](GameObject& root) {
        kit::Sheet(root,
                   {kit::Title().Says("A long sheet"), kit::Scroll(kit::Column(rows)), kit::CloseButton(nullptr)});
    });
    Draw("sheet");
    // Destroys the sheet, so the check at the end looks at the dark page.
    Show([&](GameObject& root) {
        kit::DarkPage(root,
                      {kit::Hero().Says("Level 12"), kit::Caption().Says("On night"), kit::Scroll(kit::Column(rows)),
                       kit::PrimaryButton({}, kit::Tone::Gold).Says("Claim"), kit::CloseButton(nullptr)});
    });
    Draw("dark-page");
    // However long the list, the button must stay above the strip kept for the close button. One
    // pixel is allowed for rounding.
    EXPECT_GE(RectTransform::Of(*shown->Find("Button")).ScreenRect().min.y, kit::footerHeight - 1);
}

/// As tall as the tallest phone, nine by twenty-one.
class TallGallery : public Gallery {
protected:
    // 540 by 1260 is nine by twenty-one; at two pixels to a point the screen is 1080 by 2520.
    TallGallery() : Gallery({540, 1260}) {}
};

TEST_F(TallGallery, APageHoldsOnATallPhoneWithLongWords) {
    // Three rows leave height to spare on this screen. The empty state grows to take it up, which
    // pushes the button down towards the footer.
    const kit::Nodes rows(3, kit::ListRow(Species("WIND_2", 120),
                                          {kit::Body().Bold().Says("Geschwindigkeitsbegrenzung"),
                                           kit::Caption().Says("Найближча зупинка за рогом")},
                                          {kit::PriceTag().Says("1 250")}));
    Show([&](GameObject& root) {
        kit::Page(root,
                  {
                      kit::Header(kit::Title().Says("Tagesbelohnungen"),
                                  {kit::Caption().Says("Щоденні нагороди чекають на тебе")}),
                      kit::Column(rows),
                      kit::EmptyState("gift").Says("Keine weiteren Belohnungen. Komm morgen wieder vorbei!").Grow(),
                      kit::PrimaryButton({}, kit::Tone::Gold).Says("Belohnung abholen"),
                      kit::CloseButton(nullptr),
                  });
    });
    Draw("tall-page");
    const Rect button = RectTransform::Of(*shown->Find("Button")).ScreenRect();
    // 540 is the middle of a screen 1080 pixels wide. The close button is held to the same line
    // below.
    EXPECT_NEAR(button.Center().x, 540, 1);
    EXPECT_GE(button.min.y, kit::footerHeight - 1) << "above the close button";
    EXPECT_NEAR(RectTransform::Of(*shown->Find("Close")).ScreenRect().Center().x, 540, 1);
}

TEST_F(Gallery, AModelInADialogOverALitFoggedPlace) {
    // Has to live until the last picture: it is the world behind the dialog, and the probes at the
    // end look for its sky and grass.
    const support::Meadow meadow;
    // The model view sets this while the dialog is built, so the creature can be placed on the
    // stage only after Show.
    Ref<GameObject> stage;
    Show([&](GameObject& root) {
        kit::Dialog(root, {
                              kit::Title().Says("A wild Plipple"),
                              kit::Layers({kit::Glow(520, kit::water), kit::ModelView(stage, 1.15f).Height(580)}),
                              kit::Body().Says("It was seen splashing by the old mill."),
                              kit::PrimaryButton().Says("Catch"),
                              kit::CloseButton(nullptr),
                          });
    });
    const ModelPtr model = Model::Load("monsters/models/MONSTER_WATER_2");
    // Stops the test here, since the model is used directly below.
    ASSERT_TRUE(model);
    stage->AddChild("Creature", [&](GameObject& root) {
        model->BuildInto(root);
        root.Add<BlobShadow>(0.45f);
    });
    // Gives the newly added creature time to appear in the view before it is drawn.
    RunSeconds(0.5);
    Draw("dialog");

    // A second shot, taken for its pixels; Draw saves one but returns nothing.
    const Picture shot = Shoot();
    const Rect view = RectTransform::Of(*shown->Find("ModelView")).ScreenRect();
    // Y runs upwards, so this is ten pixels inside the top left corner, clear of the creature.
    // Paper there means that the dialog shows through the stage.
    EXPECT_THAT(support::Probe(shot, {view.min.x + 10, view.max.y - 10}), support::IsColor(kit::paper))
        << "the stage's own ground is clear";
    // The middle of the view lies on the creature. A lead of 0.1 over red rules out the paper and
    // a grey model that lost its texture.
    const Color creature = support::Probe(shot, view.Center());
    EXPECT_GT(creature.b, creature.r + 0.1f) << "a water creature is blue";
    // Close to the top edge of a screen 1920 high, above the dialog. The dialog darkens what is
    // behind it, so the test compares channels and expects no exact colour.
    const Color sky = support::Probe(shot, {540, 1900});
    EXPECT_GT(sky.b, sky.r) << "the dimmed sky still shows above the dialog";
    // Near the bottom left corner. A hue proves that the meadow is still drawn there, since a
    // plain dark cover would be grey.
    EXPECT_FALSE(IsGrey(support::Probe(shot, {40, 60}))) << "and so does the grass below it";
}

} // namespace
} // namespace KorvelithGo
