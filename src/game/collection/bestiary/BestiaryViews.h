// The views of the bestiary: its grid and the page of one species.
#pragma once

namespace KorvelithGo {

void RegisterBestiaryViews();

} // namespace KorvelithGo
