// The figures that an avatar can have.
#pragma once

namespace KorvelithGo {

enum class AvatarAppearType { Undef = -1, MageMale, MageFemale, AssasinMale, AssasinFemale };

} // namespace KorvelithGo
