/*
 * Builds the look of one buff indicator and the columns that hold them. Each column's controller
 * receives the shared indicator template and the column's own object as its container. BuildBuff
 * stores the views it makes in the BuffTemplate component, through which an indicator's icon,
 * timer, overlays and tooltip can be reached later. RegisterBuffViews puts three of the columns
 * behind prefabs.
 */
#include "game/collection/buffs/BuffViews.h"

#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/collection/buffs/BuffController.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"
#include "shell/widgets/Tooltip.h"

namespace KorvelithGo {
namespace {

constexpr float side = 132;

// Both overlays start hidden and fill the same disc above the icon, so their order in the layers
// matters: the later one is drawn over the earlier. The component is added first because every
// Into below writes to one of its fields.
void BuildBuff(GameObject& root) {
    auto& buff = root.Add<BuffTemplate>();
    kit::Column(
        {
            kit::Layers({
                            kit::Picture(side - 2 * kit::step).Named("Icon").Pinned(anchor::center).Into(buff.icon),
                            kit::Node("Frozen")
                                .Backed(kit::night.WithAlpha(0.55f), side / 2)
                                .Filling()
                                .Holding({kit::Glyph("timer-sand", 56).OnDark()})
                                .Hidden()
                                .Into(buff.freezeOverlay),
                            kit::Node("Disabled")
                                .Backed(kit::paper.WithAlpha(0.7f), side / 2)
                                .Filling()
                                .Holding({kit::Glyph("eye-off", 56).Inked(kit::softInk)})
                                .Hidden()
                                .Into(buff.DisabledOverlay),
                        })
                .Size(side)
                .Backed(kit::card.WithAlpha(0.92f), side / 2)
                .Raised()
                .Into(buff.background),
            kit::Caption().Bold().Outlined().FontSize(32).Named("Timer").Into(buff.timer),
        })
        .Spacing(kit::step / 2)
        .Pressable()
        .Into(buff.button)
        .Holding({kit::TooltipBubble().Into(buff.tooltip)})
        .BuildOn(root);
}

const Template& BuffTemplateOnce() {
    // Made on the first call and then shared by the columns of every controller kind.
    static const Template made("Buff", BuildBuff);
    return made;
}

} // namespace

template <class Controller>
kit::Node BuffColumn() {
    return kit::Column().Spacing(kit::gap).Named("Buffs").With<Controller>([](Controller& controller) {
        controller.buffTemplate = BuffTemplateOnce();
        controller.container = controller.Object();
    });
}

// The template's body stands in this source file, so a controller kind used from elsewhere must be
// instantiated here, or the program fails to link.
template kit::Node BuffColumn<BuffController>();
template kit::Node BuffColumn<BuffControllerInAccount>();
template kit::Node BuffColumn<BuffControllerInCreature>();
template kit::Node BuffColumn<BuffControllerInWizard>();

// The creature column gets no prefab here; a view places it by calling BuffColumn.
void RegisterBuffViews() {
    Prefabs::ui.worldBuffs.Register([](GameObject& root) { BuffColumn<BuffController>().BuildOn(root); });
    Prefabs::ui.accountBuffs.Register([](GameObject& root) { BuffColumn<BuffControllerInAccount>().BuildOn(root); });
    Prefabs::ui.wizardBuffs.Register([](GameObject& root) { BuffColumn<BuffControllerInWizard>().BuildOn(root); });
}

} // namespace KorvelithGo
