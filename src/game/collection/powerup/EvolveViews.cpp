/*
 * Lays out the evolution's stage and connects its parts to the EvolveStage component. The node
 * tree is declared first; the callback given to With then looks parts up by name, adds the
 * particles and fills the component's fields, which EvolveStage::Play uses without null checks.
 */
#include "game/collection/powerup/EvolveViews.h"

#include "game/collection/powerup/EvolveStage.h"
#include "game/collection/powerup/PowerUpEffects.h"
#include "shell/kit/Kit.h"

namespace KorvelithGo {

kit::Node EvolveStageNode(Ref<EvolveStage>& field) {
    return kit::Area({
                         kit::Node("Night").Backed(kit::night, 0).Filling(),
                         kit::Glow(1500, kit::dungeon.WithAlpha(0.8f)).Named("Halo").Pinned(anchor::center, {0, 120}),
                         kit::Glow(1200, kit::gold).Named("Glow").Pinned(anchor::center, {0, 120}).Hidden(),
                         kit::ModelView(2.2f).Named("Podium").Filling(),
                         kit::Title().OnDark().Lines(2).Named("Caption").Docked(anchor::bottom, kit::margin,
                                                                                3 * kit::footerHeight / 4),
                         kit::Node("Flash").Backed(kit::card, 0).Filling(),
                     })
        .Filling()
        .Blocking()
        .Hidden()
        .Named("EvolveStage")
        .With<EvolveStage>([](EvolveStage& show) {
            // These lookups include inactive objects because the stage and its glow are built
            // hidden. The results are dereferenced at once, so a node renamed above must be
            // renamed here too.
            GameObject& root = show.Object();
            show.monsterContainer = root.FindInChildren<kit::ModelStage>(Search::IncludeInactive)->container;
            show.glow = root.Find("Glow", Search::IncludeInactive);
            show.caption = root.Find("Caption", Search::IncludeInactive)->Get<Text>();
            show.flash = root.Find("Flash", Search::IncludeInactive)->Get<Box>();
            // The effects hang beside the creature's container, not inside it, so the throbbing
            // scale that Play sets on the container doesn't stretch them.
            GameObject& fx = show.monsterContainer->Parent()->AddChild("EvolveFx", BuildEvolveFx);
            fx.Pose().SetLocalPosition({0, 0.6f, 0});
            show.evolveFx = fx;
        })
        .Into(field);
}

} // namespace KorvelithGo
