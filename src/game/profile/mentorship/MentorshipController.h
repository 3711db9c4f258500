// The mentorship dialog: the page of the player's own mentor, the page of the player's students, and the page that
// shares the player's own code. Every reply replaces what it shows.
#pragma once

#include "engine/core/Template.h"
#include "protocol/Forward.h"
#include "shell/dialogs/DialogBehaviour.h"
#include "shell/tabs/TabPanel.h"

namespace KorvelithGo {

class MentorPanel final : public TabPanel {
public:
    void FillData(const FMentorshipInfo& info);

    Ref<Text> title, description, hint;
    Ref<InputField> inputField;
    Ref<GameObject> inputRow;
    Ref<Text> error;
};

class StudentItem final : public Component {
public:
    void FillData(const Ptr<FStudent>& student);
    void RemoveStudent();

    Ref<Text> nickname, level;
    Ref<Box> allianceImage;

private:
    Ptr<FStudent> _student;
};

class StudentsPanel final : public TabPanel {
public:
    void FillData(const FMentorshipInfo& info);

    Template studentTmpl;
    Ref<GameObject> studentsList;
    Ref<Text> reachLvlMessage;
    Ref<GameObject> noStudentsText;
    Ref<GameObject> actions;
};

class ShareCodePanel final : public DialogBehaviour {
public:
    static constexpr std::string_view resource = "UI/ShareCodePanel";
    static ShareCodePanel& Get();
    void FillData(const FMentorshipInfo& info);

    Ref<Text> code;
};

class MentorshipController final : public DialogBehaviour {
public:
    /// Once the server has answered; asked from a screen, only while that screen is still shown.
    void OpenPanel(Component* asker = nullptr);
    void PopulateData(Ptr<FMentorshipInfo> info);
    void SubmitMentorCode();
    void ShareMentorCode();
    void ShowShareMentorCodePanel();
    void RegenerateMentorCode();
    void KickStudent(const std::string& studentId);

    Ref<TabNavigator> tabNavigator;

protected:
    bool DeactivateWorld() const override { return true; }
    void OnShow() override;

private:
    void OnCodeRefused(Ptr<FServiceError> error);

    Ptr<FMentorshipInfo> _mentorshipInfo;
};

} // namespace KorvelithGo
