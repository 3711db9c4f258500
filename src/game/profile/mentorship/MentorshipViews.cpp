/*
 * Builds the mentorship dialog with its two tabs, the student rows and the separate panel for the
 * player's code, and connects their buttons to MentorshipController. Widgets that depend on the
 * server's reply start hidden, and the FillData methods reveal them. The tab pages reach the
 * controller through their parents, while the code panel goes through GameContext.
 */
#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/profile/ProfileViews.h"
#include "game/profile/mentorship/MentorshipController.h"
#include "shell/GameContext.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"
#include "shell/tabs/TabViews.h"

namespace KorvelithGo {
namespace {

// For objects placed under the mentorship dialog only: the result is dereferenced without a check,
// so a page used elsewhere would crash. Inactive parents are included in the search.
MentorshipController& Dialog(GameObject& page) {
    return *page.FindInParents<MentorshipController>(Search::IncludeInactive);
}

// The hint and the row with the code field start hidden, because they belong only to the state in
// which a mentor can be chosen.
void BuildMentorPage(GameObject& root) {
    auto& page = root.Add<MentorPanel>();
    kit::TabContent(
        root,
        {
            kit::Medallion("account-star", kit::gold),
            kit::Title().Into(page.title),
            kit::Body().Into(page.description),
            kit::Body().Into(page.hint).Hidden(),
            kit::Column({
                            kit::Field("key.mentorship.mentor.codeHint").Named("MentorCode").Into(page.inputField),
                            kit::Caption().Inked(kit::danger).Named("CodeError").Into(page.error),
                            kit::PrimaryButton("key.mentorship.mentor.submit").Named("SubmitCode").OnClick([&root] {
                                // The controller is looked up at the click and not during
                                // building, when the page need not yet be attached to the dialog.
                                Dialog(root).SubmitMentorCode();
                            }),
                        })
                .Spacing(kit::step * 2)
                .Into(page.inputRow)
                .Hidden(),
        });
}

void BuildStudent(GameObject& root) {
    auto& item = root.Add<StudentItem>();
    kit::ListRow(kit::Medallion("account", kit::action, 110).OnDark().Edit<Box>([&item](Box& disc) {
        // Keeps the medallion's disc, so that StudentItem::FillData can colour it by alliance.
        item.allianceImage = disc;
    }),
                 {kit::Body().Left().Elided().Into(item.nickname), kit::Caption().Left().Into(item.level)},
                 {kit::GlyphButton("account-remove", 110, kit::Tone::Danger)
                      .Named("RemoveStudent")
                      .OnClick(Bind(&item, &StudentItem::RemoveStudent))})
        .BuildOn(root);
}

// Everything starts hidden, as it depends on the reply whether the player sees the list and the
// share button or the level still to be reached. Binding the share button to actions lets
// StudentsPanel switch it together with the list.
void BuildStudentsPage(GameObject& root) {
    auto& page = root.Add<StudentsPanel>();
    page.studentTmpl = Template("Student", BuildStudent);
    kit::TabContent(
        root,
        {
            kit::Body().Named("ReachLevel").Into(page.reachLvlMessage).Hidden(),
            kit::EmptyState("account-multiple-plus", "key.mentorship.students.none").Into(page.noStudentsText).Hidden(),
            kit::Column().Spacing(kit::step * 2).Into(page.studentsList).Hidden(),
            kit::SecondaryButton("key.mentorship.sharecode.open")
                .Named("ShareCodePage")
                .OnClick([&root] { Dialog(root).ShowShareMentorCodePanel(); })
                .Into(page.actions)
                .Hidden(),
        });
}

void BuildMentorship(GameObject& root) {
    auto& dialog = root.Add<MentorshipController>();
    // The order of the tabs is part of the contract with OpenPanel, which selects them by index;
    // moving one means changing the numbers there.
    dialog.tabNavigator = kit::TabbedPage(root,
                                          {{"key.mentorship.mentor.tab", Template("Mentor", BuildMentorPage)},
                                           {"key.mentorship.students.tab", Template("Students", BuildStudentsPage)}},
                                          Bind(&dialog, &MentorshipController::Hide));
}

// This panel is a dialog of its own and not a child of the mentorship dialog, so a search through
// its parents would not find the controller. The buttons ask GameContext for it, and the code they
// share is the one in the controller's last reply. The back key acts as the Ok button and hides
// this panel.
void BuildShareCode(GameObject& root) {
    auto& panel = root.Add<ShareCodePanel>();
    kit::Dialog(root,
                {
                    kit::Medallion("share-variant"),
                    kit::Heading("key.mentorship.sharecode.title"),
                    kit::Hero().Named("OwnCode").Into(panel.code),
                    kit::PrimaryButton("key.mentorship.sharecode.share").Named("Share").OnClick([] {
                        GameContext::i->MentorshipPanel().ShareMentorCode();
                    }),
                    kit::EqualRow({
                        kit::SecondaryButton("key.mentorship.sharecode.regenerate").Named("Regenerate").OnClick([] {
                            GameContext::i->MentorshipPanel().RegenerateMentorCode();
                        }),
                        kit::SecondaryButton("key.button.ok")
                            .Named("Ok")
                            .OnBackKey()
                            .OnClick(Bind(&panel, &ShareCodePanel::Hide)),
                    }),
                });
}

} // namespace

// The dialog goes into its typed prefab slot, but the code panel is registered by path, because
// ShareCodePanel::Get asks for it by that same constant.
void RegisterMentorshipViews() {
    Prefabs::ui.mentorship.Register(BuildMentorship);
    Template::Register(std::string(ShareCodePanel::resource), BuildShareCode);
}

} // namespace KorvelithGo
