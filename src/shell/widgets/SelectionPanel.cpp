/*
 * Fills a menu with one row per item, and shows or hides it with a sound. The rows are made on
 * creation; the menu moves to its covering parent on start, and is brought to the front there
 * whenever it is shown.
 */
#include "shell/widgets/SelectionPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/GameObjectEx.h"
#include "shell/audio/SoundManager.h"
#include "shell/widgets/Unfolding.h"
#include "state/LocalizedText.h"

namespace KorvelithGo {

void SelectionPanelEffect::Show() {
    Object().Get<Unfolding>().Unfold();
    SoundManager::PlaySound(SoundResources::list_open);
}

void SelectionPanelEffect::Hide() {
    if (Object().Get<Unfolding>().Fold(true)) SoundManager::PlaySound(SoundResources::list_close);
}

void SelectionPanel::OnCreate() {
    if (MainButton) mainImage->SetTexture(MainButton);
    UpdateItems();
}

void SelectionPanel::OnStart() {
    panel->Object().SetParent(Parent ? Parent.Get() : Object().Parent());
}

void SelectionPanel::UpdateItems() {
    // The old rows go first, so that a second call does not double them. A change to Items shows
    // only after such a call.
    GameObjectEx::ClearChildren(*rows);
    for (const MenuItem& item : Items) {
        GameObject& row = rowTemplate.Instantiate(rows.Get());
        row.SetName(item.Name);
        LocalizedText& caption = *row.FindInChildren<LocalizedText>();
        caption.key = item.Name;
        caption.capitel = true;
        caption.Localize();
        row.FindInChildren<Image>()->SetTexture(item.Icon);
        row.Get<Button>().onClick.AddListener(item.OnClick);
        row.Get<Button>().onClick.AddListener(Bind(this, &SelectionPanel::HidePanel));
    }
}

void SelectionPanel::ShowPanel() {
    panel->Object().MoveToFront();
    panel->Show();
}

} // namespace KorvelithGo
