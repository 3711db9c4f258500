#include "game/world/player/WorldPlayer.h"

#include "engine/render/Model.h"
#include "game/world/avatar/AvatarPlayerSetup.h"
#include "game/world/notices/NotificationsController.h"
#include "game/world/player/PlayerViews.h"
#include "shell/creatures/Creatures.h"

namespace KorvelithGo {
namespace {

/// The figures are built from their models wherever they are asked for.
void RegisterFigures() {
    for (const GameObjectAsset figure : {Creatures::mageMale, Creatures::mageFemale, Creatures::assasinMale,
                                         Creatures::assasinFemale, Creatures::assasinBlue, Creatures::assasinRed}) {
        const std::string path(figure.path);
        figure.Register([path](GameObject& root) {
            if (const ModelPtr model = Model::Load(path)) model->BuildInto(root);
        });
    }
}

} // namespace

void RegisterWorldPlayer() {
    RegisterFigures();
    RegisterNotices();
    RegisterAvatarScreen();
    RegisterPlayerViews();
    RegisterPlayerUpdates();
}

} // namespace KorvelithGo
