// Makes the scroll view on its object snap to whole pages, and moves further scroll views in step with it.
#pragma once

#include "engine/Forward.h"
#include "engine/input/PointerEvents.h"
#include "util/Prelude.h"

namespace KorvelithGo {

/// The pages are the children of each view's content; the first view fixes their number and size.
class MultiScrollSnapRect : public Component, public DragHandler {
public:
    /// Registers its own scroll view. Registering a view again changes nothing.
    void Initialize();
    void AddScrollContainer(ScrollView& scrollView);
    bool IsInitialized() const { return !pages.empty(); }

    /// Jumps there, with no sound and no event. Indices are clamped.
    void SetPage(int index);
    void LerpToPage(int index);
    void NextScreen() { LerpToPage(_currentPage + 1); }
    void PreviousScreen() { LerpToPage(_currentPage - 1); }
    int GetNearestPage() const;
    /// Where it stands now, counted in pages.
    float PagePosition() const;

    int startingPage = 0;
    /// A drag shorter than this many seconds, and longer than this many units, is a flick.
    float fastSwipeThresholdTime = 0.3f;
    float fastSwipeThresholdDistance = 100;
    /// The share of the way that a glide covers in a second.
    float decelerationRate = 10;
    /// Raised when a glide sets out for another page.
    Event<int> OnPageChange;

    void OnStart() override { Initialize(); }
    void OnFrame() override;
    void OnBeginDrag(const PointerEvent&) override;
    void OnEndDrag(const PointerEvent&) override;

protected:
    virtual void OnPageChanged();

private:
    int Axis() const { return _horizontal ? 0 : 1; }
    int Clamped(int index) const { return std::clamp(index, 0, std::max(_pageCount - 1, 0)); }
    /// The position of the content that shows a page, which may be a fraction.
    Vec2 PositionOf(float page) const;
    void LayOutPages(RectTransform& content) const;
    void MoveAllTo(Vec2 position);

    std::vector<Ref<ScrollView>> pages;
    float _pageSize = 0;
    int _pageCount = 0;
    int _currentPage = 0;
    bool _horizontal = true;
    bool _lerp = false;
    double _timeStamp = 0;
    float _startPosition = 0; // in pages
};

} // namespace KorvelithGo
