// Texts and pictures. A text given a localization key follows the language; one without is for a controller to fill.
#pragma once

#include "shell/kit/Node.h"

namespace KorvelithGo::kit {

/// One big word or number.
Node Hero(std::string key = {});
Node Title(std::string key = {});
Node Heading(std::string key = {});
Node Body(std::string key = {});
/// Small and soft.
Node Caption(std::string key = {});

/// A glyph of the icon font, by its name there.
Node Glyph(std::string name, float size = 60);
/// A picture that fits a square; `path` is its resource, or empty for a controller to set the texture.
Node Picture(float size, std::string path = {});
/// A picture that covers its parent.
Node Backdrop(std::string path = {});
/// A soft pool of light, to put behind a prize.
Node Glow(float size, Color color = gold);
/// A glyph on a tinted disc: the emblem at the top of a dialog, or at the start of a row.
Node Medallion(std::string glyph, Color color = action, float size = 168);

} // namespace KorvelithGo::kit
