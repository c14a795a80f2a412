// Mouse and keyboard: hit testing, capture, leave tracking, double clicks, focus and tab order.
#include <algorithm>
#include <cstdlib>

#include "platform/base/clock.h"
#include "platform/gui/window_record.h"
#include "platform/gui/window_observer.h"
#include "platform/gui/window_system.h"

namespace qv::gui {

// The region is tested in coordinates relative to the window's top left corner, so a window
// without a region takes its whole rectangle.
bool WindowSystem::hitTest(const Window& w, Point screen) const {
    if (!(w.style & WS_VISIBLE)) return false;
    const Rect r = windowRect(w.handle);
    if (!r.contains(screen.x, screen.y)) return false;
    return !w.region || w.region->contains(screen.x - r.left, screen.y - r.top);
}

// The first hit child in the children list wins and the search goes down through it; with
// passDisabled, a disabled child stops the search at its parent.
HWnd WindowSystem::deepestChildAt(const Window& w, Point screen, bool passDisabled) const {
    for (HWnd c : w.children) {
        auto cw = find(c);
        if (!cw || !hitTest(*cw, screen)) continue;
        if (passDisabled && (cw->style & WS_DISABLED)) return w.handle;
        return deepestChildAt(*cw, screen, passDisabled);
    }
    return w.handle;
}

// Disabled children are returned here, unlike windowFromPoint with passDisabled, so postMouse can
// drop their input instead of handing it to the parent.
HWnd WindowSystem::inputTarget(Point screen) const {
    // The first top-level window hit in topLevel_ order gets the point.
    for (HWnd h : topLevel_) {
        auto w = find(h);
        if (w && hitTest(*w, screen)) return deepestChildAt(*w, screen, false);
    }
    return 0;
}

HWnd WindowSystem::windowFromPoint(Point screen) const {
    for (HWnd h : topLevel_) {
        auto w = find(h);
        if (w && hitTest(*w, screen)) return deepestChildAt(*w, screen);
    }
    return 0;
}

// The observer hears of the new capture before the old holder gets WM_CAPTURECHANGED with the new
// handle; setting the same window again, or an unknown one, changes nothing.
HWnd WindowSystem::setCapture(HWnd hwnd) {
    const HWnd previous = capture_;
    if (!isWindow(hwnd) || hwnd == capture_) return previous;
    capture_ = hwnd;
    if (observer_) observer_->captureChanged(hwnd);
    if (previous) sendMessage(previous, WM_CAPTURECHANGED, 0, LParam(hwnd));
    return previous;
}

// Reports success even when nothing held the capture, and then sends no message.
bool WindowSystem::releaseCapture() {
    const HWnd previous = capture_;
    capture_ = 0;
    if (previous && observer_) observer_->captureChanged(0);
    if (previous) sendMessage(previous, WM_CAPTURECHANGED, 0, 0);
    return true;
}

bool WindowSystem::trackMouseLeave(HWnd hwnd) {
    if (!isWindow(hwnd)) return false;
    // If the cursor is already outside the window, the leave is posted at once instead of waiting
    // for a move.
    if (windowFromPoint(cursor_) != hwnd) {
        if (tracked_ == hwnd) tracked_ = 0;
        postMessage(hwnd, WM_MOUSELEAVE);
        return true;
    }
    tracked_ = hwnd;
    return true;
}

// Fails when the window is not the one being tracked, so cancelling another window's tracking does
// nothing.
bool WindowSystem::cancelMouseLeave(HWnd hwnd) {
    if (tracked_ != hwnd || hwnd == 0) return false;
    tracked_ = 0;
    return true;
}

WParam WindowSystem::mouseKeyState() const {
    WParam k = 0;
    // The button bits are the ones bitOf gives each button.
    if (buttons_ & 1) k |= MK_LBUTTON;
    if (buttons_ & 2) k |= MK_RBUTTON;
    if (buttons_ & 4) k |= MK_MBUTTON;
    if (keysDown_.count(VK_SHIFT)) k |= MK_SHIFT;
    if (keysDown_.count(VK_CONTROL)) k |= MK_CONTROL;
    return k;
}

// A disabled window takes no mouse input, and neither does its parent in its place.
void WindowSystem::postMouse(HWnd target, MessageId msg) {
    if (!target || !isEnabled(target)) return;
    const Point c = screenToClient(target, cursor_);
    postMessage(target, msg, mouseKeyState(), makeLParam(c.x, c.y));
}

// A tracked window gets WM_MOUSELEAVE as soon as the cursor is over any other window, before the
// move message is posted.
void WindowSystem::mouseMoveTo(Point screen) {
    cursor_ = screen;
    const HWnd under = windowFromPoint(screen);
    if (tracked_ && tracked_ != under) {
        postMessage(tracked_, WM_MOUSELEAVE);
        tracked_ = 0;
    }
    postMouse(capture_ ? capture_ : inputTarget(screen), WM_MOUSEMOVE);
    updateCursor();
}

// Moves the cursor off every window, so any tracked window is told the mouse left without a move
// message.
void WindowSystem::pointerElsewhere(Point screen) {
    cursor_ = screen;
    if (tracked_) postMessage(tracked_, WM_MOUSELEAVE);
    tracked_ = 0;
}

bool WindowSystem::setWindowCursor(HWnd hwnd, int cursor) {
    auto w = find(hwnd);
    if (!w) return false;
    w->cursor = cursor;
    updateCursor();
    return true;
}

int WindowSystem::windowCursor(HWnd hwnd) const {
    // Walks up through the parents until one sets a shape; 0 means unset, and the arrow is used
    // when no ancestor sets one.
    for (auto w = find(hwnd); w; w = find(w->parent)) {
        if (w->cursor != 0) return w->cursor;
        if (w->parent == 0) break;
    }
    return IDC_ARROW;
}

void WindowSystem::updateCursor() {
    // While the mouse is captured, the capturing window decides the shape wherever the cursor is.
    const HWnd under = capture_ ? capture_ : windowFromPoint(cursor_);
    const int shape = under ? windowCursor(under) : IDC_ARROW;
    // The observer hears only of real changes.
    if (shape == cursorShape_) return;
    cursorShape_ = shape;
    if (observer_) observer_->cursorChanged(shape);
}

namespace {
unsigned bitOf(MouseButton b) {
    switch (b) {
        case MouseButton::Left: return 1;
        case MouseButton::Right: return 2;
        case MouseButton::Middle: return 4;
    }
    return 0;
}
// Down, up and double click of each button.
struct ButtonMessages {
    MessageId down, up, dbl;
};
ButtonMessages messagesOf(MouseButton b) {
    switch (b) {
        case MouseButton::Left: return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
        case MouseButton::Right: return {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};
        case MouseButton::Middle: return {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK};
    }
    return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
}
}  // namespace

void WindowSystem::mouseButtonDown(MouseButton button) {
    buttons_ |= bitOf(button);
    const HWnd target = capture_ ? capture_ : inputTarget(cursor_);
    if (!target) return;
    const std::int64_t now = base::clock().tickMs();
    const LastPress& last = lastPress_;
    // A press is a double click only on the same window and button, within kDoubleClickMs and
    // kDoubleClickBox of the last press, and only if that press was not itself a double, so a
    // third quick click posts a plain down again.
    const bool isDouble = last.hwnd == target && last.button == button && !last.wasDouble &&
                          now - last.tick <= kDoubleClickMs &&
                          std::abs(cursor_.x - last.at.x) <= kDoubleClickBox &&
                          std::abs(cursor_.y - last.at.y) <= kDoubleClickBox;
    lastPress_ = LastPress{target, button, now, cursor_, isDouble};
    postMouse(target, isDouble ? messagesOf(button).dbl : messagesOf(button).down);
}

void WindowSystem::mouseButtonUp(MouseButton button) {
    buttons_ &= ~bitOf(button);
    // The button bit is cleared even when no window gets the release.
    postMouse(capture_ ? capture_ : inputTarget(cursor_), messagesOf(button).up);
}

void WindowSystem::mouseWheel(int delta) {
    // The wheel goes to the focused window before the one under the cursor, and its position is
    // given in screen coordinates, not client ones.
    const HWnd target = focus_ ? focus_ : windowFromPoint(cursor_);
    if (!target || !isEnabled(target)) return;
    // The delta goes in the high 16 bits as an unsigned word with the key state below it; for
    // example, -120 becomes 0xFF88 in the high word.
    const WParam w = (WParam(static_cast<std::uint16_t>(delta)) << 16) | mouseKeyState();
    postMessage(target, WM_MOUSEWHEEL, w, makeLParam(cursor_.x, cursor_.y));
}

namespace {
// The character a key types, 0 for none.
int charOf(int vk, bool shift) {
    // Letters type lower case unless Shift is held, digits ignore Shift, and other keys type
    // nothing.
    if (vk == VK_SPACE || vk == VK_RETURN || vk == VK_TAB || vk == VK_BACK || vk == VK_ESCAPE)
        return vk;
    if (vk >= 'A' && vk <= 'Z') return shift ? vk : vk - 'A' + 'a';
    if (vk >= '0' && vk <= '9') return vk;
    return 0;
}
}  // namespace

// keysDown_ changes at once, while keyState_ changes only when doEvents dispatches the posted key
// message, unless no window would receive it.
void WindowSystem::keyDown(int vk, bool translate) {
    keysDown_.insert(vk);
    const HWnd target = focus_ ? focus_ : active_;
    if (!target) {
        keyState_.insert(vk);
        return;
    }
    postMessage(target, WM_KEYDOWN, WParam(vk), 1);
    if (!translate) return;
    // The character is posted after the key message, so handlers see WM_KEYDOWN first.
    if (int c = charOf(vk, keysDown_.count(VK_SHIFT) != 0)) postMessage(target, WM_CHAR, WParam(c), 1);
}

void WindowSystem::typeChar(unsigned char c) {
    const HWnd target = focus_ ? focus_ : active_;
    if (target) postMessage(target, WM_CHAR, WParam(c), 1);
}

// Sets both key sets at once without posting anything, so the state is visible to the next read
// without a message.
void WindowSystem::setKeyState(int vk, bool down) {
    if (down) {
        keysDown_.insert(vk);
        keyState_.insert(vk);
    } else {
        keysDown_.erase(vk);
        keyState_.erase(vk);
    }
}

void WindowSystem::keyUp(int vk) {
    keysDown_.erase(vk);
    const HWnd target = focus_ ? focus_ : active_;
    if (!target) {
        keyState_.erase(vk);
        return;
    }
    postMessage(target, WM_KEYUP, WParam(vk), LParam(0xC0000001u));
}

void WindowSystem::keyPress(int vk) {
    keyDown(vk);
    keyUp(vk);
}

// Returns 0 when the window cannot take focus, otherwise the previously focused window.
HWnd WindowSystem::setFocus(HWnd hwnd) {
    const HWnd previous = focus_;
    if (hwnd == 0) {
        focus_ = 0;
        if (previous) sendMessage(previous, WM_KILLFOCUS, 0, 0);
        return previous;
    }
    if (!isWindow(hwnd) || !isVisible(hwnd) || !isEnabled(hwnd)) return 0;
    if (hwnd == previous) return previous;
    const HWnd top = topLevelOf(hwnd);
    // Leaving a window for another: it gets its focus back when it is activated again.
    if (previous && topLevelOf(previous) != top) keepFocusFor(previous);
    focus_ = hwnd;
    if (previous) sendMessage(previous, WM_KILLFOCUS, WParam(hwnd), 0);
    // A WM_KILLFOCUS handler may already have moved the focus elsewhere, and then the new window
    // is not told it gained it.
    if (focus_ == hwnd) sendMessage(hwnd, WM_SETFOCUS, WParam(previous), 0);
    if (active_ != top) activate(top);
    return previous;
}

// active_ and the observer change before either window is told, so WM_ACTIVATE handlers already
// see the new active window.
void WindowSystem::activate(HWnd top) {
    const HWnd previous = active_;
    if (previous == top) return;
    active_ = top;
    if (auto w = find(top)) notifyTop(*w, change::kActivated);
    if (previous) sendMessage(previous, WM_ACTIVATE, WA_INACTIVE, LParam(top));
    sendMessage(top, WM_ACTIVATE, WA_ACTIVE, LParam(previous));
}

// Raises the window, activates it, and keeps the focus if it already lies inside; otherwise the
// remembered window gets it, or the top-level window itself.
bool WindowSystem::setForegroundWindow(HWnd hwnd) {
    const HWnd top = topLevelOf(hwnd);
    auto w = find(top);
    if (!w) return false;
    placeInZOrder(*w, HWND_TOP);
    notifyTop(*w, change::kZOrder);
    activate(top);
    if (focus_ && topLevelOf(focus_) == top) return true;
    // The focus goes back to the window that had it when this one was left, if it still can
    // take it.
    const HWnd last = w->lastFocus;
    // The remembered focus is used once and cleared.
    w->lastFocus = 0;
    const bool back = last && topLevelOf(last) == top && isVisible(last) && isEnabled(last);
    setFocus(back ? last : top);
    return true;
}

void WindowSystem::keepFocusFor(HWnd focus) {
    if (auto t = find(topLevelOf(focus))) t->lastFocus = focus;
}

// Both fields are cleared before the messages go out, so handlers see no active or focused window.
void WindowSystem::deactivate() {
    const HWnd was = active_, focus = focus_;
    if (focus) keepFocusFor(focus);
    active_ = 0;
    focus_ = 0;
    if (was) {
        if (auto w = find(was)) notifyTop(*w, change::kActivated);
        sendMessage(was, WM_ACTIVATE, WA_INACTIVE, 0);
    }
    if (focus) sendMessage(focus, WM_KILLFOCUS, 0, 0);
}

bool WindowSystem::setTabIndex(HWnd hwnd, int index) {
    auto w = find(hwnd);
    if (!w) return false;
    w->tabIndex = index;
    return true;
}

int WindowSystem::tabIndex(HWnd hwnd) const {
    auto w = find(hwnd);
    return w ? w->tabIndex : 0;
}

// Collects every visible, enabled tab stop below the top-level window, sorts them by tab index
// with creation order breaking ties, and steps one place with wraparound.
HWnd WindowSystem::nextTabStop(HWnd from, bool previous) const {
    const HWnd top = topLevelOf(from);
    if (!top) return 0;
    std::vector<std::shared_ptr<Window>> stops;
    std::vector<HWnd> pending{top};
    while (!pending.empty()) {
        auto w = find(pending.back());
        pending.pop_back();
        if (!w) continue;
        for (HWnd c : w->children) pending.push_back(c);
        if (w->handle != top && (w->style & WS_TABSTOP) && isVisible(w->handle) &&
            isEnabled(w->handle))
            stops.push_back(w);
    }
    if (stops.empty()) return 0;
    std::sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) {
        return a->tabIndex != b->tabIndex ? a->tabIndex < b->tabIndex : a->serial < b->serial;
    });
    auto it = std::find_if(stops.begin(), stops.end(),
                           [&](const auto& w) { return w->handle == from; });
    const auto n = static_cast<std::ptrdiff_t>(stops.size());
    // From a window that is not a stop, forward starts at the first stop and backward at the last.
    if (it == stops.end()) return previous ? stops.back()->handle : stops.front()->handle;
    std::ptrdiff_t i = it - stops.begin();
    // n is added before the modulo so stepping back from the first stop wraps to the last; for
    // example with 3 stops, index 0 goes back to 2.
    i = previous ? (i + n - 1) % n : (i + 1) % n;
    return stops[static_cast<std::size_t>(i)]->handle;
}

}  // namespace qv::gui
