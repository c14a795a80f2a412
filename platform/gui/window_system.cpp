// Windows, their properties and their places in the z-order.
#include "platform/gui/window_system.h"

#include <unistd.h>

#include <algorithm>

#include "platform/base/text.h"
#include "platform/gui/notification_area.h"
#include "platform/gui/tooltip.h"
#include "platform/gui/window_observer.h"
#include "platform/gui/window_record.h"

namespace qv::gui {

// tray_ is built from the member initializer, before the body runs. Registering the tooltip class
// here means tooltip windows can be created as soon as the system exists.
WindowSystem::WindowSystem() : tray_(std::make_unique<NotificationArea>(*this)) {
    registerTooltipClass(*this);
}

WindowSystem::~WindowSystem() = default;

// The function-static fallback is constructed on the first call, whether or not it is the instance
// that gets returned.
WindowSystem& windows() {
    static WindowSystem fallback;
    return Service<WindowSystem>::get(fallback);
}

NotificationArea& WindowSystem::notificationArea() { return *tray_; }

// The first check rejects an empty name. The second rejects a duplicate, compared without case.
// Because of this, createWindow's case-insensitive search can match at most one class.
bool WindowSystem::registerClass(WindowClass cls) {
    if (cls.name.empty() || isClassRegistered(cls.name)) return false;
    classes_.push_back(std::move(cls));
    return true;
}

bool WindowSystem::isClassRegistered(const std::string& name) const {
    return std::any_of(classes_.begin(), classes_.end(),
                       [&](const WindowClass& c) { return base::equalsNoCase(c.name, name); });
}

// This lookup returns shared ownership, so the record outlives destroyWindow for as long as the
// caller holds it. record() below is for reads that finish at once.
std::shared_ptr<WindowSystem::Window> WindowSystem::find(HWnd hwnd) const {
    auto it = windows_.find(hwnd);
    return it == windows_.end() ? nullptr : it->second;
}

WindowSystem::Window* WindowSystem::record(HWnd hwnd) const {
    auto it = windows_.find(hwnd);
    return it == windows_.end() ? nullptr : it->second.get();
}

// The new stamp comes from layoutClock_, which only counts up and also stamps new top-level
// windows. A stamp is never reused, so every cached visibleArea and every whole-window mark taken
// under the old stamp stops matching. A dead handle changes nothing.
void WindowSystem::layoutChanged(HWnd hwnd) {
    if (Window* top = record(topLevelOf(hwnd))) top->layout = ++layoutClock_;
}

std::uint64_t WindowSystem::layoutOf(HWnd hwnd) const {
    const Window* top = record(topLevelOf(hwnd));
    return top ? top->layout : 0;
}

// A top-level window's siblings are topLevel_. A child's siblings are its parent's children. The
// result is nullptr when the parent record is gone.
std::vector<HWnd>* WindowSystem::siblingList(const Window& w) {
    if (w.parent == 0) return &topLevel_;
    auto p = find(w.parent);
    return p ? &p->children : nullptr;
}

const std::vector<HWnd>* WindowSystem::siblingList(const Window& w) const {
    if (w.parent == 0) return &topLevel_;
    auto p = find(w.parent);
    return p ? &p->children : nullptr;
}

HWnd WindowSystem::createWindow(const CreateParams& p) {
    auto cls = std::find_if(classes_.begin(), classes_.end(), [&](const WindowClass& c) {
        return base::equalsNoCase(c.name, p.className);
    });
    if (cls == classes_.end()) return 0;
    // A child needs a live parent. A top-level window may have no owner (0), but an owner it names
    // must be live.
    const bool child = (p.style & WS_CHILD) != 0;
    if (child && !isWindow(p.parent)) return 0;
    if (!child && p.parent != 0 && !isWindow(p.parent)) return 0;

    auto w = std::make_shared<Window>();
    // Handles and serials only count up. Sorting handles therefore gives creation order, which
    // allWindows and destroyTree rely on. The serial also seeds the default tab order.
    w->handle = nextHandle_++;
    w->serial = nextSerial_++;
    if (!child) w->layout = ++layoutClock_;
    w->tabIndex = static_cast<int>(w->serial);
    w->className = cls->name;
    w->text = p.text;
    w->style = p.style;
    // Only top-level windows can be in the topmost band.
    w->exStyle = child ? (p.exStyle & ~WS_EX_TOPMOST) : p.exStyle;
    w->id = p.id;
    if (child) {
        w->parent = p.parent;
    } else {
        w->owner = p.parent;
    }
    // CW_USEDEFAULT becomes 0, and a negative size is clamped to 0. For example, x=10 and width=-5
    // give left=10 and right=10.
    auto coord = [](int v) { return v == CW_USEDEFAULT ? 0 : v; };
    w->rect = Rect{coord(p.x), coord(p.y), coord(p.x) + std::max(0, coord(p.width)),
                   coord(p.y) + std::max(0, coord(p.height))};
    if (cls->proc) w->proc = std::make_shared<const WndProc>(cls->proc);
    if (!child) {
        // Only top-level windows get a surface. It is the window's full size and is filled with
        // the button-face colour until painted.
        w->surface = std::make_unique<gfx::Canvas>(static_cast<int>(w->rect.width()), static_cast<int>(w->rect.height()),
                                                   gfx::sysColour(gfx::kColourButtonFace));
    }
    // The window is registered and placed in the z-order before WM_CREATE, so the handler can
    // already use the handle and its relations.
    windows_[w->handle] = w;
    placeInZOrder(*w, HWND_TOP);

    const HWnd h = w->handle;
    if (sendMessage(h, WM_CREATE) == -1) {
        destroyWindow(h);
        return 0;
    }
    // A WM_CREATE handler may have destroyed the window itself without returning -1.
    if (!isWindow(h)) return 0;
    if (p.style & WS_VISIBLE) invalidate(h);
    notifyTop(*w, change::kCreated | ((p.style & WS_VISIBLE) ? change::kShown : 0));
    return h;
}

// Children and empty change sets are never reported.
void WindowSystem::notifyTop(const Window& w, unsigned changes) {
    if (observer_ && w.parent == 0 && changes != 0) observer_->topLevelChanged(w.handle, changes);
}

// The list is top first, and topmost windows lead it. The window is erased first so that
// topmostCount excludes it and it never appears twice.
void WindowSystem::placeInZOrder(Window& w, HWnd insertAfter) {
    std::vector<HWnd>* list = siblingList(w);
    if (!list) return;
    std::erase(*list, w.handle);
    const bool top = w.parent == 0;
    auto topmostCount = [&] {
        return static_cast<std::size_t>(std::count_if(list->begin(), list->end(), [&](HWnd h) {
            auto o = find(h);
            return o && (o->exStyle & WS_EX_TOPMOST);
        }));
    };
    std::size_t at = 0;
    // For a child, HWND_TOPMOST and HWND_NOTOPMOST leave the band bit alone. For a top-level
    // window they set or clear the bit. Either way they then act as HWND_TOP.
    if (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        if (top) {
            if (insertAfter == HWND_TOPMOST) {
                w.exStyle |= WS_EX_TOPMOST;
            } else {
                w.exStyle &= ~WS_EX_TOPMOST;
            }
        }
        insertAfter = HWND_TOP;
    }
    if (insertAfter == HWND_BOTTOM) {
        if (top) w.exStyle &= ~WS_EX_TOPMOST;
        at = list->size();
    } else if (insertAfter == HWND_TOP) {
        // A non-topmost top-level window goes just below the topmost band. For example, with [T1,
        // T2, A] where T1 and T2 are topmost, W goes in at index 2. A topmost window or a child
        // goes to index 0.
        at = (top && !(w.exStyle & WS_EX_TOPMOST)) ? topmostCount() : 0;
    } else {
        auto it = std::find(list->begin(), list->end(), insertAfter);
        if (it == list->end()) {
            // An insertAfter that is not a sibling is treated as HWND_TOP.
            at = (top && !(w.exStyle & WS_EX_TOPMOST)) ? topmostCount() : 0;
        } else {
            at = static_cast<std::size_t>(it - list->begin()) + 1;
            if (top) {
                // Going just below a window takes that window's band.
                auto o = find(insertAfter);
                if (o->exStyle & WS_EX_TOPMOST) {
                    w.exStyle |= WS_EX_TOPMOST;
                } else {
                    w.exStyle &= ~WS_EX_TOPMOST;
                }
            }
        }
    }
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(std::min(at, list->size())),
                 w.handle);
}

bool WindowSystem::isWindow(HWnd hwnd) const { return hwnd != 0 && windows_.count(hwnd) != 0; }

// Only parents are followed, never owners. The walk stops at the top-level window.
bool WindowSystem::isDescendantOrSelf(HWnd hwnd, HWnd ancestor) const {
    for (auto w = find(hwnd); w; w = find(w->parent)) {
        if (w->handle == ancestor) return true;
        if (w->parent == 0) break;
    }
    return false;
}

bool WindowSystem::destroyWindow(HWnd hwnd) {
    auto w = find(hwnd);
    // The destroying flag makes a nested destroy of the same window, for example from its own
    // WM_DESTROY, return false instead of running twice.
    if (!w || w->destroying) return false;
    destroyTree(w);
    return true;
}

void WindowSystem::destroyTree(const std::shared_ptr<Window>& w) {
    w->destroying = true;
    // Owned windows go first, as they would be left without their owner.
    std::vector<HWnd> owned;
    // windows_ is unordered, so the owned handles are sorted. They are then destroyed oldest
    // first.
    for (const auto& [h, o] : windows_) {
        if (o->owner == w->handle) owned.push_back(h);
    }
    std::sort(owned.begin(), owned.end());  // in the order made
    for (HWnd h : owned) destroyWindow(h);

    // Marks the whole parent for repainting where the child stood, while the child's record still
    // exists.
    if (w->parent != 0 && (w->style & WS_VISIBLE)) invalidateRect(w->parent, nullptr);
    // The observer hears of the destruction while the handle is still valid. Clearing WS_VISIBLE
    // next keeps paintTree and the presenter off the dying window.
    notifyTop(*w, change::kDestroyed);
    w->style &= ~WS_VISIBLE;
    sendMessage(w->handle, WM_DESTROY);
    // A copy is iterated because each child's unlink erases it from w->children.
    for (HWnd c : std::vector<HWnd>(w->children)) {
        if (auto cw = find(c); cw && !cw->destroying) destroyTree(cw);
    }
    sendMessage(w->handle, WM_NCDESTROY);
    unlink(*w);
}

// Every reference the system keeps is cleared here, so none of them outlives the handle. Erasing
// from windows_ makes isWindow false at once.
void WindowSystem::unlink(Window& w) {
    if (auto* list = siblingList(w)) std::erase(*list, w.handle);
    timers_.killWindow(w.handle);
    tray_->removeWindow(w.handle);
    if (capture_ == w.handle) capture_ = 0;
    if (tracked_ == w.handle) tracked_ = 0;
    if (focus_ == w.handle) focus_ = 0;
    if (active_ == w.handle) active_ = 0;
    if (lastPress_.hwnd == w.handle) lastPress_ = {};
    // Running handlers hold the record through their frames; it goes when they return.
    windows_.erase(w.handle);
}

HWnd WindowSystem::parent(HWnd hwnd) const {
    auto w = find(hwnd);
    return w ? w->parent : 0;
}

HWnd WindowSystem::setParent(HWnd hwnd, HWnd newParent) {
    auto w = find(hwnd);
    // Only child windows can be moved. A new parent inside the window's own subtree would create a
    // cycle, so it is refused.
    if (!w || w->parent == 0 || !isWindow(newParent) || isDescendantOrSelf(newParent, hwnd)) return 0;
    const HWnd old = w->parent;
    if (old == newParent) return old;
    const bool shown = (w->style & WS_VISIBLE) != 0;
    // The first mark is taken under the old parent, and layoutChanged is then called on both the
    // old and the new top-level window. The second invalidateRect therefore sees a fresh layout
    // and marks the new place instead of returning early on the old mark. The rect is kept, so the
    // window keeps its coordinates, now in the new parent's client area.
    if (shown) invalidateRect(hwnd, nullptr);  // what it covered in its old parent
    layoutChanged(hwnd);
    if (auto* list = siblingList(*w)) std::erase(*list, hwnd);
    w->parent = newParent;
    layoutChanged(hwnd);
    placeInZOrder(*w, HWND_TOP);
    if (shown) invalidateRect(hwnd, nullptr);
    return old;
}

HWnd WindowSystem::owner(HWnd hwnd) const {
    auto w = find(hwnd);
    return w ? w->owner : 0;
}

HWnd WindowSystem::topLevelOf(HWnd hwnd) const {
    const Window* w = record(hwnd);
    while (w && w->parent != 0) w = record(w->parent);
    return w ? w->handle : 0;
}

std::string WindowSystem::className(HWnd hwnd) const {
    auto w = find(hwnd);
    return w ? w->className : std::string();
}

std::string WindowSystem::text(HWnd hwnd) const {
    auto w = find(hwnd);
    return w ? w->text : std::string();
}

bool WindowSystem::setText(HWnd hwnd, const std::string& text) {
    auto w = find(hwnd);
    if (!w) return false;
    // Setting the same text succeeds without notifying the observer.
    if (w->text == text) return true;
    w->text = text;
    notifyTop(*w, change::kText);
    return true;
}

int WindowSystem::controlId(HWnd hwnd) const {
    auto w = find(hwnd);
    return w ? w->id : 0;
}

std::uint32_t WindowSystem::style(HWnd hwnd) const {
    auto w = find(hwnd);
    return w ? w->style : 0;
}

// Setting WS_VISIBLE or WS_DISABLED here neither invalidates nor sends a message. showWindow and
// enableWindow do those things.
bool WindowSystem::setStyle(HWnd hwnd, std::uint32_t style) {
    auto w = find(hwnd);
    if (!w) return false;
    if (w->style == style) return true;
    w->style = style;
    notifyTop(*w, change::kStyle);
    return true;
}

std::uint32_t WindowSystem::exStyle(HWnd hwnd) const {
    auto w = find(hwnd);
    return w ? w->exStyle : 0;
}

bool WindowSystem::setExStyle(HWnd hwnd, std::uint32_t exStyle) {
    auto w = find(hwnd);
    if (!w) return false;
    const bool wasTopmost = w->exStyle & WS_EX_TOPMOST;
    // Children lose WS_EX_TOPMOST. When the band changes, the window moves to the top of its new
    // band. The observer hears kStyle even when nothing changed.
    w->exStyle = w->parent ? (exStyle & ~WS_EX_TOPMOST) : exStyle;
    if (wasTopmost != bool(w->exStyle & WS_EX_TOPMOST)) {
        placeInZOrder(*w, HWND_TOP);
        notifyTop(*w, change::kZOrder);
    }
    notifyTop(*w, change::kStyle);
    return true;
}

std::intptr_t WindowSystem::userData(HWnd hwnd) const {
    auto w = find(hwnd);
    return w ? w->userData : 0;
}

bool WindowSystem::setUserData(HWnd hwnd, std::intptr_t value) {
    auto w = find(hwnd);
    if (!w) return false;
    w->userData = value;
    return true;
}

std::any* WindowSystem::classData(HWnd hwnd) {
    auto w = find(hwnd);
    return w ? &w->classData : nullptr;
}

// Every window belongs to this process.
int WindowSystem::processId(HWnd hwnd) const { return isWindow(hwnd) ? int(::getpid()) : 0; }
int WindowSystem::currentProcessId() { return int(::getpid()); }

// Sorting is needed because windows_ is unordered.
std::vector<HWnd> WindowSystem::allWindows() const {
    std::vector<HWnd> out;
    for (const auto& [h, w] : windows_) out.push_back(h);
    std::sort(out.begin(), out.end());  // handles count up as windows are made
    return out;
}

// Each parent adds its own origin plus its frame insets, because a child's rect is in its parent's
// client coordinates. For example, a top-level window at (100,50) with left 4 and top 20 insets
// places a child rect (10,10,60,40) at (114,80,164,110).
Rect WindowSystem::windowRect(HWnd hwnd) const {
    const Window* w = record(hwnd);
    if (!w) return {};
    Rect r = w->rect;
    for (const Window* p = record(w->parent); p; p = record(p->parent)) {
        const int dx = p->rect.left + p->insets.left, dy = p->rect.top + p->insets.top;
        r.left += dx;
        r.right += dx;
        r.top += dy;
        r.bottom += dy;
        if (p->parent == 0) break;
    }
    return r;
}

Rect WindowSystem::placement(HWnd hwnd) const {
    auto w = find(hwnd);
    return w ? w->rect : Rect{};
}

Rect WindowSystem::clientRect(HWnd hwnd) const {
    auto w = find(hwnd);
    if (!w) return {};
    const int width = w->rect.right - w->rect.left - w->insets.left - w->insets.right;
    const int height = w->rect.bottom - w->rect.top - w->insets.top - w->insets.bottom;
    // The size is clamped to 0 when the insets are larger than the window.
    return Rect{0, 0, std::max(0, width), std::max(0, height)};
}

bool WindowSystem::setFrameInsets(HWnd hwnd, Insets insets) {
    auto w = find(hwnd);
    if (!w) return false;
    if (w->insets == insets) return true;
    w->insets = insets;
    layoutChanged(hwnd);
    invalidate(hwnd);
    return true;
}

Insets WindowSystem::frameInsets(HWnd hwnd) const {
    auto w = find(hwnd);
    return w ? w->insets : Insets{};
}

Point WindowSystem::clientToScreen(HWnd hwnd, Point p) const {
    const Rect r = windowRect(hwnd);
    const Insets in = frameInsets(hwnd);
    return Point{p.x + r.left + in.left, p.y + r.top + in.top};
}

Point WindowSystem::screenToClient(HWnd hwnd, Point p) const {
    const Rect r = windowRect(hwnd);
    const Insets in = frameInsets(hwnd);
    return Point{p.x - r.left - in.left, p.y - r.top - in.top};
}

bool WindowSystem::moveWindow(HWnd hwnd, int x, int y, int width, int height) {
    return setWindowPos(hwnd, HWND_TOP, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool WindowSystem::setWindowPos(HWnd hwnd, HWnd insertAfter, int x, int y, int width,
                                int height, std::uint32_t flags) {
    auto w = find(hwnd);
    if (!w) return false;
    const Rect old = w->rect;
    Rect r = old;
    // SWP_NOMOVE keeps the old position. Without SWP_NOSIZE, a negative width or height is clamped
    // to 0.
    if (!(flags & SWP_NOMOVE)) {
        r.right = x + (old.right - old.left);
        r.bottom = y + (old.bottom - old.top);
        r.left = x;
        r.top = y;
    }
    if (!(flags & SWP_NOSIZE)) {
        r.right = r.left + std::max(0, width);
        r.bottom = r.top + std::max(0, height);
    }
    const bool moved = r.left != old.left || r.top != old.top;
    const bool sized = r.width() != old.width() || r.height() != old.height();
    // A child leaves its old place for its parent to paint again.
    if (w->parent != 0 && (moved || sized)) invalidateRect(hwnd, nullptr);
    w->rect = r;
    if (moved || sized) layoutChanged(hwnd);
    // A resize gives the surface the new size, refilled with the button-face colour, before any
    // repaint.
    if (w->surface && sized) {
        w->surface->resize(static_cast<int>(r.width()), static_cast<int>(r.height()),
                           gfx::sysColour(gfx::kColourButtonFace));
    }
    unsigned changes = (moved ? change::kMoved : 0) | (sized ? change::kSized : 0);
    if (!(flags & SWP_NOZORDER)) {
        placeInZOrder(*w, insertAfter);
        changes |= change::kZOrder;
        if (w->parent != 0) invalidateRect(hwnd, nullptr);
    }
    // A top-level window that only moved is not repainted, because its surface is in window
    // coordinates and no pixel of it changes.
    if (sized || (moved && w->parent != 0)) invalidateRect(hwnd, nullptr);
    notifyTop(*w, changes);
    // WM_MOVE and WM_SIZE go out after the observer is notified. A flag to show or hide is applied
    // last.
    if (moved) sendMessage(hwnd, WM_MOVE, 0, makeLParam(r.left, r.top));
    if (sized) {
        sendMessage(hwnd, WM_SIZE, SIZE_RESTORED,
                    makeLParam(static_cast<int>(r.width()), static_cast<int>(r.height())));
    }
    if (flags & SWP_SHOWWINDOW) showWindow(hwnd, true);
    if (flags & SWP_HIDEWINDOW) showWindow(hwnd, false);
    return true;
}

bool WindowSystem::isTopmost(HWnd hwnd) const { return exStyle(hwnd) & WS_EX_TOPMOST; }

// Sibling lists are top first, so GW_HWNDNEXT is the window below and GW_CHILD is the topmost
// child.
HWnd WindowSystem::getWindow(HWnd hwnd, int relation) const {
    auto w = find(hwnd);
    if (!w) return 0;
    if (relation == GW_OWNER) return w->owner;
    if (relation == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
    const auto* list = siblingList(*w);
    if (!list || list->empty()) return 0;
    auto it = std::find(list->begin(), list->end(), hwnd);
    switch (relation) {
        case GW_HWNDFIRST: return list->front();
        case GW_HWNDLAST: return list->back();
        case GW_HWNDNEXT: return (it == list->end() || it + 1 == list->end()) ? 0 : *(it + 1);
        case GW_HWNDPREV: return (it == list->end() || it == list->begin()) ? 0 : *(it - 1);
        default: return 0;
    }
}

std::vector<HWnd> WindowSystem::topLevelWindows() const { return topLevel_; }

std::vector<HWnd> WindowSystem::children(HWnd hwnd) const {
    auto w = find(hwnd);
    return w ? w->children : std::vector<HWnd>{};
}

// The search runs in z-order, so the highest matching window wins.
HWnd WindowSystem::findWindow(const std::string& cls, const std::string& text) const {
    for (HWnd h : topLevel_) {
        auto w = find(h);
        if ((cls.empty() || base::equalsNoCase(cls, w->className)) && w->text == text) return h;
    }
    return 0;
}

bool WindowSystem::showWindow(HWnd hwnd, bool show) {
    auto w = find(hwnd);
    if (!w) return false;
    const bool was = w->style & WS_VISIBLE;
    // An unchanged state returns without sending any message.
    if (was == show) return was;
    if (show) {
        w->style |= WS_VISIBLE;
        invalidate(hwnd);
    } else {
        // What the window covered shows its parent again.
        if (w->parent != 0) invalidateRect(hwnd, nullptr);
        w->style &= ~WS_VISIBLE;
        // Keys must not go on reaching a window no one can see; shown again, a window starts
        // afresh with the focus.
        if (focus_ && isDescendantOrSelf(focus_, hwnd)) setFocus(0);
        // Clearing lastFocus means that activating the window again gives the focus to the window
        // itself rather than to a stale child.
        if (w->parent == 0) w->lastFocus = 0;
    }
    notifyTop(*w, show ? change::kShown : change::kHidden);
    sendMessage(hwnd, WM_SHOWWINDOW, show ? 1 : 0, 0);
    return was;
}

bool WindowSystem::isVisible(HWnd hwnd) const {
    const Window* w = record(hwnd);
    if (!w) return false;
    for (; w; w = record(w->parent)) {
        if (!(w->style & WS_VISIBLE)) return false;
        if (w->parent == 0) break;
    }
    return true;
}

bool WindowSystem::enableWindow(HWnd hwnd, bool enable) {
    auto w = find(hwnd);
    if (!w) return false;
    const bool was = !(w->style & WS_DISABLED);
    if (was == enable) return was;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
        // Focus and capture held by the window or anything inside it are dropped before WM_ENABLE
        // is sent.
        if (focus_ && isDescendantOrSelf(focus_, hwnd)) setFocus(0);
        if (capture_ && isDescendantOrSelf(capture_, hwnd)) releaseCapture();
    }
    sendMessage(hwnd, WM_ENABLE, enable ? 1 : 0, 0);
    return was;
}

bool WindowSystem::isEnabled(HWnd hwnd) const {
    auto w = find(hwnd);
    if (!w) return false;
    for (; w; w = find(w->parent)) {
        if (w->style & WS_DISABLED) return false;
        if (w->parent == 0) break;
    }
    return true;
}

bool WindowSystem::setWindowRegion(HWnd hwnd, std::optional<WindowRegion> region, bool redraw) {
    auto w = find(hwnd);
    if (!w) return false;
    // The old shape of a child is marked before the region changes, so its parent repaints what
    // shows again. A top-level window is repainted only when redraw is set. The observer hears
    // kRegion even when the region is unchanged.
    if (w->parent != 0) invalidateRect(hwnd, nullptr);  // the old shape
    if (w->region != region) {
        w->region = std::move(region);
        layoutChanged(hwnd);
    }
    if (redraw || w->parent != 0) invalidate(hwnd);
    notifyTop(*w, change::kRegion);
    return true;
}

// The pointer points into the record and stays valid until the region is set again or the window
// is destroyed.
const WindowRegion* WindowSystem::windowRegion(HWnd hwnd) const {
    auto w = find(hwnd);
    return (w && w->region) ? &*w->region : nullptr;
}

}  // namespace qv::gui
