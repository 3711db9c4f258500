/*
 * Shows one rating as two pages and keeps their rows between openings. OpenPanel fills both pages
 * from the kept rows, sends both requests and fades the dialog in. Each reply goes through
 * Populate, which replaces the kept rows and refills its page. A page rebuilds its list from the
 * template, works out where the player's row lies and scrolls there, either after a delay or once
 * it becomes visible. The page index is shared with GameContext, read on opening and written back
 * on hiding.
 */
#include "game/ratings/RatingController.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ratings/RatingRules.h"
#include "game/ratings/RatingSelectionController.h"
#include "protocol/messages/FCollectorRating.h"
#include "protocol/messages/FContestRating.h"
#include "protocol/messages/FUserInfo.h"
#include "protocol/messages/FWizardBattleRating.h"
#include "service/Services.h"
#include "shell/GameContext.h"
#include "shell/GameObjectEx.h"
#include "shell/dialogs/FadeNotification.h"
#include "shell/tabs/TabNavigator.h"
#include "state/UserProfile.h"
#include "util/SmartCoroutine.h"

namespace KorvelithGo {

// A row
// ----------------------------------------------------------------------------------------------------------------

void RatingItem::FillData(const RatingRow& row, bool own) {
    const bool separatorRow = row.IsSeparator();
    nickname->SetText(row.nickName);
    separator->SetActive(separatorRow);
    // A place of 0 or less is treated as unranked: the row stays but its number is hidden.
    place->Object().SetActive(!separatorRow && row.place > 0);
    place->SetText(fmt::format("{}", row.place));
    nickname->Object().SetActive(!separatorRow);
    firstColumn->SetActive(!separatorRow && !row.first.empty());
    secondColumn->SetActive(!separatorRow && !row.second.empty());
    first->SetText(row.first);
    second->SetText(row.second);
    const RatingRules::ScoreParts score = RatingRules::SplitScore(row.score);
    scoreInteger->Object().SetActive(!separatorRow);
    scoreAfterDot->Object().SetActive(!separatorRow);
    scoreInteger->SetText(score.integer);
    scoreAfterDot->SetText(score.afterDot);
    ownRecordBg->SetActive(own);
    for (Text* text : {&*nickname, &*place, &*first, &*second, &*scoreInteger, &*scoreAfterDot})
        text->SetColor(own ? ownRecordColor : otherRecordColor);
    // The icons keep the template's colour on other rows. There is no branch to restore it, which
    // works because FillData of the page makes a new row each time; a reused row would need one.
    if (own)
        for (Text* icon : {&*firstIcon, &*secondIcon})
            icon->SetColor(ownRecordColor);
}

// A page
// ---------------------------------------------------------------------------------------------------------------

void RatingPanel::FillData(const std::optional<std::vector<RatingRow>>& rows) {
    // New rows make a scroll still waiting for the page to show obsolete; the flag is set again
    // below if these rows need it.
    scrollWhenShown = false;
    if (!rows) {
        loadingDataText->SetActive(true);
        noTopRecordsText->SetActive(false);
        topList->SetActive(false);
        return;
    }
    loadingDataText->SetActive(false);
    noTopRecordsText->SetActive(rows->empty());
    topList->SetActive(!rows->empty());
    // Each fill adds a full set of rows, so the previous set has to go first or a refill would
    // list everybody twice.
    GameObjectEx::ClearChildren(*topList);
    // The own row is recognised by nickname alone, so the user's profile must be loaded before
    // rows are filled in.
    const std::string& me = UserProfile::userInfo->nickname;
    std::vector<std::string> names;
    for (const RatingRow& row : *rows) {
        GameObject& made = topRecordTmpl.Instantiate(topList.Get());
        made.SetActive(true);
        made.Get<RatingItem>().FillData(row, row.nickName == me);
        names.push_back(row.nickName);
    }
    // With no rows there is nothing to scroll to, and the division below would be by zero.
    if (rows->empty()) return;
    // The share of the list that lies above the own row: index 25 of 100 rows gives 0.25.
    initialScrollPosition = float(RatingRules::OwnRowIndex(names, me)) / float(rows->size());
    // With a positive delay ScheduleScroll skips a hidden page, so this flag hands the scroll over
    // to OnEnable.
    scrollWhenShown = !Object().IsActive();
    ScheduleScroll();
}

// The exchange clears the flag as it reads it, so one fill scrolls on the first showing only and
// later showings leave the list where it was.
void RatingPanel::OnEnable() {
    // A frame later at the soonest, once the rows that are shown with it have their places.
    if (std::exchange(scrollWhenShown, false))
        SmartCoroutine::DelayedExecute(this, Bind(this, &RatingPanel::scrollToOwnRecord), scrollDelay);
}

// A delay of 0 or less scrolls at once, even on a hidden page; otherwise only an active page
// starts the wait.
void RatingPanel::ScheduleScroll() {
    if (scrollDelay <= 0)
        scrollToOwnRecord();
    else if (Object().IsActive())
        SmartCoroutine::DelayedExecute(this, Bind(this, &RatingPanel::scrollToOwnRecord), scrollDelay);
}

void RatingPanel::scrollToOwnRecord() {
    if (!topList) return;
    // The vertical position runs from 1 at the top to 0 at the bottom, hence the subtraction: 0.25
    // becomes 0.75. The horizontal position is passed back unchanged.
    if (auto* scroll = topList->FindInParents<ScrollView>(Search::IncludeInactive))
        scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, 1 - initialScrollPosition});
}

// The dialog
// -----------------------------------------------------------------------------------------------------------

void RatingController::OpenPanel() {
    GameContext::i->defaultRatingType.SetValue(int(_kind.type));
    // Kept rows go in before the requests are sent, so that they cannot overwrite a fresh reply.
    // On the first opening they are still unset, which puts the page in its loading state.
    if (RatingPanel* global = GetGlobalRatingPanel()) global->FillData(_globalRating);
    if (RatingPanel* regional = GetRegionalRatingPanel()) regional->FillData(_regionalRating);
    _kind.global(*this, Bind(this, &RatingController::PopulateGlobalRatingData));
    _kind.regional(*this, Bind(this, &RatingController::PopulateRegionalRatingData));
    ShowWithFadeEffect(Bind(this, [this] { tabNavigator->ShowPage(((*GameContext::i).*_kind.page).Value()); }));
}

void RatingController::Populate(int page, Rows& kept, std::vector<RatingRow> rows) {
    // The rows are stored before the page is looked up, so they are there for the next opening
    // even when no page is found.
    kept = std::move(rows);
    RatingPanel* panel = page == 0 ? GetGlobalRatingPanel() : GetRegionalRatingPanel();
    if (!panel) return;
    panel->FillData(kept);
    // This scroll is immediate and comes on top of the one FillData has scheduled.
    if (_kind.scrollAgain) panel->scrollToOwnRecord();
}

void RatingController::PopulateGlobalRatingData(std::vector<RatingRow> rows) {
    Populate(0, _globalRating, std::move(rows));
}

void RatingController::PopulateRegionalRatingData(std::vector<RatingRow> rows) {
    Populate(1, _regionalRating, std::move(rows));
}

RatingPanel* RatingController::GetGlobalRatingPanel() const {
    GameObject* page = tabNavigator ? tabNavigator->getTabContent(0) : nullptr;
    // The page that is not selected may be inactive, yet it is filled too, so the search has to
    // include inactive objects. The result can be null, and callers check for that.
    return page ? page->FindInChildren<RatingPanel>(Search::IncludeInactive) : nullptr;
}

RatingPanel* RatingController::GetRegionalRatingPanel() const {
    GameObject* page = tabNavigator ? tabNavigator->getTabContent(1) : nullptr;
    return page ? page->FindInChildren<RatingPanel>(Search::IncludeInactive) : nullptr;
}

void RatingController::ShowRatingsMenu() {
    GameContext::i->RatingSelectionPanel().OpenPanel(Object());
}

void RatingController::OnHide() {
    // Stores the index that OpenPanel's callback reads at the next opening; the member pointer
    // picks the setting belonging to this rating.
    if (tabNavigator) ((*GameContext::i).*_kind.page).SetValue(tabNavigator->GetPageIndex());
}

// The three ratings
// ----------------------------------------------------------------------------------------------------

namespace {

/// A page request whose reply becomes rows.
template <auto method, class Reply, auto... extra>
void Ask(Component& owner, Callback<void(std::vector<RatingRow>)> onRows) {
    (Services::player.*method)()
        .OnSuccess(
            Bind(&owner,
                 [onRows](Ptr<Reply> reply) { onRows(reply ? RowsOf(*reply, extra...) : std::vector<RatingRow>{}); }))
        .OnFail(FadeNotification::ShowError);
}

} // namespace

// A null reply turns into an empty list, which shows the text for no records. A failed request
// never calls back with rows, so the kept ones stay.
CollectorRatingController::CollectorRatingController()
    : RatingController({
          .type = RatingType::Collector,
          .page = &GameContext::defaultCollectorRatingSubtype,
          .global = Ask<&Gen::PlayerService::GetCollectorGlobalRatingTop, FCollectorRating>,
          .regional = Ask<&Gen::PlayerService::GetCollectorRegionalRatingTop, FCollectorRating>,
      }) {}

WizardRatingController::WizardRatingController()
    : RatingController({
          .type = RatingType::Wizard,
          .page = &GameContext::defaultWizardRatingSubtype,
          .global = Ask<&Gen::PlayerService::GetWizardGlobalRatingTop, FWizardBattleRating>,
          .regional = Ask<&Gen::PlayerService::GetWizardRegionalRatingTop, FWizardBattleRating>,
          .scrollAgain = true,
      }) {}

// The last template argument is passed on to RowsOf as awardColumns: the global page shows awards,
// the regional one the number of contests.
ContestRatingController::ContestRatingController()
    : RatingController({
          .type = RatingType::Contest,
          .page = &GameContext::defaultContestRatingSubtype,
          .global = Ask<&Gen::PlayerService::GetContestGlobalRatingTop, FContestRating, true>,
          .regional = Ask<&Gen::PlayerService::GetContestRegionalRatingTop, FContestRating, false>,
      }) {}

} // namespace KorvelithGo
