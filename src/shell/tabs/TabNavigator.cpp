/*
 * Turns the list of tabs into matching pages, buttons and settings places, and keeps the titles in
 * the current language. On creation the tabs are built in list order, before the pager is
 * initialised and the settings strip is linked to it, so that one index means the same tab in the
 * content list, the button row and the pager. A click on the close button and a page pulled down
 * end in the same event.
 */
#include "shell/tabs/TabNavigator.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "shell/tabs/MultiScrollSnapRect.h"
#include "shell/tabs/ScrollRectClosingIndicator.h"
#include "shell/tabs/ScrollRects.h"
#include "shell/tabs/TabPanel.h"
#include "state/EventBus.h"
#include "state/LocalizationManager.h"

namespace KorvelithGo {

void TabNavigator::OnCreate() {
    closeButton->onClick.AddListener(Bind(this, &TabNavigator::RaiseHide));
    for (const NamedTab& tab : Tabs)
        AddTab(tab);
    pager->Initialize();
    pager->AddScrollContainer(*settingsStrip);

    UpdateTitle();
    EventBus::CHANGE_LANGUAGE.Subscribe(Bind(this, &TabNavigator::UpdateTitle));
}

// The content is made and checked first, so a tab without a TabPanel throws before it gets a page
// or a button.
void TabNavigator::AddTab(const NamedTab& tab) {
    GameObject& content = tab.Content.Instantiate(&Object());
    auto* panel = content.TryGet<TabPanel>();
    if (!panel) throw std::logic_error("Tab content " + tab.Name + " has to extend TabPanel");
    GameObject& page = pageAsset.Instantiate(&PagerView().content->Object());
    content.SetParent(&page);
    content.SetActive(true);
    // Ahead of the page's own children, so that the closing cross is drawn over the content.
    content.SetSiblingIndex(0);
    _tabsContent.emplace_back(content);
    panel->SetTabNavigator(*this, AddButton(tab), *closeButton);

    RectTransform& rect = RectTransform::Of(content);
    rect.Pin(anchor::top);
    rect.SetAnchors(anchor::topLeft, anchor::topRight);
    content.GetOrAdd<Fitter>().Set({.height = true});
    page.Get<ScrollRectEx>().content = rect;
    auto& closing = page.Get<ScrollRectClosingIndicator>();
    closing.content = rect;
    closing.onClose.AddListener(Bind(this, &TabNavigator::RaiseHide));

    // Every page has its place on the strip, so that the others' settings stand under their own pages.
    GameObject& place = settingsStrip->content->Object().AddChild("Settings");
    RectTransform::Of(place);
    if (!tab.SettingPrefab) return;
    GameObject& settings = tab.SettingPrefab.Instantiate(&place);
    settings.SetActive(true);
    panel->SetBottomSettings(settings);
}

TabTitle& TabNavigator::AddButton(const NamedTab& tab) {
    GameObject& button = buttonAsset.Instantiate(buttonRow.Get());
    button.SetName(fmt::format("Tab{}", button.SiblingIndex()));
    // The index is captured as the button is made, so buttons must be added in the order of the
    // pages.
    button.Get<Button>().onClick.AddListener(Bind(this, [this, index = button.SiblingIndex()] {
        if (PagerView().IsEnabled()) pager->LerpToPage(index);
    }));
    // The reference is to the component, not to the list's entry, so it stays valid when the list
    // grows.
    return *tabTitleList.emplace_back(button.Get<TabTitle>(), tab.Name).first;
}

void TabNavigator::UpdateTitle() {
    for (const auto& [title, key] : tabTitleList)
        title->SetTitle(Localized(key), Style == TabNavigatorStyle::White ? colors::black : colors::white);
}

void TabNavigator::ShowPage(int index) {
    if (pager->IsInitialized()) pager->SetPage(index);
}

int TabNavigator::GetPageIndex() const {
    return pager->GetNearestPage();
}

GameObject* TabNavigator::getTabContent(int index) const {
    // Once there are tabs, an index out of range, negative ones included, throws
    // std::out_of_range.
    return _tabsContent.empty() ? nullptr : _tabsContent.at(size_t(index)).Get();
}

void TabNavigator::ToggleScrollRect(bool enabled) {
    PagerView().SetEnabled(enabled);
}

ScrollView& TabNavigator::PagerView() const {
    return pager->Object().Get<ScrollView>();
}

} // namespace KorvelithGo
