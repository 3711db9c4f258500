// The views of the artifacts: the bag's page of worn artifacts, their details and the notice of a gained one.
#pragma once

#include "shell/kit/Node.h"

namespace KorvelithGo {

class DollPanel;

void RegisterArtifactViews();
/// The bag's artifacts page.
kit::Node DollPage(Ref<DollPanel>& into);

} // namespace KorvelithGo
