// The stage of the evolution, laid over the whole creature details screen and hidden until it plays.
#pragma once

#include "shell/kit/Node.h"

namespace KorvelithGo {

class EvolveStage;

kit::Node EvolveStageNode(Ref<EvolveStage>& field);

} // namespace KorvelithGo
