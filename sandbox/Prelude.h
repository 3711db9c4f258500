// The sandbox speaks the client's protocol, under the same names.
#pragma once

#include "protocol/Forward.h"

namespace sandbox {
using namespace KorvelithGo;
}
