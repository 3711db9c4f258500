/*
 * Loads the mentorship state from the server and spreads it over the mentor page, the students
 * page and the separate panel with the player's code. Choosing a mentor, renewing the code and
 * removing a student all end in PopulateData, which redraws everything from the reply, so no page
 * patches its own state. The last reply is kept for sharing the code.
 */
#include "game/profile/mentorship/MentorshipController.h"

#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "phone/Sharing.h"
#include "protocol/messages/FConfig.h"
#include "protocol/messages/FMentorshipInfo.h"
#include "protocol/messages/FServiceError.h"
#include "protocol/messages/FStudent.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/tabs/TabNavigator.h"
#include "state/LocalizationManager.h"
#include "state/UserProfile.h"
#include "util/Log.h"

namespace KorvelithGo {
namespace {

void ShowError(Ptr<FServiceError> error) {
    FadeNotification::ShowError(error);
}

// Searches inactive objects too, since the page of an unselected tab must be filled as well. The
// result can be null, and callers check it.
template <class Page>
Page* FindPage(TabNavigator& navigator) {
    return navigator.Object().FindInChildren<Page>(Search::IncludeInactive);
}

} // namespace

// Runs again after each reply, so it first returns to the plain layout of title and description,
// and clears the message of an earlier refused code. The order of the tests matters: a present
// mentor comes before everything, and a player who may choose again sees the choice even if a
// former mentor removed them.
void MentorPanel::FillData(const FMentorshipInfo& info) {
    title->Object().SetActive(true);
    description->Object().SetActive(true);
    hint->Object().SetActive(false);
    inputRow->SetActive(false);
    error->SetText("");
    if (info.hasParentMentor) {
        title->SetText(Localized("key.mentorship.mentor.haveMentor.title"));
        description->SetText(Localized("key.mentorship.mentor.haveMentor.message", info.parentMentorNickname));
    } else if (info.canChooseMentor) {
        // The server's configuration can switch choosing off for everyone; the code field then
        // stays hidden and a text explains it.
        if (UserProfile::config->mentorChooseEnabled) {
            title->SetText(Localized("key.mentorship.mentor.noMentorYet"));
            hint->SetText(Localized("key.mentorship.mentor.noMentorYet.hint"));
            description->Object().SetActive(false);
            hint->Object().SetActive(true);
            inputRow->SetActive(true);
        } else {
            title->SetText(Localized("key.mentorship.mentor.mentorChooseDisabled.title"));
            description->SetText(Localized("key.mentorship.mentor.mentorChooseDisabled.text"));
        }
    } else if (info.wasKickedByParentMentor) {
        title->SetText(Localized("key.mentorship.mentor.kickedByMentor.title"));
        description->SetText(Localized("key.mentorship.mentor.kickedByMentor.message"));
    } else {
        title->SetText(Localized("key.mentorship.mentor.noMentorAndCanNotChoose.title"));
        description->SetText(Localized("key.mentorship.mentor.noMentorAndCanNotChoose.message"));
    }
}

void StudentItem::FillData(const Ptr<FStudent>& student) {
    _student = student;
    nickname->SetText(student->nickname);
    level->SetText(std::to_string(student->level));
    const bool allied = student->allianceType.has_value();
    // Without an alliance the disc is grey at about half opacity (128 / 255). The test for a
    // missing alliance comes first because the optional may not be dereferenced when empty; any
    // alliance other than BLUE gets the red.
    const Color ground = !allied                                        ? Color::Hex(0x9A9CAE)
                         : *student->allianceType == AllianceType::BLUE ? Color::Hex(0x3B9BEF)
                                                                        : Color::Hex(0xE5484D);
    allianceImage->SetColor(ground.WithAlpha(allied ? 1.0f : 128.0f / 255));
}

// The row passes the request up to the dialog that contains it, which asks for confirmation and
// handles the reply. FillData must have run before, as the id comes from the stored student.
void StudentItem::RemoveStudent() {
    if (auto* dialog = Object().FindInParents<MentorshipController>()) dialog->KickStudent(_student->userId);
}

void StudentsPanel::FillData(const FMentorshipInfo& info) {
    noStudentsText->SetActive(info.canBeMentor && info.students.empty());
    studentsList->SetActive(info.canBeMentor);
    actions->SetActive(info.canBeMentor);
    reachLvlMessage->Object().SetActive(!info.canBeMentor);
    reachLvlMessage->SetText(Localized("key.mentorship.students.reachLevel", info.levelRequiredToBeMentor));
    // Rows from an earlier reply may remain, but their list has just been hidden. They are cleared
    // the next time the player can be a mentor.
    if (!info.canBeMentor) return;
    GameObjectEx::ClearChildren(*studentsList);
    for (const Ptr<FStudent>& student : info.students) {
        GameObject& row = studentTmpl.Instantiate(&*studentsList);
        row.SetActive(true);
        row.Get<StudentItem>().FillData(student);
    }
}

// Finds the panel by the same resource path under which its builder is registered, so the two must
// stay equal.
ShareCodePanel& ShareCodePanel::Get() {
    return GameContext::i->GetPanel<ShareCodePanel>(GameObjectAsset{resource});
}

void ShareCodePanel::FillData(const FMentorshipInfo& info) {
    code->SetText(info.ownMentorCode);
}

void MentorshipController::OpenPanel(Component* asker) {
    Services::player.GetMentorshipInfo()
        .OnSuccess(Bind(this,
                        [this, asked = asker != nullptr, asker = Ref(asker)](Ptr<FMentorshipInfo> info) {
                            // A null Ref alone cannot tell "no asker was given" from "the asker is
                            // gone", so that is recorded separately when the request is made.
                            // Without an asker the dialog opens whenever the reply comes; with
                            // one, it opens only if that screen still exists and is active.
                            if (asked && (!asker || !asker->IsActive())) return;
                            PopulateData(info);
                            // The pages are filled before the fade begins. The page numbers follow
                            // the tab order set in BuildMentorship: 0 is the mentor, 1 the
                            // students.
                            ShowWithFadeEffect(
                                Bind(this, [this, info] { tabNavigator->ShowPage(info->canBeMentor ? 1 : 0); }));
                        }))
        .OnFail(ShowError);
}

// The code panel is refilled even when it is not showing, so one left open during a renewal
// changes to the new code.
void MentorshipController::PopulateData(Ptr<FMentorshipInfo> info) {
    if (auto* mentor = FindPage<MentorPanel>(*tabNavigator)) mentor->FillData(*info);
    if (auto* students = FindPage<StudentsPanel>(*tabNavigator)) students->FillData(*info);
    ShareCodePanel::Get().FillData(*info);
    _mentorshipInfo = info;
}

// Returns the pages to their top, since the dialog may have been left scrolled; a tab without
// content is skipped.
void MentorshipController::OnShow() {
    for (int page = 0; page < int(tabNavigator->Tabs.size()); ++page)
        if (GameObject* content = tabNavigator->getTabContent(page)) GameObjectEx::ScrollToTop(*content);
}

void MentorshipController::SubmitMentorCode() {
    auto* mentor = FindPage<MentorPanel>(*tabNavigator);
    if (!mentor) return;
    Services::player.ChooseMentor(mentor->inputField->GetText())
        .OnSuccess(Bind(this, &MentorshipController::PopulateData))
        .OnFail(Bind(this, &MentorshipController::OnCodeRefused));
}

void MentorshipController::OnCodeRefused(Ptr<FServiceError> error) {
    // In place, on the page, and not as a passing notice.
    if (auto* mentor = FindPage<MentorPanel>(*tabNavigator)) mentor->error->SetText(error->GetLocalizedMessage());
}

void MentorshipController::ShareMentorCode() {
    // The code is known only after the first reply; until then sharing does nothing.
    if (!_mentorshipInfo) return;
    const std::string text = Localized("key.mentorship.sharecode.messageToShare", _mentorshipInfo->ownMentorCode);
    Log::d(text);
    phone::Get<phone::Sharing>().Share(text);
}

void MentorshipController::ShowShareMentorCodePanel() {
    ShareCodePanel::Get().Show();
}

void MentorshipController::RegenerateMentorCode() {
    // The request sits in the dialog's callback, so nothing is sent by merely pressing the button.
    ModalDialog::Show(Localized("key.mentorship.sharecode.regenerateConfirmationText"), Bind(this, [this] {
                          Services::player.RegenerateMentorCode()
                              .OnSuccess(Bind(this, &MentorshipController::PopulateData))
                              .OnFail(ShowError);
                      }));
}

void MentorshipController::KickStudent(const std::string& studentId) {
    // The id is captured by value: the reference passed in belongs to the student row's record,
    // which a reply may replace while the question is still open.
    ModalDialog::Show(Localized("key.mentorship.students.kickStudentConfirmationText"), Bind(this, [this, studentId] {
                          Services::player.KickStudent(studentId)
                              .OnSuccess(Bind(this, &MentorshipController::PopulateData))
                              .OnFail(ShowError);
                      }));
}

} // namespace KorvelithGo
