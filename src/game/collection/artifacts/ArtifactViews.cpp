/*
 * Builds the widgets of the artifact slot, the details dialog, the gain notice and the bag's page
 * of worn artifacts. Each builder first adds the component to its root and then lets the kit's
 * nodes write references into the component's fields, which the panels' own code later fills with
 * texts, pictures and states. RegisterArtifactViews hands the two dialog builders to their assets,
 * while the page is returned as a node and the slot serves as a template within it.
 */
#include "game/collection/artifacts/ArtifactViews.h"

#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/collection/artifacts/ArtifactDetailsPanel.h"
#include "game/collection/artifacts/DollPanel.h"
#include "shell/kit/Kit.h"
#include "shell/kit/ModelView.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/OnOffSwitcher.h"
#include "shell/widgets/TextTimer.h"

namespace KorvelithGo {
namespace {

// The side of a round slot: the backings are rounded by half of it, 105, which makes a circle. The
// icon's inset and the size of the page's cells are derived from it too.
constexpr float slotSide = 210;

// The component has to sit on the root itself, because DollPanel fetches it from there after
// instantiating the template.
void BuildSlot(GameObject& root) {
    auto& slot = root.Add<ArtifactDollSlot>();
    // The layers start in the state of an empty slot, with the worn backing, the icon and the
    // cooldown hidden; ArtifactDollSlot::SetData switches them. The cooldown is listed after the
    // icon and is only partly opaque, at 0.6, so that the icon still shows through it.
    kit::Layers({
                    kit::Node("Empty")
                        .Backed(kit::groove, slotSide / 2)
                        .Filling()
                        .Holding({kit::Glyph("plus", 72).Inked(kit::softInk)})
                        .Into(slot.bgImageEmpty),
                    kit::Node("Worn")
                        .Backed(kit::gold.Lighter(0.7f), slotSide / 2)
                        .Filling()
                        .Hidden()
                        .Into(slot.bgImageNonEmpty),
                    kit::Picture(slotSide - 2 * kit::gap).Named("Icon").Pinned(anchor::center).Hidden().Into(slot.icon),
                    kit::Node("Cooldown")
                        .Backed(kit::night.WithAlpha(0.6f), slotSide / 2)
                        .Filling()
                        .Holding({kit::Caption().Bold().OnDark().With<TextTimer>().Into(slot.cooldownTimer)})
                        .Hidden()
                        .Into(slot.cooldownObj),
                })
        .Size(slotSide)
        .Named("ArtifactSlot")
        .Pressable()
        .Into(slot.button)
        .BuildOn(root);
}

// The name serves twice, as the node's name and as the last part of the sprite's path: "setFirst"
// loads UI/Sprites/Artifacts/setFirst.
kit::Node SetMark(const char* name, Ref<Image>& into) {
    return kit::Picture(96, std::string("UI/Sprites/Artifacts/") + name).Named(name).Into(into);
}

// Holds both the switch and the use button, of which Show leaves one visible. The switch is stored
// twice, as an object to show or hide and as the component that keeps its value. The description
// needs a column of its own, since Show lays out the description's parent.
void BuildDetails(GameObject& root) {
    auto& panel = root.Add<ArtifactDetailsPanel>();
    // Filled in while the dialog is being built, so it can be handed to the timer only afterwards.
    Ref<Box> cooldownFill;
    kit::Dialog(
        root,
        {
            kit::Layers({kit::Glow(340, kit::gold), kit::Picture(300).Named("Picture").Into(panel.icon)}).Size(340),
            kit::Title().Lines(2).Named("Name").Into(panel.artName),
            kit::Column({kit::Body().Inked(kit::softInk).Lines(6).Named("Description").Into(panel.descriptionLong)}),
            kit::OnOff().Into(panel.onOffButton).Into(panel.onOffSwitch),
            kit::PrimaryButton("key.button.use")
                .Named("UseArtifact")
                // Dark on the greyed face, in its middle: the time left reads while the button waits.
                .Holding({kit::Column({kit::Caption().Bold().Inked(kit::ink).With<TextProgressTimer>(),
                                       kit::Bar(cooldownFill, kit::gold, 18).Width(360)})
                              .Spacing(kit::step)
                              .Pinned({0.5f, 0.5f}, {0, 0})
                              .Named("Cooldown")
                              .Hidden()
                              .Into(panel.tributeTimerObj)})
                .Into(panel.useButton)
                .Into(panel.useButtonText)
                .Hidden(),
            kit::CloseButton(Bind(&panel, [&panel] { panel.Close(); })),
        });
    // The timer sits on a caption deep within the button and is looked up once the dialog stands.
    // The search must include inactive objects, as both the button and its cooldown start hidden.
    // It expects one such timer in the dialog; with a second, the wrong one might be found.
    panel.useButtonTimer = root.FindInChildren<TextProgressTimer>(Search::IncludeInactive);
    panel.useButtonTimer->filler = cooldownFill;
}

// Lays out every part that some kind of notice needs; ArtifactNotificationPanel::Show then turns
// parts on or off. For GAIN_WORSE the spacer and the weaker badge stay while the name and
// description go; for GAIN_BETTER the new and stronger badges show with the spacer between them.
// Without dust the whole lower box goes, with the small picture and the text in it.
void BuildNotice(GameObject& root) {
    auto& notice = root.Add<ArtifactNotificationPanel>();
    kit::Dialog(
        root,
        {
            kit::Row(
                {
                    kit::Badge(kit::deepAction, "key.artifact.marker.new").Named("New").Into(notice.newMarker),
                    kit::Node("Spacer").Width(kit::gap).Into(notice.spacerTopMarker),
                    kit::Badge(kit::deepAction, "key.artifact.marker.stronger")
                        .Named("Stronger")
                        .Into(notice.newStrongerMarker),
                    kit::Badge(kit::softInk, "key.artifact.marker.weaker").Named("Weaker").Into(notice.weakerMarker),
                })
                .Spacing(kit::step),
            kit::Title().Lines(2).Named("NoticeTitle").Into(notice.notificationTitle),
            kit::Layers({kit::Glow(360, kit::gold), kit::Picture(320).Named("Picture").Into(notice.icon)}).Size(360),
            kit::Heading().Lines(2).Named("Name").Into(notice.artName),
            kit::Column({kit::Body().Inked(kit::softInk).Lines(4).Named("Description").Into(notice.descriptionLong)}),
            kit::Node("SpaceTop").Height(kit::step).Into(notice.grayBgContainerSpaceTop),
            kit::Row({
                         kit::Picture(96).Named("Small").Into(notice.artSmallIcon),
                         kit::Body().Lines(3).Named("NoticeText").Into(notice.notificationDescription),
                         kit::Row({kit::Picture(64, "UI/Sprites/Common/dust"),
                                   kit::Heading().Inked(kit::dungeon).Named("Dust").Into(notice.dustValue)})
                             .Spacing(kit::step)
                             .Into(notice.dustContainer),
                     })
                .Spacing(kit::gap)
                .Padding(kit::gap)
                .Backed(kit::groove)
                .Into(notice.grayBgContainer),
            // Its button opens the bag on the artifacts: it calls Close, not Hide.
            kit::PrimaryButton("key.artifact.notice.ok")
                .Named("ToArtifacts")
                .OnClick(Bind(&notice, [&notice] { notice.Close(); }))
                .OnBackKey(),
        });
}

} // namespace

// The builder keeps a reference to the caller's Ref, not a copy, so that Ref must still exist when
// the node is built.
kit::Node DollPage(Ref<DollPanel>& into) {
    return kit::Node("Doll", [&into](GameObject& root) {
        auto& doll = root.Add<DollPanel>();
        into = doll;
        // Only the template is made here. The grid below starts empty, and DollPanel::UpdateModel
        // fills it with as many slots as the server grants.
        doll.artifactDollSlotTemplate = Template("ArtifactSlot", BuildSlot);
        kit::Column(
            {
                kit::Row({SetMark("setFirst", doll.artifactSetFirst),
                          kit::Body().Bold().Named("Worn").Into(doll.counter).Grow(),
                          SetMark("setSecond", doll.artifactSetSecond)})
                    .Spacing(kit::gap),
                kit::Layers({kit::Glow(520, kit::gold), kit::ModelView(doll.avatarContainer, 1.9f)}).Height(560),
                kit::Cells(3, slotSide + kit::gap).Named("Slots").Into(doll.grid),
            })
            .Spacing(kit::gap)
            .BuildOn(root);
    });
}

// Ties the builders to the assets through which the panels are requested: DollPanel asks for
// artifactDetailsPanel by that same constant.
void RegisterArtifactViews() {
    artifactDetailsPanel.Register(BuildDetails);
    Prefabs::ui.artifactNotificationPanel.Register(BuildNotice);
}

} // namespace KorvelithGo
