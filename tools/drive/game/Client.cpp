#include "tools/drive/game/Client.h"

#include "engine/core/Jobs.h"
#include "engine/net/Http.h"
#include "engine/ui/Button.h"
#include "game/collection/bestiary/CreadexController.h"
#include "game/collection/bestiary/CreadexSlotController.h"
#include "game/collection/hatched/HatchedEggData.h"
#include "map/load/TileLoader.h"
#include "shell/dialogs/EulaDialog.h"
#include "shell/dialogs/ModalDialog.h"
#include "state/LocalizationManager.h"
#include "state/Options.h"
#include "tools/drive/core/Failure.h"
#include "tools/drive/core/Hand.h"
#include "tools/drive/core/Reach.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/core/Sight.h"
#include "tools/drive/game/Commands.h"

namespace drive {

using namespace KorvelithGo;

namespace {

constexpr std::string_view fatalQuestions[] = {"key.modal.doYouWantToCloseApp",
                                               "key.settings.removeAccount.confirmModal"};
/// The back key asks before it gives up a fight, and the next press declines; a player who wants back says yes.
constexpr std::string_view giveUpQuestions[] = {"key.confirm.giveUpEncounter", "key.confirm.giveUpBattle"};
/// Signed out of a linked account, the player could only come back by choosing that account again.
constexpr std::string_view signOut = "Logout";

} // namespace

sandbox::Server& Client::Sandbox(Session& session) {
    auto& server = dynamic_cast<Client&>(session.subject)._sandbox;
    if (!server) Fail("there is no sandbox in a run with --server");
    return *server;
}

void Client::AddCommands(CommandTable& table) {
    AddBattleCommands(table);
    AddPhoneCommands(table);
    AddMotionCommands(table);
    AddSandboxCommands(table);
    AddWorldCommands(table);
    AddCatchingCommands(table);
    AddProfileCommands(table);
    AddShopCommands(table);
    AddReturnCommands(table);
    AddSignOutCommands(table);
    AddAccountCommands(table);
    AddLateCommands(table);
    AddStockCommands(table);
    AddBackKeyCommands(table);
}

void Client::Open(Session& session) {
    const RunOptions& options = session.options;
    if (!options.language.empty()) SetPhoneLanguage(options.language);
    TranslateScripts();
    ApplyAdConsent();
    ApplyTermsSetting();
    if (options.at && !session.isRestart) PutPhoneAt(options.at->x, options.at->y);

    if (options.server.empty())
        _sandbox.emplace(sandbox::ServerOptions{.dataFolder = options.data / "sandbox",
                                                .seed = options.seed,
                                                .tileFolder = options.tiles,
                                                .clock = session.clock});
    Options::SetTestHost(_sandbox ? _sandbox->Url() : options.server);
    if (options.reportCalls) _report.emplace();
    engine::Http::SetLockStep([this] { return _sandbox ? _sandbox->HeldReplies() : 0; });
    maps::TileLoader::Get().SetLockStep(true);
    engine::Jobs::SetLockStep(true);
}

void Client::Quit() {
    if (_report) _report->Close();
    _game.reset();
}

void Client::AfterFrame(Session& session) {
    if (_report) _report->AfterFrame(session, _sandbox ? &*_sandbox : nullptr);
    if (!_sandbox) return;
    for (const std::string& fault : _sandbox->TakeFaults())
        session.faults.Add("in the sandbox: " + fault);
}

bool Client::IsAskingForTrouble() {
    const std::vector<std::string> shown = Sight().Texts();
    return std::ranges::any_of(fatalQuestions, [&](std::string_view key) {
        return std::ranges::count(shown, LocalizationManager::GetLocalizedValueOrNull(key).value_or("")) > 0;
    });
}

bool Client::IsOffLimits(const engine::GameObject& control) {
    return control.Name() == signOut;
}

// A hatched egg stays up until it is opened, and the egg itself can be tapped as well as its button: the button opens
// it. An egg whose creature the player chooses stays up until it is chosen: the back key closes the bestiary that
// chooses it, and the egg's button opens that again. A player who wants to play on chooses one, and says yes.
// The phone's own questions take no back key, and the player who wants to play on answers them with the choice that
// grants nothing, which is the last; the terms close only when accepted. A fight is given up when it asks.
std::optional<std::string> Client::GoOnwards(Session& session) {
    const Sight sight;
    const auto reachable = [&](engine::GameObject& object) -> std::optional<engine::Vec2> {
        const Reach reach = ReachOf(object, sight);
        if (!reach.point || !Hand::ObstacleToClick(*reach.point).empty()) return std::nullopt;
        return reach.point;
    };
    const auto tap = [&](engine::GameObject& object) -> std::optional<std::string> {
        const auto point = reachable(object);
        if (!point) return std::nullopt;
        std::string move = "tap " + object.Path(); // the tap may take the object away
        Hand(session).Tap(*point);
        return move;
    };
    engine::GameObject* lastChoice = nullptr;
    for (const Element& element : sight.Elements())
        if (element.object->Path().starts_with("/PhoneSheet/") && element.object->Name().starts_with("Choice") &&
            IsPressable(*element.object) && (!lastChoice || lastChoice->Name() < element.object->Name()))
            lastChoice = element.object;
    if (lastChoice)
        if (auto tapped = tap(*lastChoice)) return tapped;
    if (EulaDialog::i && EulaDialog::i->acceptButton && EulaDialog::i->acceptButton->IsActive())
        if (auto tapped = tap(*EulaDialog::i->acceptButton)) return tapped;
    const std::vector<std::string> shown = sight.Texts();
    const bool givingUp = std::ranges::any_of(giveUpQuestions, [&](std::string_view key) {
        return std::ranges::count(shown, LocalizationManager::GetLocalizedValueOrNull(key).value_or("")) > 0;
    });
    for (const Element& element : sight.Elements())
        if (const auto* question = element.object->TryGet<ModalDialog>(); givingUp && question && question->buttonYes)
            if (auto tapped = tap(question->buttonYes->Object())) return tapped;
    const auto choosing = [](const engine::GameObject& object) {
        const auto* chooser = object.FindInParents<CreadexController>();
        return chooser && chooser->IsChoosing();
    };
    for (const Element& element : sight.Elements())
        if (const auto* egg = element.object->TryGet<HatchedEggData>(); egg && egg->openButton)
            if (auto tapped = tap(egg->openButton->Object())) return tapped;
    std::vector<engine::GameObject*> slots;
    for (const Element& element : sight.Elements()) {
        const auto* slot = element.object->TryGet<CreadexSlotController>();
        if (slot && !slot->IsLocked() && choosing(*element.object)) slots.push_back(element.object);
    }
    if (slots.empty()) return std::nullopt;
    for (const Element& element : sight.Elements())
        if (const auto* question = element.object->TryGet<ModalDialog>())
            if (question->buttonYes)
                if (auto tapped = tap(question->buttonYes->Object())) return tapped;
    for (engine::GameObject* slot : slots)
        if (auto tapped = tap(*slot)) return tapped;
    return std::nullopt;
}

} // namespace drive
