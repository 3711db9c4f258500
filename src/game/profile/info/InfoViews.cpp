/*
 * Builds the info dialog with its two layouts, the info page alone and the tips beside the info
 * page, and registers the builder. Both layouts use the same template for the info page, so the
 * dialog holds two separate QuillomarInfoPanel objects. InfoPanel decides which layout is active,
 * and each QuillomarInfoPanel fills the widgets that the nodes here put into its references.
 */
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/ProfileViews.h"
#include "game/profile/info/InfoPanel.h"
#include "game/profile/info/QuillomarInfoPanel.h"
#include "game/profile/info/SiteLinkComponent.h"
#include "game/profile/tips/TipsViews.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"
#include "shell/tabs/TabViews.h"

namespace KorvelithGo {
namespace {

// A row with an icon, a text and an arrow, but no click of its own, for a row whose press is
// handled by a component, as the site link's is.
kit::Node Way(const char* glyph, const char* key, const char* name) {
    return kit::ListRow(kit::Glyph(glyph, 60).Tinted(kit::action), {kit::Body(key).Left()},
                        {kit::Glyph("chevron-right", 48).Tinted(kit::softInk)})
        .Named(name);
}

// The same row with a click action, for the ways that call a method of the page.
kit::Node Way(const char* glyph, const char* key, const char* name, Action onClick) {
    return Way(glyph, key, name).OnClick(std::move(onClick));
}

// The fresh mark and the progress bar start hidden, and the page turns them on once the server's
// article calls for them. The whole card is the button kept in Sales, so it can be made
// unresponsive when there is no article to open.
kit::Node Offers(QuillomarInfoPanel& page) {
    return kit::Card({
                         kit::Row({
                                      kit::Glyph("gift", 60).Tinted(kit::gold),
                                      kit::Heading().Left().Into(page.SalesTitle).Grow(),
                                      kit::Caption("key.info.quillo.freshNews")
                                          .Bold()
                                          .Inked(kit::danger)
                                          .Into(page.freshNewsLabel)
                                          .Hidden(),
                                  })
                             .Spacing(kit::step * 2),
                         kit::Bar(page.offerProgresVal, kit::gold, 24).Into(page.offerProgresObj).Hidden(),
                     })
        .Padding(kit::step * 3)
        .Named("Sales")
        .Into(page.Sales)
        .OnClick(Bind(&page, &QuillomarInfoPanel::OpenSales));
}

void BuildInfoPage(GameObject& root) {
    // Comes first, since the nodes below store references in this component and bind its methods.
    // The privacy row starts hidden; OnEnable shows it according to the consent status.
    auto& page = root.Add<QuillomarInfoPanel>();
    kit::TabContent(
        root,
        {
            Offers(page),
            Way("newspaper", "key.info.quillo.news", "News", Bind(&page, &QuillomarInfoPanel::OpenNews)),
            Way("help-circle", "key.info.quillo.faq", "Faq", Bind(&page, &QuillomarInfoPanel::OpenFaq)),
            Way("email", "key.info.quillo.support", "Support", Bind(&page, &QuillomarInfoPanel::SendEmailToSupport)),
            Way("web", "key.info.quillo.site", "Site").Pressable().With<SiteLinkComponent>(),
            Way("file-document", "key.info.quillo.licence", "Licence", Bind(&page, &QuillomarInfoPanel::OpenLicence)),
            Way("shield", "key.info.quillo.privacy", "Privacy", Bind(&page, &QuillomarInfoPanel::ShowPrivacyOptions))
                .Into(page.PrivacyOptionsRow)
                .Hidden(),
            kit::Caption().Into(page.ClientVersion),
            kit::Caption().Into(page.ClientProtocol),
        });
}

/// One layout of the dialog, filling it; the dialog shows one of the two.
GameObject& Layout(GameObject& root, std::string name) {
    GameObject& layout = root.AddChild(std::move(name));
    // Both layouts cover the whole dialog, so switching from one to the other moves nothing else.
    RectTransform::Of(layout).Fill();
    return layout;
}

void BuildInfoDialog(GameObject& root) {
    auto& dialog = root.Add<InfoPanel>();
    // One template for both tab rows; each row gets its own page from it, with its own state.
    const Template info("Info", BuildInfoPage);
    dialog.TabNavigator1Tab = Layout(root, "TabNavigator1Tab");
    // The navigator returned here is not kept, as a single page leaves nothing to switch to.
    kit::TabbedPage(*dialog.TabNavigator1Tab, {{"key.info.quillo.title", info}}, Bind(&dialog, &InfoPanel::Hide));
    dialog.TabNavigator2Tab = Layout(root, "TabNavigator2Tab");
    // The order of the pages must match InfoPanel::tipsPage, 0, and InfoPanel::infoPage, 1. If
    // they were swapped, the dialog would open on the wrong page and save the wrong choice.
    dialog.tabNavigator =
        kit::TabbedPage(*dialog.TabNavigator2Tab,
                        {{"key.tips.title", Template("Tips", BuildAdvicePage)}, {"key.info.quillo.title", info}},
                        Bind(&dialog, &InfoPanel::Hide));
}

} // namespace

void RegisterInfoViews() {
    Prefabs::ui.infoPanel.Register(BuildInfoDialog);
}

} // namespace KorvelithGo
