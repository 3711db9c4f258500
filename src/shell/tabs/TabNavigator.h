// Builds a row of tab buttons and a pager from a list of tabs. kit::TabbedPage makes one with its surroundings.
#pragma once

#include "engine/Forward.h"
#include "shell/resources/Asset.h"

namespace KorvelithGo {

class MultiScrollSnapRect;
class TabTitle;

struct NamedTab {
    std::string Name; ///< the title's localization key
    /// Its root has a TabPanel, and is as high as it prefers.
    Template Content;
    /// Optional: what stands beside the close button while this page shows.
    Template SettingPrefab;
};

enum class TabNavigatorStyle { White, Blue };

class TabNavigator final : public Component {
public:
    static constexpr GameObjectAsset pageAsset{"UI/TabNavigator/TabPanel"};
    static constexpr GameObjectAsset buttonAsset{"UI/TabNavigator/TabButton"};

    /// Jumps there. Being shown goes back to the first page, so call it afterwards.
    void ShowPage(int index);
    int GetPageIndex() const;
    /// Null until the navigator has been created.
    GameObject* getTabContent(int index) const;
    /// While paging is off, the tab buttons do nothing either.
    void ToggleScrollRect(bool enabled);

    TabNavigatorStyle Style = TabNavigatorStyle::White;
    std::vector<NamedTab> Tabs;
    /// The close button was clicked, or a page pulled down.
    Event<> OnHideEvent;

    Ref<GameObject> buttonRow;
    Ref<MultiScrollSnapRect> pager;
    Ref<ScrollView> settingsStrip;
    Ref<Button> closeButton;

    void OnCreate() override;
    void OnEnable() override { ShowPage(0); }

private:
    void AddTab(const NamedTab& tab);
    TabTitle& AddButton(const NamedTab& tab);
    void UpdateTitle();
    void RaiseHide() { OnHideEvent.Invoke(); }
    ScrollView& PagerView() const;

    std::vector<Ref<GameObject>> _tabsContent;
    std::vector<std::pair<Ref<TabTitle>, std::string>> tabTitleList;
};

} // namespace KorvelithGo
