#pragma once
// Where a message box's window puts its parts, in pixels of its client area: the icon at the top
// left, the text beside it, and one row of buttons centred at the bottom.
#include "platform/gfx/geometry.h"

namespace qv::forms::msgbox_layout {

inline constexpr int kMargin = 12, kIconSize = 32, kButtonWidth = 75, kButtonHeight = 23, kButtonGap = 6;
inline constexpr int kMaxTextWidth = 400;

inline constexpr int rowWidth(int count) { return count * (kButtonWidth + kButtonGap) - kButtonGap; }

// Button `index` (from 0, left to right) of `count` in a client area of the given size.
inline constexpr gfx::Rect buttonRect(int clientWidth, int clientHeight, int index, int count) {
    const int left = (clientWidth - rowWidth(count)) / 2 + index * (kButtonWidth + kButtonGap);
    const int top = clientHeight - kMargin - kButtonHeight;
    return {left, top, left + kButtonWidth, top + kButtonHeight};
}

}  // namespace qv::forms::msgbox_layout
