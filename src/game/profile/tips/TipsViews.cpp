#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/profile/ProfileViews.h"
#include "game/profile/tips/AdvicePanel.h"
#include "shell/kit/Kit.h"

namespace KorvelithGo {
namespace {

void BuildTip(GameObject& root) {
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

void BuildAdvice(GameObject& root) {
    auto& page = root.Add<AdvicePanel>();
    page.tipTemplate = Template("TipRow", BuildTip);
    kit::DarkPage(root, {
                            kit::Header(kit::Title("key.tips.title").OnDark()),
                            kit::Scroll(kit::Column().Spacing(kit::step * 3).Padding(kit::margin).Into(page.container)),
                            kit::CloseButton(Bind(&page, &AdvicePanel::Hide)),
                        });
}

} // namespace

void RegisterTipsViews() {
    Template::Register(std::string(AdvicePanel::resource), BuildAdvice);
}

} // namespace KorvelithGo
