// The terms of use: links to the agreements, accepted once an installation.
#pragma once

#include "engine/core/Template.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class EulaDialog final : public DialogBehaviour {
public:
    /// The last one made.
    static inline Ref<EulaDialog> i;

    /// Unless it is only for viewing, nothing opens once the terms have been accepted.
    static void ShowDialog(bool viewOnly);
    /// On this installation.
    static bool Accepted();
    void Accept();
    void Close() { SetActive(false); }

    Ref<GameObject> title, container, acceptButton, closeButton;
    Template agreementTemplate;

private:
    void Initialize();
    void HideAcceptButton();
};

} // namespace KorvelithGo
