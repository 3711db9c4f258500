// Declares the classes that the session root hands out. Most of them belong to features, which the shell cannot see.
#pragma once

namespace KorvelithGo {

// GameContext.h names these classes in references, pointers and smart pointer members, for which a
// declaration is enough. A source file that calls into one of them, or makes it through GetPanel,
// needs its full header. A new panel getter needs its class declared here as well.
class ArtifactNotificationPanel;
class AudioController;
class AuthController;
class BuddyPanel;
class CollectorRatingController;
class ContestController;
class ContestRatingAwardController;
class ContestRatingController;
class CreatureDetailsScreen;
class CreaturesHealMain;
class CreaturesInitializer;
class DebugPanel;
class EggDetailsController;
class EncounterPanelController;
// This interface and the two after it are the views through which GameContext hands out its single
// AudioController, so callers need not see that class.
class IAudioController;
class IAudioPlayer;
class IMusicPlayer;
class InfoPanel;
class ItemsController;
class JournalController;
class LoadingScreen;
class LocationManager;
class LoginController;
class LootController;
class MentorshipController;
class NicknamePanel;
class NotificationsController;
class ObeliskPanelController;
class QuestPanel;
class QuestResultController;
class RateUsController;
class RatingSelectionController;
class ResistDetailsController;
class ReturnRunAwayCreatureRewardedVideoDialogPanel;
class RewardedVideoCpBuffResultPanel;
class RewardedVideoDialogPanel;
class RewardedVideoPanel;
class RewardedVideoResultPanel;
class SceneFade;
class SelectAllianceController;
class SettingsPanel;
class ShopController;
class StorageControllerMain;
class TextInputDialog;
class TutorQuestCompletedController;
class TutorQuestDetailsController;
class WizardBattleScreen;
class WizardRatingController;
class WorldUpdateContext;

} // namespace KorvelithGo
