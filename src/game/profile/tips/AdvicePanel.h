// The tips page: the server's tips in the player's language, newest first, the top one with its two answers.
#pragma once

#include "engine/core/Template.h"
#include "protocol/Forward.h"
#include "shell/tabs/TabPanel.h"

namespace KorvelithGo {

class TipItem final : public Component {
public:
    static constexpr Color TextTransparent{1, 1, 1, 0.5f};
    static constexpr Color LabelColor = Color::Hex(0x303053);
    static constexpr Color TransparentBlack{0, 0, 0, 0.3f};

    void SetData(const std::string& msg, bool showButtons, bool notLast, bool first, bool laterAvailable,
                 Callback<void(Ptr<FTips>)> onUpdate);
    void OnConfirm();
    void OnPostpone();

    Ref<Text> message;
    Ref<GameObject> buttonsRow;
    Ref<GameObject> separator;
    Ref<Button> laterBtn;
    Ref<Text> laterTxt;

private:
    void Mark(bool accepted);

    Callback<void(Ptr<FTips>)> _onUpdate;
};

class AdvicePanel final : public TabPanel {
public:
    void OnEnable() override;
    void HandleUpdate(Ptr<FTips> tips);

    Ref<GameObject> container;
    Template tipTemplate;
    /// What the main menu's badge will read.
    bool hasUnhandledAdvices = false;
};

} // namespace KorvelithGo
