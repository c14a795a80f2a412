/*
 * Mirrors one top-level window of the window system as an X window and keeps the two in step. The
 * constructor picks the kind once, creates and sets up the X window, then shapes it and maps it if
 * needed. Afterwards changed() turns window-system change bits into geometry, shape, stacking and
 * visibility requests, while configured(), exposed() and mapChanged() bring X events back. shown_
 * holds the rectangle last asked for or reported, and configureSerial_ lets configured() skip
 * reports older than the last move. Damage collects in dirty_ and flush() copies it out only while
 * the window is mapped and has a surface.
 */
#include "platform/present/x11/presented_window.h"

#include <algorithm>

#include "platform/gui/messages.h"
#include "platform/gui/tooltip.h"
#include "platform/gui/window_observer.h"
#include "platform/present/x11/shape.h"
#include "platform/present/x11/window_properties.h"
#include "platform/present/x11/xlib.h"

namespace qv::present::x11 {
namespace {

// Exposure and structure events drive painting and geometry; the rest is the input the presenter
// forwards.
constexpr long kEventMask = ExposureMask | StructureNotifyMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                            ButtonReleaseMask | PointerMotionMask | EnterWindowMask | LeaveWindowMask |
                            FocusChangeMask;

// An X window cannot be empty; a window of no size stays unmapped.
unsigned side(std::int64_t v) { return unsigned(std::max<std::int64_t>(1, v)); }

}  // namespace

// A no-activate or tooltip window is a Popup even when it has a caption, because this test runs
// first.
PresentedWindow::Kind PresentedWindow::kindOf(const gui::WindowSystem& ws, gui::HWnd top) {
    // Tooltips and balloons are never activated, whatever their styles say.
    if ((ws.exStyle(top) & gui::WS_EX_NOACTIVATE) || ws.className(top) == gui::kTooltipClass) return Kind::Popup;
    // Every bit of WS_CAPTION must be set; a style with only some of them counts as Borderless.
    if ((ws.style(top) & gui::WS_CAPTION) == gui::WS_CAPTION) return Kind::Framed;
    return Kind::Borderless;
}

PresentedWindow::PresentedWindow(Connection& conn, gui::WindowSystem& ws, gui::HWnd top, const PixelFormat& format,
                                 TextInput& text, const gfx::Picture* icon)
    : conn_(conn), ws_(ws), top_(top), text_(text), kind_(kindOf(ws, top)), image_(conn, format) {
    ::Display* dpy = conn_.display();
    // Set before creation so the X window starts where wantedRect() puts it, the client area for a
    // framed window.
    shown_ = wantedRect();
    XSetWindowAttributes attrs{};
    attrs.background_pixmap = kNone;  // every pixel comes from the surface; nothing flashes first
    attrs.border_pixel = 0;
    // Popups bypass the window manager, so they get no frame and are not moved by it.
    attrs.override_redirect = kind_ == Kind::Popup ? True : False;
    long mask = kEventMask;
    attrs.event_mask = mask;
    xid_ = XCreateWindow(dpy, conn_.root(), shown_.left, shown_.top, side(shown_.width()), side(shown_.height()), 0,
                         conn_.depth(), InputOutput, conn_.visual(), CWBackPixmap | CWBorderPixel | CWOverrideRedirect |
                                                                          CWEventMask,
                         &attrs);
    // Popups get no text input and keep the mask given at creation; other windows are attached
    // first and then have the mask selected, in that order.
    if (kind_ != Kind::Popup) {
        text_.attach(xid_, mask);
        XSelectInput(dpy, xid_, mask);
    }
    gc_ = XCreateGC(dpy, xid_, 0, nullptr);
    // Without this, every image put could produce a GraphicsExpose or NoExpose event.
    XSetGraphicsExposures(dpy, gc_, False);
    setProtocols(conn_, xid_);
    setTitle(conn_, xid_, ws_.text(top_));
    setDecorated(conn_, xid_, kind_ == Kind::Framed);
    // Read before writeState(), which writes it into the initial state.
    above_ = ws_.isTopmost(top_);
    writeState();
    setSizeHints(conn_, xid_, shown_, kind_ == Kind::Framed && (ws_.style(top_) & gui::WS_THICKFRAME));
    if (kind_ == Kind::Framed) setIcon(icon);
    // Shaped before syncVisibility() may map it, so it never appears unshaped.
    syncShape();
    syncVisibility();
}

PresentedWindow::~PresentedWindow() {
    text_.detach(xid_);
    XFreeGC(conn_.display(), gc_);
    XDestroyWindow(conn_.display(), xid_);
}

void PresentedWindow::setIcon(const gfx::Picture* icon) { x11::setIcon(conn_, xid_, icon); }

gfx::Point PresentedWindow::offset() const {
    if (kind_ != Kind::Framed) return {0, 0};
    const gui::Insets in = ws_.frameInsets(top_);
    return {in.left, in.top};
}

gfx::Rect PresentedWindow::wantedRect() const {
    const gfx::Rect r = ws_.windowRect(top_);
    if (kind_ != Kind::Framed) return r;
    const gui::Insets in = ws_.frameInsets(top_);
    // The max() keeps a frame wider than the window from giving a negative size. Example: window
    // (100,100,300,400) with insets left 4, top 30, right 4, bottom 4 gives (104,130,296,396), 192
    // by 266.
    return {r.left + in.left, r.top + in.top, std::max(r.left + in.left, r.right - in.right),
            std::max(r.top + in.top, r.bottom - in.bottom)};
}

void PresentedWindow::writeState() {
    const bool tool = (ws_.exStyle(top_) & gui::WS_EX_TOOLWINDOW) != 0;
    const Atom type = kind_ == Kind::Popup ? conn_.atoms().netWmWindowTypeTooltip
                      : tool               ? conn_.atoms().netWmWindowTypeUtility
                                           : conn_.atoms().netWmWindowTypeNormal;
    // Owned windows and tool windows keep off the taskbar.
    setInitialState(conn_, xid_, above_, tool || ws_.owner(top_) != 0, type);
}

void PresentedWindow::changed(unsigned changes) {
    if (changes & gui::change::kText) setTitle(conn_, xid_, ws_.text(top_));
    if (changes & (gui::change::kMoved | gui::change::kSized)) syncGeometry();
    if (changes & gui::change::kRegion) syncShape();
    if (changes & gui::change::kZOrder) {
        const bool above = ws_.isTopmost(top_);
        if (above != above_) {
            above_ = above;
            // A mapped window's state changes through a request to the window manager; before
            // mapping, the initial properties are rewritten instead.
            if (wantMapped_) {
                requestAbove(conn_, xid_, above);
            } else {
                writeState();
            }
        }
    }
    // A size change can shrink the rectangle to empty, which hides the window.
    if (changes & (gui::change::kShown | gui::change::kHidden | gui::change::kSized | gui::change::kStyle))
        syncVisibility();
}

void PresentedWindow::syncGeometry() {
    const gfx::Rect want = wantedRect();
    if (want == shown_) return;
    // A pure move skips the size hints and the shape.
    const bool sized = want.width() != shown_.width() || want.height() != shown_.height();
    shown_ = want;
    // The serial of the move lets configured() drop ConfigureNotify events the server sent before
    // it.
    configureSerial_ = NextRequest(conn_.display());
    XMoveResizeWindow(conn_.display(), xid_, want.left, want.top, side(want.width()), side(want.height()));
    if (sized) {
        setSizeHints(conn_, xid_, want, kind_ == Kind::Framed && (ws_.style(top_) & gui::WS_THICKFRAME));
        // The region and the image follow the new size.
        syncShape();
    }
}

void PresentedWindow::syncVisibility() {
    const gfx::Rect want = wantedRect();
    // An empty rectangle stays unmapped, because side() would make it 1 by 1.
    const bool show = ws_.isVisible(top_) && !want.isEmpty();
    if (show == wantMapped_) return;
    wantMapped_ = show;
    if (show) {
        // Geometry is brought up to date first, so the window maps at its current place.
        syncGeometry();
        XMapWindow(conn_.display(), xid_);
    } else if (kind_ == Kind::Popup) {
        // Override-redirect popups are simply unmapped; other windows are withdrawn, which also
        // tells the window manager they left the normal state.
        XUnmapWindow(conn_.display(), xid_);
    } else {
        XWithdrawWindow(conn_.display(), xid_, conn_.screen());
    }
}

void PresentedWindow::syncShape() {
    const gui::WindowRegion* region = ws_.windowRegion(top_);
    applyShape(conn_, xid_, region, offset());
}

void PresentedWindow::damage(const gfx::Region& area) {
    syncGeometry();
    // syncGeometry() first, so shown_ has the size that flush() will use.
    dirty_ = gfx::Region::combine(dirty_, area, gfx::CombineMode::Or);
}

void PresentedWindow::flush() {
    // While unmapped, the damage is kept; mapping damages the whole window anyway.
    if (!mapped_ || dirty_.isEmpty()) return;
    const gfx::Canvas* surface = ws_.surface(top_);
    if (!surface) return;
    const gfx::Region area = std::move(dirty_);
    dirty_ = gfx::Region();
    image_.put(xid_, gc_, *surface, offset(), int(shown_.width()), int(shown_.height()), area);
}

void PresentedWindow::exposed(const XExposeEvent& e) {
    const gfx::Point o = offset();
    // Expose coordinates are X-window coordinates; adding the offset makes them surface
    // coordinates. Example: offset (4,30) and an expose at (10,5) of 20 by 10 give (14,35,34,45).
    damage(gfx::Region::rect(e.x + o.x, e.y + o.y, e.x + o.x + e.width, e.y + o.y + e.height));
}

void PresentedWindow::mapChanged(bool mapped) {
    mapped_ = mapped;
    if (mapped) {
        const gfx::Point o = offset();
        damage(gfx::Region::rect(o.x, o.y, o.x + int(shown_.width()), o.y + int(shown_.height())));
        // Activation is asked for only when the window system already has this window active.
        if (ws_.activeWindow() == top_ && kind_ != Kind::Popup) requestActivation(conn_, xid_);
    }
}

void PresentedWindow::configured(const XConfigureEvent& e) {
    // What the server did before our last move or size is already out of date.
    if (e.serial < configureSerial_ && !e.send_event) return;
    gfx::Rect at{e.x, e.y, e.x + e.width, e.y + e.height};
    // A real event of a reparented window gives its place inside the frame, so it is translated to
    // the root.
    if (!e.send_event && !parentIsRoot_) {
        // Inside the window manager's frame: where that puts it on the screen.
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(conn_.display(), xid_, conn_.root(), 0, 0, &x, &y, &child);
        at = {x, y, x + e.width, y + e.height};
    }
    if (at == shown_) return;
    shown_ = at;
    // Our own request echoed back: the window system already agrees.
    if (at == wantedRect()) return;
    // Moved or sized by the window manager or the person: the window system follows.
    const gfx::Point o = offset();
    const gui::Insets in = kind_ == Kind::Framed ? ws_.frameInsets(top_) : gui::Insets{};
    // Undoes wantedRect(): at (104,130) of 192 by 266 with insets 4,30,4,4 becomes position
    // (100,100) and size 200 by 300.
    ws_.setWindowPos(top_, gui::HWND_TOP, at.left - o.x, at.top - o.y, int(at.width()) + in.left + in.right,
                     int(at.height()) + in.top + in.bottom, gui::SWP_NOZORDER | gui::SWP_NOACTIVATE);
}

}  // namespace qv::present::x11
