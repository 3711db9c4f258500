// Elements that arrange others.
#pragma once

#include "shell/kit/Node.h"

namespace KorvelithGo::kit {

/// Top to bottom, each child as wide as the column.
Node Column(Nodes children = {});
/// Left to right, centred both ways.
Node Row(Nodes children = {});
/// A row whose children are all as wide and as high as one another.
Node EqualRow(Nodes children = {});
/// On top of one another, each filling it unless it is aligned or has a size.
Node Layers(Nodes children = {});
/// No layout at all: for children that are pinned, or that a controller moves.
Node Area(Nodes children = {});
Node Cells(int columns, float cellHeight, Nodes children = {});

/// Scrolls `content` up and down when it has less room than that prefers. It grows.
Node Scroll(Node content);
Node SidewaysScroll(Node content);
/// Content for a Scroll that has objects only for the rows in view; take its RecyclingGrid with `Into`.
Node RecycledCells(int columns, float cellHeight, Template cell);

/// Takes up the spare room.
Node Spacer();
Node Space(float length);
Node Divider();

} // namespace KorvelithGo::kit
