// The engine's core, under the names that the game writes it with.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace KorvelithGo {
using namespace engine;
}
