// Artifacts: the notice of a gained one by its kind, and the details of a worn one.
#include "engine/ui/Box.h"
#include "engine/ui/Text.h"
#include "game/collection/artifacts/ArtifactDetailsPanel.h"
#include "game/collection/artifacts/ArtifactRules.h"
#include "protocol/messages/FArtifactNotification.h"
#include "protocol/messages/FAvaUpdate.h"
#include "shell/widgets/TextTimer.h"
#include "state/UserProfile.h"
#include "tests/game/collection/CollectionTest.h"
#include "util/TimeHelper.h"

#include <gtest/gtest.h>

namespace KorvelithGo {
namespace {

// Markers not named in an expected value stay at their defaults, so each comparison also proves
// that nothing else is set. A better and a new artifact are both marked new and named; a better
// and a worse one share the top spacer, and a repeated one gets no marker.
TEST(ArtifactRules, TheNoticeMarkersFollowTheKindOfGain) {
    using M = NoticeMarkers;
    EXPECT_EQ(MarkersOf(ArtifactNotificationType::GAIN_SAME), M{});
    EXPECT_EQ(MarkersOf(ArtifactNotificationType::GAIN_BETTER),
              (M{.isNew = true, .spacerTop = true, .stronger = true, .named = true}));
    EXPECT_EQ(MarkersOf(ArtifactNotificationType::GAIN_WORSE), (M{.spacerTop = true, .weaker = true}));
    EXPECT_EQ(MarkersOf(ArtifactNotificationType::GAIN_NEW), (M{.isNew = true, .named = true}));
    EXPECT_TRUE(IsRangeExtender(ArtifactName::ARTIFACT_INCREASE_RANGE_6));
    EXPECT_FALSE(IsRangeExtender(ArtifactName::ARTIFACT_RADAR_IMPROVE));
}

// The constructor signs in before each test body, since the test framework builds a new fixture
// for every test. The cool-down test below writes straight into the profile and relies on this
// having happened.
class Artifacts : public CollectionTest {
protected:
    Artifacts() { SignIn(); }
};

TEST_F(Artifacts, AWorseGainWithoutDustHidesTheDustTheDescriptionAndTheName) {
    auto notification = New<FArtifactNotification>();
    notification->type = ArtifactNotificationType::GAIN_WORSE;
    // The notification names a different artifact from the one passed to Show. The title checked
    // further down, WISDOM II, follows the argument.
    notification->artifactName = ArtifactName::ARTIFACT_EXPERIENCE_1;
    notification->dust = 0;
    ArtifactNotificationPanel& notice = context.ArtifactsNotificationPanel();
    notice.Show(ArtifactName::ARTIFACT_EXPERIENCE_2, notification);
    RunFrames(2);
    EXPECT_TRUE(notice.Object().IsActive());
    EXPECT_FALSE(notice.dustContainer->IsActiveSelf());
    EXPECT_FALSE(notice.notificationDescription->Object().IsActiveSelf());
    EXPECT_FALSE(notice.artName->Object().IsActiveSelf());
    EXPECT_TRUE(notice.weakerMarker->IsActiveSelf());
    EXPECT_FALSE(notice.newMarker->IsActiveSelf());

    // The same notification object is changed and shown again, so Show has to read its fields
    // afresh and switch back on what the worse gain had hidden.
    notification->type = ArtifactNotificationType::GAIN_NEW;
    notification->dust = 40;
    notice.Show(ArtifactName::ARTIFACT_EXPERIENCE_2, notification);
    EXPECT_TRUE(notice.dustContainer->IsActiveSelf());
    EXPECT_EQ(notice.dustValue->GetText(), "+40");
    EXPECT_EQ(notice.artName->GetText(), "WISDOM II");

    // A later notice without a notification keeps nothing of the worse gain before it.
    notification->type = ArtifactNotificationType::GAIN_WORSE;
    // The worse gain is shown once more so that its hidden name and its weaker marker are in place
    // when the next call comes without a notification. Otherwise anything left over could not be
    // noticed.
    notice.Show(ArtifactName::ARTIFACT_EXPERIENCE_2, notification);
    // Null is a valid notification: the artifact is then shown with its name and long description,
    // but with no markers, no dust and an empty title.
    notice.Show(ArtifactName::ARTIFACT_EXPERIENCE_1, nullptr);
    EXPECT_TRUE(notice.artName->Object().IsActiveSelf());
    EXPECT_TRUE(notice.descriptionLong->Object().IsActiveSelf());
    EXPECT_FALSE(notice.weakerMarker->IsActiveSelf());
    EXPECT_FALSE(notice.spacerTopMarker->IsActiveSelf());
    EXPECT_FALSE(notice.dustContainer->IsActiveSelf());
    EXPECT_EQ(notice.notificationTitle->GetText(), "");
}

TEST_F(Artifacts, TheNoticeButtonClosesIntoTheBagsArtifactsAndHideOnlyHides) {
    ArtifactNotificationPanel& notice = context.ArtifactsNotificationPanel();
    notice.Show(ArtifactName::ARTIFACT_EXPERIENCE_2, nullptr);
    // Hide comes first, while the bag has not been opened yet; after Close the bag would be
    // visible and the check would prove nothing.
    notice.Hide();
    EXPECT_FALSE(context.IsPanelVisible(Prefabs::ui.itemsPanel));
    notice.Show(ArtifactName::ARTIFACT_EXPERIENCE_2, nullptr);
    notice.Close();
    RunFrames(2);
    EXPECT_FALSE(notice.Object().IsActive());
    EXPECT_TRUE(context.IsPanelVisible(Prefabs::ui.itemsPanel));
}

TEST_F(Artifacts, ARangeExtenderHalfwayThroughItsCoolDownFillsHalfItsBarAndTellsTheTimeLeft) {
    // The length is in seconds while the end is a server time in milliseconds. With 1,799 of 3,600
    // seconds left, 1,801 are gone, a share of 0.5003, and the time left reads 29m 59s.
    UserProfile::avaUpdate->rangeExtenderCooldown = 3600;
    UserProfile::avaUpdate->rangeExtenderCooldownTill = TimeHelper::CurrentServerTime() + 1'799'000;
    auto& details = context.GetPanel<ArtifactDetailsPanel>(artifactDetailsPanel);
    details.Show(ArtifactName::ARTIFACT_INCREASE_RANGE_1, true);
    RunFrames(2);
    // This one stops the test, because the lines below follow pointers into the timer.
    ASSERT_TRUE(details.tributeTimerObj->IsActive());
    // The groove stays whole behind the share of the cool-down gone.
    const Box& filler = *details.useButtonTimer->filler;
    // The name makes sure that the measured box is the moving part and not the groove behind it.
    EXPECT_EQ(filler.Object().Name(), "Fill");
    EXPECT_NEAR(filler.FillAmount(), 0.5f, 0.01f);
    const Text& left = *details.tributeTimerObj->FindInChildren<Text>();
    // Just the end is compared, so the label may put other words before the time.
    EXPECT_THAT(left.GetText(), testing::EndsWith("29m 59s"));
}

} // namespace
} // namespace KorvelithGo
