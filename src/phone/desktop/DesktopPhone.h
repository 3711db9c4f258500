// The desktop as an Android phone. By itself it only records what it is asked, and gives the same answers everywhere.
#pragma once

namespace phone {

/// For a run with a player in front of it: links open, sharing fills the clipboard, and the language is the user's.
void ConnectToDesktop();

} // namespace phone
