// Small read-outs. Take the Text or the filling Box of each with `Into`.
#pragma once

#include "shell/kit/Node.h"

namespace KorvelithGo::kit {

/// A picture and a number beside it.
Node Amount(std::string picturePath);
/// An amount of coins.
Node Price();
/// A price on a pill of its own.
Node PriceTag();
/// A count or a short word on a coloured pill.
Node Badge(Color color = deepDanger, std::string key = {});
/// The mark of something new, on its parent's top right corner.
Node Dot();

/// Both start empty; `fill` receives the box whose fill amount is the value.
Node Bar(Ref<Box>& fill, Color color = action, float height = 30);
Node Bar(Color color = action, float height = 30);
Node Ring(Ref<Box>& fill, float size, Color color = action);
/// Turns for as long as it is shown.
Node Spinner(float size = 96, Color color = action);

} // namespace KorvelithGo::kit
