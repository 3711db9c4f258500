/*
 * Lays out the tips page and the template of one tip. The page itself holds only an empty column,
 * which AdvicePanel fills with a row per message and clears on each update.
 */
#include "game/profile/tips/TipsViews.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/tips/AdvicePanel.h"
#include "shell/kit/Kit.h"
#include "shell/tabs/TabViews.h"

namespace KorvelithGo {
namespace {

void BuildTip(GameObject& root) {
    // The postponing button is stored twice, as the button and as its label, because
    // TipItem::SetData dims the label separately from blocking the press. The two answers share
    // buttonsRow, so they appear and vanish together.
    auto& tip = root.Add<TipItem>();
    kit::Column({
                    kit::Body().Left().Named("Tip").Into(tip.message),
                    kit::EqualRow(
                        {
                            kit::SecondaryButton("key.tips.later")
                                .Named("Later")
                                .Into(tip.laterBtn)
                                .Into(tip.laterTxt)
                                .OnClick(Bind(&tip, &TipItem::OnPostpone)),
                            kit::PrimaryButton("key.tips.next").Named("Next").OnClick(Bind(&tip, &TipItem::OnConfirm)),
                        })
                        .Into(tip.buttonsRow),
                    kit::Divider().OnDark().Into(tip.separator),
                })
        .Spacing(kit::step * 2)
        .BuildOn(root);
}

} // namespace

void BuildAdvicePage(GameObject& root) {
    auto& page = root.Add<AdvicePanel>();
    page.tipTemplate = Template("TipRow", BuildTip);
    kit::TabContent(
        root,
        {kit::Column().Spacing(kit::step * 3).Backed(kit::night).Padding(kit::margin * 0.5f).Into(page.container)});
}

} // namespace KorvelithGo
