#include "shell/tabs/MultiScrollSnapRect.h"

#include "engine/ui/LayoutPass.h"
#include "shell/audio/SoundManager.h"
#include "shell/tabs/ScrollRects.h"
#include "util/Log.h"

namespace KorvelithGo {

void MultiScrollSnapRect::Initialize() {
    AddScrollContainer(Object().Get<ScrollView>());
}

void MultiScrollSnapRect::AddScrollContainer(ScrollView& scrollView) {
    if (std::ranges::find(pages, &scrollView, &Ref<ScrollView>::Get) != pages.end()) return;
    if (scrollView.horizontal == scrollView.vertical)
        Log::w("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    _horizontal = scrollView.horizontal || !scrollView.vertical;

    if (pages.empty()) {
        LayoutPass::Rebuild(scrollView.Object());
        _pageSize = std::max(std::trunc(RectTransform::Of(scrollView.Object()).Size()[Axis()]), 1.f);
        _pageCount = int(std::ranges::count_if(scrollView.content->Object().Children(), &GameObject::IsActiveSelf));
        _currentPage = startingPage;
    } else if (auto* proxy = dynamic_cast<ProxyScrollRect*>(&scrollView)) {
        proxy->OriginScrollRect = pages.front();
    }
    pages.emplace_back(scrollView);
    LayOutPages(*scrollView.content);
    SetPage(_currentPage);
}

/// Across the paging direction everything stays stretched, so it follows the window.
void MultiScrollSnapRect::LayOutPages(RectTransform& content) const {
    const Vec2 along = _horizontal ? Vec2(1, 0) : Vec2(0, 1);
    const auto place = [&](RectTransform& rect, float length, Vec2 position) {
        rect.SetAnchors(along * 0.5f, 1.f - along * 0.5f);
        rect.SetPivot(anchor::center);
        rect.SetSizeDelta(along * length);
        rect.SetAnchoredPosition(position);
    };
    place(content, _pageSize * float(_pageCount), {});
    for (float page = 0; GameObject & child : content.Object().Children())
        place(RectTransform::Of(child), _pageSize, -PositionOf(page++));
}

Vec2 MultiScrollSnapRect::PositionOf(float page) const {
    const float fromMiddle = (page - float(_pageCount - 1) / 2) * _pageSize;
    return _horizontal ? Vec2(-fromMiddle, 0) : Vec2(0, fromMiddle);
}

float MultiScrollSnapRect::PagePosition() const {
    if (pages.empty()) return float(_currentPage);
    const Vec2 first = PositionOf(0);
    return (pages.front()->content->AnchoredPosition() - first)[Axis()] / (PositionOf(1) - first)[Axis()];
}

int MultiScrollSnapRect::GetNearestPage() const {
    return Clamped(CeilToInt(PagePosition() - 0.5f));
}

void MultiScrollSnapRect::SetPage(int index) {
    _lerp = false;
    _currentPage = Clamped(index);
    MoveAllTo(PositionOf(float(_currentPage)));
}

void MultiScrollSnapRect::LerpToPage(int index) {
    _lerp = true;
    if (std::exchange(_currentPage, Clamped(index)) == Clamped(index)) return;
    OnPageChanged();
    OnPageChange.Invoke(_currentPage);
}

void MultiScrollSnapRect::OnPageChanged() {
    SoundManager::PlaySound(SoundResources::state_change);
}

void MultiScrollSnapRect::OnFrame() {
    if (pages.empty()) return;
    const Vec2 now = pages.front()->content->AnchoredPosition(), target = PositionOf(float(_currentPage));
    const Vec2 next = _lerp ? Lerp(now, target, decelerationRate * Time::Delta()) : now;
    if (_lerp && glm::distance(next, target) < 0.5f) {
        SetPage(_currentPage);
        for (const Ref<ScrollView>& view : pages)
            view->StopMovement();
    } else
        MoveAllTo(next);
}

void MultiScrollSnapRect::MoveAllTo(Vec2 position) {
    for (const Ref<ScrollView>& view : pages)
        view->content->SetAnchoredPosition(position);
}

void MultiScrollSnapRect::OnBeginDrag(const PointerEvent&) {
    _lerp = false;
    _timeStamp = Time::Real();
    _startPosition = PagePosition();
}

void MultiScrollSnapRect::OnEndDrag(const PointerEvent&) {
    const float moved = (PagePosition() - _startPosition) * _pageSize;
    const bool flick = Time::Real() - _timeStamp < fastSwipeThresholdTime &&
                       std::abs(moved) > fastSwipeThresholdDistance && std::abs(moved) < _pageSize;
    LerpToPage(flick ? _currentPage + (moved > 0 ? 1 : -1) : GetNearestPage());
}

} // namespace KorvelithGo
