/*
 * Builds the node tree of the figure editor and connects it to AvatarPlayerSetup. The builder adds
 * both components to the screen's root, then stores the nodes the editor changes later in its
 * fields and binds the taps to its methods. RegisterAvatarScreen hands the builder to the prefab
 * table and arranges for the context's avatar event to start the editor with a random figure.
 */
#include "engine/ui/Box.h"
#include "engine/ui/Text.h"
#include "game/world/avatar/AvatarPlayerSetup.h"
#include "shell/GameContext.h"
#include "shell/kit/Kit.h"
#include "shell/kit/ModelView.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

// The first of each pair ends the node's name, as in "RowGender", and the second is its glyph. The
// order must be that of the row constants, as the position here is the number passed to
// SetTypeIdx.
constexpr std::pair<const char*, const char*> rows[AvatarPlayerSetup::rowCount] = {
    {"Gender", "human-male"},  {"Race", "auto-fix"},    {"Skin", "face"}, {"Hair", "palette"},       {"Eyes", "eye"},
    {"Jacket", "tshirt-crew"}, {"Trousers", "account"}, {"Shoes", "paw"}, {"Backpack", "briefcase"},
};

kit::Node RowButton(AvatarPlayerSetup& setup, int row) {
    // The ring starts hidden and is stored in the slot for this row, where SetTypeIdx shows it for
    // the selected row and hides it for the rest. The negative inset lets it reach 10 units beyond
    // the button. The row is captured by value because the loop variable in the caller does not
    // outlive the build.
    return kit::RoundButton(kit::Glyph(rows[row].second, 56), kit::touchTarget)
        .Named(std::string("Row") + rows[row].first)
        .OnClick(Bind(&setup, [&setup, row] { setup.SetTypeIdx(row, true); }))
        .Holding({kit::Node("Selected")
                      .Backed(colors::clear, kit::touchTarget / 2)
                      .Edit<Box>([](Box& ring) {
                          ring.ringWidth = 8;
                          ring.SetColor(kit::action);
                      })
                      .Filling(Insets::All(-10))
                      .Hidden()
                      .Into(setup.buttons[size_t(row)])});
}

void BuildAvatarScreen(GameObject& root) {
    auto& screen = root.Add<AvatarCustomizationScreen>();
    // Added before any node is made, because the nodes below write into its fields and bind their
    // taps to it.
    auto& setup = root.Add<AvatarPlayerSetup>();
    screen.setup = setup;
    kit::Nodes firstRows, secondRows;
    // Rows 0 to 4, gender to eyes, form the first line; rows 5 to 8, the clothes, form the second.
    for (int row = 0; row < AvatarPlayerSetup::rowCount; ++row)
        (row < 5 ? firstRows : secondRows).push_back(RowButton(setup, row));

    // The disc and the glyph share one place: UpdateColorCircle shows the glyph for gender and
    // race, over a white disc, and for the other rows hides it and tints the disc.
    const kit::Node swatch = kit::Layers({
                                             // A disc of the chosen colour, ringed so that a pale one still
                                             // stands out from the paper.
                                             kit::Node("ColorCircle")
                                                 .Backed(colors::white, 66)
                                                 .Edit<Box>([](Box& disc) {
                                                     disc.outlineWidth = 6;
                                                     disc.outlineColor = kit::softInk.WithAlpha(0.35f);
                                                 })
                                                 .Size(132)
                                                 .Into(setup.colorCircle),
                                             kit::Glyph("human-male", 80).Pinned(anchor::center).Into(setup.genderIcon),
                                         })
                                 .Size(132);
    // Both the create and the save button call Submit. The tree starts as for a new player, with
    // save and back hidden; Initialize and SetupAvatar then switch these buttons and the sign-in
    // entry. The back button also answers the back key and leads to Close, which drops unsaved
    // choices.
    kit::Node("Root")
        .Backed(kit::paper, 0)
        .Blocking()
        .Holding({
            kit::Column(
                {
                    kit::Title("avatar.title"),
                    kit::ModelView(setup.avatarsContainer, 1.8f).Height(900).Named("Preview"),
                    kit::Row({
                                 kit::GlyphButton("chevron-left")
                                     .Named("RollLeft")
                                     .OnClick(Bind(&setup, &AvatarPlayerSetup::RollLeft)),
                                 kit::Column({swatch, kit::Body().Bold().Into(setup.rowName)}).Spacing(kit::step),
                                 kit::GlyphButton("chevron-right")
                                     .Named("RollRight")
                                     .OnClick(Bind(&setup, &AvatarPlayerSetup::RollRight)),
                             })
                        .Spacing(3 * kit::gap),
                    kit::Row(firstRows).Spacing(kit::gap),
                    kit::Row(secondRows).Spacing(kit::gap),
                    kit::PrimaryButton("avatar.create")
                        .Named("Create")
                        .OnClick(Bind(&setup, &AvatarPlayerSetup::Submit))
                        .Into(setup.greenSubmitButton),
                    kit::PrimaryButton("avatar.save")
                        .Named("Save")
                        .OnClick(Bind(&setup, &AvatarPlayerSetup::Submit))
                        .Hidden()
                        .Into(setup.redSubmitButton),
                    kit::TextButton("avatar.signIn")
                        .Named("SignIn")
                        .OnClick(Bind(&setup, &AvatarPlayerSetup::StartSignIn))
                        .Into(setup.signInPanel),
                })
                .Spacing(kit::gap)
                .Docked(anchor::top, kit::margin, 2 * kit::margin),
            kit::GlyphButton("arrow-left")
                .Named("Back")
                .OnClick(Bind(&setup, &AvatarPlayerSetup::Close))
                .OnBackKey()
                .Pinned(anchor::topLeft, {kit::margin, -kit::margin})
                .Hidden()
                .Into(setup.backButton),
        })
        .BuildOn(kit::ScreenCanvas(root));
}

void OnAvatarScreen(GameObject& screen) {
    // A screen without the component is passed over.
    if (auto* avatar = screen.TryGet<AvatarCustomizationScreen>()) avatar->Initialize();
}

} // namespace

void RegisterAvatarScreen() {
    Prefabs::screens[ClientScreen::AVATAR].Register(BuildAvatarScreen);
    // The avatar event belongs to a context object, so it can only be subscribed to once the first
    // scene supplies one. This registration therefore has to happen before that scene is
    // announced.
    GameContext::onFirstScene.AddListener(
        [](GameContext& context) { context.onAvatarScreen.AddListener(OnAvatarScreen); });
}

} // namespace KorvelithGo
