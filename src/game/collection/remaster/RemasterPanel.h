// A library's remaster of one creature: a new main skill, a new charged skill or, with the artifact that allows it,
// the other specialization. The server draws the result; one dialog serves one remaster.
#pragma once

#include "engine/Forward.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"

namespace KorvelithGo {

class RemasterPanel final : public DialogBehaviour {
public:
    using DialogBehaviour::Show;

    /// What a library offers: the storage as a chooser of any creature, and the dialog over it for the one chosen.
    /// `onClose` runs when the dialog closes, after a remaster or not.
    static void ChooseCreature(Action onClose);

    void Show(Ptr<FUserCreature> creature, Action onPanelClose);
    void SelectSpecialization();
    void SelectMainSkill();
    void SelectChargedSkill();
    void UpdateSkills(const FUserCreature& creature);
    void OnSuccess(Ptr<FUserCreature> update);
    void setEnabledAllButtons(bool enabled);
    void setVisibleAllButtons(bool visible);
    void Close();

    bool IsDone() const { return _done; }

    Ref<Text> creatureName;
    Ref<GameObject> CreatureModelPos;
    Ref<Button> selectMainBtn, selectChargedBtn, selectSpecBtn;
    Ref<GameObject> selectedMain, selectedCharged, selectedSpec;
    Ref<Image> specIcon;
    Ref<Text> specLabel, mainSkillName, mainSkillDps, mainSkillEps, chargedSkillName, chargedSkillDps;
    Ref<GameObject> twoCharges, threeCharges;
    Ref<GameObject> closeButton, confirmButton;
    /// Plays once when started.
    Ref<GameObject> effectAnim;
    std::vector<Ref<GameObject>> changeSpecializationObjects;

protected:
    void OnHide() override;

private:
    enum class Choice { Specialization, MainSkill, ChargedSkill };
    void Confirm(std::string text, Choice choice);
    void Send(Choice choice);
    void OnAnswer(const Ptr<FUserCreature>& update);

    Ptr<FUserCreature> _creature;
    Action _onPanelClose;
    bool _done = false;
};

} // namespace KorvelithGo
