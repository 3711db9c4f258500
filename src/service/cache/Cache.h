// The three lists that are read from the server once and then kept in step by hand.
#pragma once

#include "service/cache/BagCache.h"
#include "service/cache/CreadexCache.h"
#include "service/cache/UserCreaturesCache.h"

namespace KorvelithGo::Cache {

BagCache& Bag();
CreadexCache& Creadex();
UserCreaturesCache& UserCreatures();

void InitLoad();

} // namespace KorvelithGo::Cache
