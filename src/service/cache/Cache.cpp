/*
 * Looks each cache up in the current scene at every call, holding none itself, and passes
 * InitLoad() on in the order bag, bestiary, creatures.
 */
#include "service/cache/Cache.h"

#include "engine/core/Scene.h"

namespace KorvelithGo::Cache {

BagCache& Bag() {
    return Scene::Current().Service<BagCache>();
}

CreadexCache& Creadex() {
    return Scene::Current().Service<CreadexCache>();
}

UserCreaturesCache& UserCreatures() {
    return Scene::Current().Service<UserCreaturesCache>();
}

void InitLoad() {
    Bag().InitLoad();
    Creadex().InitLoad();
    UserCreatures().InitLoad();
}

} // namespace KorvelithGo::Cache
