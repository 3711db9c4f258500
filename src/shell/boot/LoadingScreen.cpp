/*
 * Feeds tile counts and elapsed time into a LoadingProgress and paints its answer on the bar and
 * the label in each frame. Tile updates set the real share and report it to tracking, while the
 * frame step reads the combined value. Enabling draws a new curve but leaves the start time alone;
 * that moves in Reset.
 */
#include "shell/boot/LoadingScreen.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "service/telemetry/ClientTracking.h"
#include "shell/GameObjectEx.h"
#include "shell/boot/GameController.h"
#include "shell/dialogs/ModalDialog.h"
#include "shell/dialogs/VersionPanel.h"
#include "shell/resources/Prefabs.h"
#include "state/LocalizationManager.h"

namespace KorvelithGo {

void LoadingScreen::OnCreate() {
    backgroundImg->SetTexture(Prefabs::sprites.loadingBackground.Get());
    Reset();
}

void LoadingScreen::OnEnable() {
    HideError();
    UpdateLoadedTiles(0, 1);
    LoadingPercent->SetText("1%");
    _progress = LoadingProgress(Random::Shared());
    VersionText->SetText(VersionPanel::GetVersionText());
}

void LoadingScreen::OnFrame() {
    const float shown = _progress.Shown(float(Time::Real() - _startLoadingTime));
    LoadingPercent->SetText(fmt::format("{}%", RoundToInt(shown * 100)));
    bar->SetFillAmount(shown);
    if (Input::WentUp(Key::Back) && !ModalDialog::IsOpen()) GameController::ShowCloseAppDialog();
}

void LoadingScreen::UpdateLoadedTiles(int loaded, int total) {
    // A total of zero counts as fully loaded. Otherwise the floor is 0.01, so 0 of 1 is tracked as
    // 1 percent.
    _progress.mapLoadedPercent = total > 0 ? std::max(float(loaded) / float(total), 0.01f) : 1;
    TrackLoadingProgress(std::nearbyint(_progress.mapLoadedPercent * 100));
}

void LoadingScreen::TrackLoadingProgress(float percent) {
    // From 10 to 90, a report needs a rise of more than 10: after 9, 19 is held back and 20 is
    // sent.
    if (percent >= 10 && percent <= 90 && percent - _lastPercentTracked <= 10) return;
    ClientTracking::LoadingScreenPercent(percent).Fire();
    _lastPercentTracked = percent;
}

void LoadingScreen::ShowError(std::string_view errorKey, bool warn) {
    ErrorMessage->SetText(Localized(errorKey));
    ErrorPanel->SetColor(GameObjectEx::UintToColor(warn ? 0xFFC800FD : 0xEC4949FD));
    ErrorPanel->SetActive(true);
}

void LoadingScreen::HideError() {
    ErrorPanel->SetActive(false);
}

} // namespace KorvelithGo
