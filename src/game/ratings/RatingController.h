// The rating dialogs: a global and a regional page of one rating, the player's own row highlighted and scrolled to.
// The three ratings are one controller that differs by data; the last replies stay and show at once on the next
// opening while fresh ones load, and the last page shown is kept for each.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "game/ratings/RatingRows.h"
#include "shell/dialogs/DialogBehaviour.h"
#include "shell/tabs/TabPanel.h"
#include "util/SavableValue.h"

#include <functional>

namespace KorvelithGo {

class GameContext;
class TabNavigator;

/// One row of a table.
class RatingItem final : public Component {
public:
    static constexpr Color otherRecordColor = Color::Hex(0x404040);
    static constexpr Color ownRecordColor = Color::Hex(0xFFFFFF);

    void FillData(const RatingRow& row, bool own);

    Ref<Text> nickname, place, first, second, scoreInteger, scoreAfterDot;
    /// Drawn in the table's colours, but on the own row's band in its text colour.
    Ref<Text> firstIcon, secondIcon;
    Ref<GameObject> firstColumn, secondColumn, ownRecordBg, separator;
};

/// One page of a table.
class RatingPanel final : public TabPanel {
public:
    /// Seconds after the fill at which it scrolls to the player's row; 0 is at once.
    float scrollDelay = 0.5f;

    /// None shows the loading state.
    void FillData(const std::optional<std::vector<RatingRow>>& rows);
    void scrollToOwnRecord();
    float InitialScrollPosition() const { return initialScrollPosition; }

    Template topRecordTmpl;
    Ref<GameObject> topList, noTopRecordsText, loadingDataText;

protected:
    void OnEnable() override;

private:
    void ScheduleScroll();

    float initialScrollPosition = 0;
    /// Rows that came while the page was hidden are scrolled to once it shows: a hidden page has no size to scroll.
    bool scrollWhenShown = false;
};

class RatingController : public DialogBehaviour {
public:
    using Rows = std::optional<std::vector<RatingRow>>;
    /// Asks for a page, and hands its rows to the callback; a failure shows as a red notice.
    using Request = std::function<void(Component& owner, Callback<void(std::vector<RatingRow>)> onRows)>;

    /// Everything that tells the three ratings apart.
    struct Kind {
        RatingType type;
        SavableValue<int> GameContext::* page;
        Request global, regional;
        /// The duel rating scrolls again once the controller has filled the page.
        bool scrollAgain = false;
    };

    void OpenPanel();
    void PopulateGlobalRatingData(std::vector<RatingRow> rows);
    void PopulateRegionalRatingData(std::vector<RatingRow> rows);
    RatingPanel* GetGlobalRatingPanel() const;
    RatingPanel* GetRegionalRatingPanel() const;
    void ShowRatingsMenu();
    RatingType Type() const { return _kind.type; }

    Ref<TabNavigator> tabNavigator;

protected:
    explicit RatingController(Kind kind) : _kind(std::move(kind)) {}
    void OnHide() override;
    bool DeactivateWorld() const override { return true; }

private:
    void Populate(int page, Rows& kept, std::vector<RatingRow> rows);

    Kind _kind;
    Rows _globalRating, _regionalRating;
};

class CollectorRatingController final : public RatingController {
public:
    CollectorRatingController();
};

class WizardRatingController final : public RatingController {
public:
    WizardRatingController();
};

class ContestRatingController final : public RatingController {
public:
    ContestRatingController();
};

} // namespace KorvelithGo
