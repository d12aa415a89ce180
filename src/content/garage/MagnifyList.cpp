#include "content/garage/MagnifyList.h"

namespace tarnhill {

UIMagnifyScroller& AddMagnifyList(SceneObject& parent, std::string name, const Theme::Place& place,
                                  Theme::Direction direction, float spacing) {
    ScrollRect& view = Theme::AddScrollList(parent, std::move(name), place, direction, spacing);
    // The first and last elements come to rest in the middle, beyond the view's own limits.
    view.movement = ScrollRect::Movement::Unrestricted;
    view.decelerationRate = 0.0005f;
    auto& scroller = view.Owner().Add<UIMagnifyScroller>();
    scroller._scrollingPanel = view.content;
    scroller._center = RectTransform::Of(Theme::AddGroup(view.Owner(), "Center", Theme::Sized(0, 0)));
    scroller.centerInteractable = false;
    scroller.ScrollSpeed = 9;
    return scroller;
}

}  // namespace tarnhill
