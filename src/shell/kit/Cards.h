// The larger pieces that panels are made of.
#pragma once

#include "shell/kit/Node.h"

namespace KorvelithGo::kit {

/// A white column.
Node Card(Nodes children);
/// A sunken column, for secondary facts.
Node Well(Nodes children);
/// A card with something at the start, texts that take the middle, and whatever follows them.
Node ListRow(Node leading, Nodes texts, Nodes trailing = {});
/// A caption on the left and its control or value on the right.
Node SettingRow(std::string key, Node control);
/// A page's title, with a line under it if there is one.
Node Header(Node title, Nodes below = {});
/// Says why a list is empty.
Node EmptyState(std::string glyph, std::string key = {});
/// A dark speech bubble whose tip points down.
Node Bubble(Nodes children);
/// A dark pill that can be read over the world.
Node HudPill(Nodes children);

} // namespace KorvelithGo::kit
