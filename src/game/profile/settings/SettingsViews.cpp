/*
 * Builds the settings page, and the single row from which its language list is made. BuildSettings
 * puts the SettingsPanel on the root first; each helper then takes that panel, stores the widgets
 * it creates in the panel's fields through Into, and binds presses to the panel's methods. So the
 * layout is decided here, while what a press does is decided in the panel. The language rows are
 * not built with the page: BuildSettings only leaves their template in the panel.
 */
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/profile/ProfileViews.h"
#include "game/profile/settings/DevInfoPanel.h"
#include "game/profile/settings/SettingsPanel.h"
#include "shell/kit/Kit.h"
#include "shell/resources/Prefabs.h"

namespace KorvelithGo {
namespace {

// Builds one row on the object made from the template. The title is built empty and its Text is
// picked out of the finished row into option.label, so that each row can be given its own language
// name afterwards.
void BuildLanguageOption(GameObject& root) {
    auto& option = root.Add<LanguageOption>();
    // The whole row chooses: a finger lands on the language's name sooner than on the box.
    kit::SettingRow("", kit::Checkbox().Named("Choose").Into(option.toggle))
        .OnClick(Bind(&option,
                      [&option] {
                          // A press on the row can only turn the box on. On the row already chosen
                          // it does nothing, so the list cannot be left without a choice this way.
                          if (option.toggle && !option.toggle->IsOn()) option.toggle->SetOn(true);
                      }))
        .Then([&option](GameObject& row) { option.label = *row.FindInChildren<Text>(); })
        .BuildOn(root);
}

/// Rows of touch height on one card, with no room between them, so that the whole page fits a 9:16 screen above the
/// close button.
kit::Node RowsCard(kit::Nodes rows) {
    return kit::Card(std::move(rows)).Padding({kit::step * 3, kit::step, kit::step * 2, kit::step}).Spacing(0);
}

/// The phone's switches and the language, on one card, as the identities are below them.
kit::Node Switches(SettingsPanel& panel) {
    // The battery saver keeps its whole row as well as its switch, so that the row can be hidden
    // together with its title. The language button is built without a key: its label is kept in
    // languageButtonText and has to be set by the panel.
    return RowsCard({
        kit::SettingRow("key.settings.music", kit::Switch().Named("Music").Into(panel.musicToggle)),
        kit::SettingRow("key.settings.sounds", kit::Switch().Named("Sounds").Into(panel.soundsToggle)),
        kit::SettingRow("key.settings.vibration", kit::Switch().Named("Vibration").Into(panel.vibrationToggle)),
        kit::SettingRow("key.settings.batterySaver", kit::Switch().Named("BatterySaver").Into(panel.batterySaverToggle))
            .Into(panel.batterySaverRow),
        kit::SettingRow("key.settings.language", kit::SecondaryButton()
                                                     .Into(panel.languageButtonText)
                                                     .Named("Language")
                                                     .OnClick(Bind(&panel, &SettingsPanel::OnLanguageSelectClick))),
    });
}

// One way to sign in: a glyph, its name and a checkbox stored in the field the caller passes. The
// minimum size fixes only the height, at a finger's touch height, and leaves the width to the
// card. The node is returned unbuilt, so a caller can still chain to it, as Identities does to
// keep the device row.
kit::Node Identity(const char* glyph, const char* key, const char* name, Ref<Toggle>& toggle) {
    return kit::Row({kit::Glyph(glyph, 60).Tinted(kit::action), kit::Body(key).Left().Grow(),
                     kit::Checkbox().Named(name).Into(toggle)})
        .Spacing(kit::step * 2)
        .MinSize(0, kit::touchTarget)
        .Named("Identity");
}

// The toggle group sits on the outer column, above the card, and so has all four checkboxes
// beneath it. The caption over the card has no key, because its text depends on the account and
// goes through LinkedToText.
kit::Node Identities(SettingsPanel& panel) {
    return kit::Column({
                           kit::Caption().Left().Into(panel.LinkedToText),
                           RowsCard({
                               Identity("cellphone", "key.settings.auth.device", "Device", panel.DeviceIdLinkage)
                                   .Into(panel.deviceAuthRow),
                               Identity("google", "key.settings.auth.google", "Google", panel.GoogleLinkage),
                               Identity("facebook", "key.settings.auth.facebook", "Facebook", panel.FacebookLinkage),
                               Identity("apple", "key.settings.auth.apple", "Apple", panel.AppleLinkage),
                           }),
                       })
        .Spacing(kit::step)
        .With<ToggleGroup>();
}

/// Side by side, so that neither lies under the close button when the page opens.
kit::Node AccountActions(SettingsPanel& panel) {
    // The first button serves both signing out and switching account, so its label is not fixed
    // here but kept in LogoutButtonText. Removal has a single meaning and a fixed key.
    return kit::EqualRow({
                             kit::SecondaryButton()
                                 .Named("Logout")
                                 .Into(panel.LogoutButtonText)
                                 .OnClick(Bind(&panel, &SettingsPanel::LogoutOrSwitchAccount)),
                             kit::TextButton("key.settings.removeAccount")
                                 .Named("RemoveAccount")
                                 .Inked(kit::danger)
                                 .OnClick(Bind(&panel, &SettingsPanel::RemoveAccount)),
                         })
        .Spacing(kit::step * 2);
}

/// The settings find the block among their children, as they expect of it.
kit::Node DeveloperInfo(SettingsPanel& panel) {
    // The block is built hidden, and its SvnServer line is hidden once more on its own. Showing
    // the block therefore does not yet show that line; it has to be switched on separately.
    return kit::Well({
                         kit::Caption().Left().Says("Developer").Bold(),
                         kit::Caption().Left().Named("PortalHost"),
                         kit::Caption().Left().Named("SvnClient"),
                         kit::Caption().Left().Named("SvnServer").Hidden(),
                     })
        .Named("DevInfoPanel")
        .Then([&panel](GameObject& block) {
            // This step works on the built block, because the lines it looks up by name must
            // already exist as children.
            auto& info = block.Add<DevInfoPanel>();
            // Finds a line by the name given to it above. Inactive objects are included because
            // SvnServer is built hidden: a search of the active ones alone would miss it and end
            // in the throw.
            const auto part = [&block](std::string_view name) -> GameObject& {
                for (Text* text : block.FindAllInChildren<Text>(Search::IncludeInactive))
                    if (text->Object().Name() == name) return text->Object();
                // A name changed in only one of the two places stops the building here, instead of
                // leaving an empty reference to be met later.
                throw std::logic_error(fmt::format("The developer info has no {}", name));
            };
            info.PortalHost = part("PortalHost").Get<Text>();
            info.SvnClient = part("SvnClient").Get<Text>();
            info.SvnServer = part("SvnServer").Get<Text>();
            // The text and its row are one and the same object here, so switching SvnServerRow
            // switches the very line that SvnServer writes to.
            info.SvnServerRow = part("SvnServer");
            panel.devInfo = info;
        })
        .Hidden();
}

// The scrolled column is built empty and kept in languageOptionsList, where the language rows
// belong; the scroll view is kept too, since bringing the current language to the top needs it.
kit::Node LanguageList(SettingsPanel& panel) {
    // On a ground of its own, which hides the settings; clear of the page's close button, which stays in front.
    const kit::Node card = kit::Card({
                                         kit::Heading("key.settings.language.choose"),
                                         kit::Scroll(kit::Column().Spacing(kit::step).Into(panel.languageOptionsList))
                                             .Into(panel.languageScrollRect),
                                         kit::SecondaryButton("key.button.cancel.pure")
                                             .Named("CloseLanguages")
                                             .OnClick(Bind(&panel, &SettingsPanel::CloseLanguageSelect)),
                                     })
                               .Filling({kit::margin, kit::margin, kit::margin, kit::footerHeight})
                               .Raised();
    // The ground comes first and the card second, so that the card lies over it. The reference is
    // taken of both layers together: switching languageSelectDialog off removes the ground along
    // with the card and uncovers the settings again.
    return kit::Layers({kit::Area().Filling().Backed(kit::paper, 0), card})
        .Filling()
        .Named("LanguageSelect")
        .Into(panel.languageSelectDialog);
}

// The panel has to be added before anything else, since every helper below writes into its fields
// and binds to its methods.
void BuildSettings(GameObject& root) {
    auto& panel = root.Add<SettingsPanel>();
    panel.languageOptionView = Template("Language", BuildLanguageOption);
    // The order of the children matters: the language list comes after the settings to cover them,
    // and the close button comes last to stay in front of both. The developer switch is a lone
    // button, so the same node fills both its label and its row in the panel.
    kit::Page(root,
              {
                  kit::Header(kit::Title("key.settings.title")),
                  kit::Scroll(kit::Column({
                                              Switches(panel),
                                              Identities(panel),
                                              AccountActions(panel),
                                              kit::TextButton()
                                                  .Named("ToggleDebugUI")
                                                  .Into(panel.ToggleDebugUILabel)
                                                  .Into(panel.ToggleDebugUIRow)
                                                  .OnClick(Bind(&panel, &SettingsPanel::ToggleDebugUI)),
                                              DeveloperInfo(panel),
                                          })
                                  .Spacing(kit::step * 2)
                                  .Padding({kit::margin, kit::margin, kit::margin,
                                            kit::footerHeight})), // the last rows scroll clear of the close button
                  LanguageList(panel),
                  kit::CloseButton(Bind(&panel, &SettingsPanel::Hide)),
              });
}

} // namespace

void RegisterSettingsViews() {
    Prefabs::ui.settingsPanel.Register(BuildSettings);
}

} // namespace KorvelithGo
