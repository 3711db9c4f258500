/*
 * Builds the hatched-egg page as a tree of nodes and hands the finished parts to two components on
 * its root. BuildHatchedEgg adds the panel and the show first, so that the nodes can store their
 * objects in those components' fields, and Stage does the same for the layered egg, lights and
 * sparks. The golden reward and the artifact picture start hidden until the panel's Draw turns
 * them on.
 */
#include "game/collection/hatched/HatchedViews.h"

#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/collection/hatched/EggShow.h"
#include "game/collection/hatched/HatchedEggData.h"
#include "shell/kit/Kit.h"
#include "shell/kit/Motion.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

constexpr float stageSide = 760, eggSide = 440;
constexpr int sparkCount = 14;
// A name's position is the index that ModelOf returns, so the order must match it. Stage walks
// this list by the size of the panel's array, so it needs a name for each of the four models.
constexpr const char* models[] = {"EGG_KM_2", "EGG_KM_5", "EGG_KM_10", "EGG_KM_0"};

std::string Art(std::string_view name) {
    return "UI/Sprites/Eggs/" + std::string(name);
}

kit::Node Stage(HatchedEggData& panel, EggShow& show) {
    kit::Nodes egg;
    for (size_t index = 0; index < panel.eggs.size(); ++index)
        egg.push_back(kit::Picture(eggSide, "UI/Sprites/Items/icons/" + std::string(models[index]))
                          .Named(models[index])
                          .Pinned(anchor::center)
                          .Into(panel.eggs[index]));
    // The cracks share one parent with the models, so they move along with the egg.
    egg.push_back(kit::Picture(eggSide, Art("cracks")).Named("Cracks").Pinned(anchor::center).Into(show.cracks));
    egg.push_back(
        kit::Picture(eggSide * 0.8f).Named("Artifact").Pinned(anchor::center).Hidden().Into(panel.artifactIcon));

    // The order of this list matters: the egg stands between the nest and its front, so that it
    // appears to sit inside. Both nest pictures have the same side and the same offset, -440 *
    // 0.05 = -22, which keeps them aligned.
    kit::Nodes layers = {
        kit::Picture(stageSide, Art("rays"))
            .Named("Rays")
            .Pinned(anchor::center)
            .With<kit::Spin>([](kit::Spin& spin) { spin.degreesPerSecond = 24; })
            .Hidden()
            .Into(show.rays),
        kit::Glow(stageSide * 0.8f, kit::gold).Pinned(anchor::center).Into(show.glow),
        kit::Picture(stageSide * 0.72f, Art("nest")).Named("Nest").Pinned(anchor::center, {0, -eggSide * 0.05f}),
        kit::Layers(std::move(egg))
            .Size(eggSide)
            .Named("Egg")
            .Pinned(anchor::center)
            .OnClick(Bind(&panel, &HatchedEggData::OpenEggOrChooseCreature)) // as its description asks
            .Into(show.stage),
        kit::Picture(stageSide * 0.72f, Art("nestFront"))
            .Named("NestFront")
            .Pinned(anchor::center, {0, -eggSide * 0.05f}),
    };
    // Sized before the loop, which indexes each slot and passes it on by reference; growing the
    // vector later could move its elements.
    show.sparks.resize(sparkCount);
    // Odd indices are sparks and even ones shards, while every third is larger: 0 is a shard of
    // 170, 1 a spark of 120, 3 a spark of 170.
    for (int index = 0; index < sparkCount; ++index)
        layers.push_back(kit::Picture(index % 3 == 0 ? 170 : 120, Art(index % 2 ? "spark" : "shard"))
                             .Pinned(anchor::center)
                             .Hidden()
                             .Into(show.sparks[size_t(index)]));
    return kit::Layers(std::move(layers)).Size(stageSide).Named("Stage");
}

void BuildHatchedEgg(GameObject& root) {
    auto& panel = root.Add<HatchedEggData>();
    auto& show = root.Add<EggShow>();
    panel.anim = show;
    kit::DarkPage(root,
                  {
                      kit::Title("key.openEgg.title").OnDark().Named("Title"),
                      Stage(panel, show).Grow(),
                      kit::Body().OnDark().Bold().Named("Progress").Into(panel.textProgress),
                      kit::Body().OnDark().Lines(3).Named("Description").Into(panel.textDescription),
                      kit::Row({kit::Picture(72, "UI/Sprites/Items/icons/GOLDEN_EGG_BETTER_CHANCE"),
                                kit::Body().Bold().Inked(kit::gold).Named("GoldenCount").Into(panel.goldenRewardCount)})
                          .Spacing(kit::step)
                          .Named("GoldenReward")
                          .Hidden()
                          .Into(panel.goldenRewardIcon),
                      kit::Spacer(),
                      kit::PrimaryButton()
                          .Named("OpenEgg")
                          .OnClick(Bind(&panel, &HatchedEggData::OpenEggOrChooseCreature))
                          .Into(panel.openButton)
                          .Into(panel.openButtonText),
                      kit::Space(kit::margin),
                  });
    // Built under the root after the page and not as one of its rows, so it can fill the whole
    // root.
    kit::Node("Flash").Backed(colors::white, 0).With<GroupAlpha>().Filling().Hidden().Into(show.flash).BuildUnder(root);
}

} // namespace

void RegisterHatchedViews() {
    // Has to run before the first ShowHatchedEgg, which asks for its panel through this same
    // entry.
    Prefabs::ui.hatchedEgg.Register(BuildHatchedEgg);
}

} // namespace KorvelithGo
