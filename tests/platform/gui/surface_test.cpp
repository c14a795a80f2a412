// Surfaces of top-level windows: WM_PAINT in z-order into the top-level window's pixels, clipped
// to what of each window shows and to what was marked, and what the observer hears of it.
#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>

#include "platform/gfx/colour.h"
#include "platform/gui/notification_area.h"
#include "platform/gui/window_observer.h"
#include "tests/platform/gui/gui_fixture.h"

namespace qv::gui::testing {
namespace {

// Records every observer callback so tests can check what the window system reported. Surface
// changes keep only the bounding rectangle of the reported region, so tests compare rectangles.
struct Recorder : WindowObserver {
    std::vector<std::pair<HWnd, unsigned>> changes;
    std::vector<std::pair<HWnd, gfx::Rect>> painted;
    int trayChanges = 0;
    std::vector<int> cursors;
    void topLevelChanged(HWnd top, unsigned c) override { changes.emplace_back(top, c); }
    void surfaceChanged(HWnd top, const gfx::Region& area) override { painted.emplace_back(top, area.bounds()); }
    void notificationAreaChanged() override { ++trayChanges; }
    void cursorChanged(int c) override { cursors.push_back(c); }
    // ORs together every change bit reported for h, whatever the order or number of calls, so a
    // test can check for a set of kinds at once. A window never reported, such as a child, gives
    // 0.
    unsigned all(HWnd h) const {
        unsigned bits = 0;
        for (auto& [w, c] : changes)
            if (w == h) bits |= c;
        return bits;
    }
};

// Each window of class "Fill" paints its whole client area in the colour kept as its user data
// and records the order of its paints.
class SurfaceTest : public GuiTest {
protected:
    // Every message but WM_PAINT goes to the default procedure. A paint appends the window to
    // order_ and fills the client rectangle with the colour read from its user data. The
    // destructor detaches the observer because seen is a member that dies with the fixture.
    SurfaceTest() {
        ws_.registerClass(WindowClass{"Fill", [this](HWnd h, MessageId m, WParam w, LParam l) -> LResult {
                                          if (m != WM_PAINT) return ws_.defWindowProc(h, m, w, l);
                                          order_.push_back(h);
                                          gfx::DeviceContext dc = ws_.beginPaint(h);
                                          const Rect r = ws_.clientRect(h);
                                          dc.fillRect(r, gfx::Brush::solid(gfx::Colour(ws_.userData(h))));
                                          return 0;
                                      }});
        ws_.setObserver(&seen);
    }
    ~SurfaceTest() override { ws_.setObserver(nullptr); }

    // The rectangle is in the parent's client coordinates, or in screen coordinates when parent is
    // 0. WS_CHILD is added only for a nonzero parent. For example, {100, 50, 140, 90} gives a
    // 40×40 window at (100, 50). The colour travels as user data, where the Fill procedure reads
    // it back.
    HWnd make(HWnd parent, Rect r, gfx::Colour c) {
        CreateParams p;
        p.className = "Fill";
        p.style = WS_VISIBLE | (parent ? WS_CHILD : 0);
        p.parent = parent;
        p.x = r.left;
        p.y = r.top;
        p.width = int(r.width());
        p.height = int(r.height());
        HWnd h = ws_.createWindow(p);
        ws_.setUserData(h, std::intptr_t(c));
        return h;
    }
    // Reads the top-level window's surface directly, in the window's own coordinates, so it is
    // only for top-level windows; children have no surface.
    gfx::Colour at(HWnd top, int x, int y) const { return ws_.surface(top)->pixel(x, y); }

    Recorder seen;
    std::vector<HWnd> order_;
};

constexpr gfx::Colour kRed = gfx::rgb(255, 0, 0), kGreen = gfx::rgb(0, 255, 0), kBlue = gfx::rgb(0, 0, 255);

// The point (20, 20) lies in both children, and blue wins because high was made last. The last
// report covers the whole 40×40 surface.
TEST_F(SurfaceTest, ChildrenPaintAboveTheirParentAndHigherSiblingsAboveLowerOnes) {
    HWnd top = make(0, {100, 50, 140, 90}, kRed);
    HWnd low = make(top, {5, 5, 25, 25}, kGreen);
    HWnd high = make(top, {15, 15, 35, 35}, kBlue);  // made later: above `low`
    ws_.doEvents();
    EXPECT_EQ(order_, (std::vector<HWnd>{top, low, high}));
    EXPECT_EQ(at(top, 1, 1), kRed);
    EXPECT_EQ(at(top, 6, 6), kGreen);
    EXPECT_EQ(at(top, 20, 20), kBlue);  // the overlap
    EXPECT_EQ(at(top, 36, 36), kRed);
    ASSERT_FALSE(seen.painted.empty());
    EXPECT_EQ(seen.painted.back(), (std::pair<HWnd, Rect>{top, {0, 0, 40, 40}}));
}

// Changing b's user data marks nothing, so if b were repainted (25, 25) would turn green. Only top
// and a paint, and the observer hears just a's 10×10 rectangle.
TEST_F(SurfaceTest, OnlyWindowsCoveringTheMarkedAreaPaintAndOnlyThere) {
    HWnd top = make(0, {0, 0, 40, 40}, kRed);
    HWnd a = make(top, {0, 0, 10, 10}, kGreen);
    HWnd b = make(top, {20, 20, 30, 30}, kBlue);
    ws_.doEvents();
    order_.clear();
    seen.painted.clear();
    // The child's pixels change behind the window system's back; a repaint of `a` alone must
    // leave `b`'s pixels as they are.
    ws_.setUserData(b, std::intptr_t(kGreen));
    ws_.invalidate(a);
    ws_.doEvents();
    EXPECT_EQ(order_, (std::vector<HWnd>{top, a}));
    EXPECT_EQ(at(top, 25, 25), kBlue);
    EXPECT_EQ(seen.painted, (std::vector<std::pair<HWnd, Rect>>{{top, {0, 0, 10, 10}}}));
}

// The inner window is clipped twice: by its parent's 20×20 client area and by the region that
// keeps only x < 15.
TEST_F(SurfaceTest, PaintingIsClippedToParentsAndWindowRegions) {
    HWnd top = make(0, {0, 0, 20, 20}, kRed);
    HWnd inner = make(top, {10, 10, 30, 30}, kBlue);  // reaches beyond its parent
    ws_.setWindowRegion(top, gfx::Region::rect(0, 0, 15, 20), true);
    ws_.doEvents();
    EXPECT_EQ(at(top, 12, 12), kBlue);
    // Outside the parent's region the child draws nothing; the surface keeps its first fill.
    EXPECT_EQ(at(top, 17, 12), gfx::sysColour(gfx::kColourButtonFace));
    // x runs from 10 to 15, cut by the region, and y from 10 to 20, cut by the parent's height.
    gfx::Region area = ws_.visibleArea(inner);
    EXPECT_EQ(area.bounds(), (Rect{10, 10, 15, 20}));
}

// What of a window shows follows every change above it: its parent's place and frame, a region
// on the way up, a new parent, and its own place; and a window marked again after a paint is
// painted again.
TEST_F(SurfaceTest, TheVisibleAreaFollowsEveryChangeAboveTheWindowAndMarksHoldAfterAPaint) {
    HWnd top = make(0, {100, 100, 160, 160}, kRed);
    HWnd mid = make(top, {10, 10, 40, 40}, kGreen);
    HWnd other = make(top, {30, 0, 60, 30}, kGreen);
    HWnd leaf = make(mid, {5, 5, 50, 15}, kBlue);  // reaches beyond `mid`
    // Bounds are worked from the geometry. As made, leaf spans x 15..60, y 15..25 in top, and
    // mid's right edge at 40 cuts it to {15, 15, 40, 25}. After mid moves to (0, 20) with size 30,
    // it becomes {5, 25, 30, 35}. Two-pixel frame insets shift it by 2 and cut it at 28. Under
    // other, which spans 30..60, it is {35, 5, 60, 15}.
    struct Step {
        const char* what;
        std::function<void()> change;
        Rect bounds;  // of leaf's visible area, in top's coordinates
    } steps[] = {
        {"as made", [] {}, {15, 15, 40, 25}},
        {"parent moved", [&] { ws_.moveWindow(mid, 0, 20, 30, 30); }, {5, 25, 30, 35}},
        {"parent framed", [&] { ws_.setFrameInsets(mid, Insets{2, 2, 2, 2}); }, {7, 27, 28, 37}},
        {"region above", [&] { ws_.setWindowRegion(top, gfx::Region::rect(0, 0, 20, 60), true); }, {7, 27, 20, 37}},
        {"region gone", [&] { ws_.setWindowRegion(top, std::nullopt, true); }, {7, 27, 28, 37}},
        {"new parent", [&] { ws_.setParent(leaf, other); }, {35, 5, 60, 15}},
        {"moved itself", [&] { ws_.moveWindow(leaf, 0, 20, 10, 5); }, {30, 20, 40, 25}},
        {"top moved", [&] { ws_.moveWindow(top, 0, 0, 60, 60); }, {30, 20, 40, 25}},
    };
    // Each step first checks the area straight after the change, before any paint, then checks
    // that the paint put blue at the area's top-left corner.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(ws_.visibleArea(leaf).bounds(), step.bounds);
        ws_.doEvents();
        EXPECT_EQ(at(top, step.bounds.left, step.bounds.top), kBlue);
        // Marked twice, painted once; marked again after that paint, painted again.
        for (int round = 0; round < 2; ++round) {
            // The first round shows that two marks before a paint give one paint. The second shows
            // that a mark made after that paint still gives a new one.
            order_.clear();
            ws_.invalidate(leaf);
            ws_.invalidate(leaf);
            ws_.doEvents();
            EXPECT_EQ(std::count(order_.begin(), order_.end(), leaf), 1);
        }
    }
    // Into another top-level window, whose own layout never changed.
    HWnd second = make(0, {300, 300, 340, 340}, kRed);
    HWnd holder = make(second, {4, 6, 30, 30}, kGreen);
    // Asks for holder's area before the move, so the reparent lands in a parent whose area was
    // already worked out and has not changed since.
    ws_.visibleArea(holder);
    ws_.setParent(leaf, holder);
    // Leaf is at (0, 20) with size 10×5, so inside holder at (4, 6) it spans 4..14 and 26..31.
    // Holder's bottom at 30 cuts it.
    EXPECT_EQ(ws_.visibleArea(leaf).bounds(), (Rect{4, 26, 14, 30}));
    ws_.doEvents();
    EXPECT_EQ(at(second, 4, 26), kBlue);
}

// After the move the parent must paint red over the child's old place (5, 5). After the hide it
// must paint red over the new place.
TEST_F(SurfaceTest, HidingOrMovingAChildRepaintsItsParentWhereItWas) {
    HWnd top = make(0, {0, 0, 40, 40}, kRed);
    HWnd c = make(top, {0, 0, 10, 10}, kGreen);
    ws_.doEvents();
    ws_.moveWindow(c, 20, 20, 10, 10);
    ws_.doEvents();
    EXPECT_EQ(at(top, 5, 5), kRed);
    EXPECT_EQ(at(top, 25, 25), kGreen);
    ws_.showWindow(c, false);
    ws_.doEvents();
    EXPECT_EQ(at(top, 25, 25), kRed);
}

// The insets take 2 from each side and 8 from the top: 40−4 gives a client width of 36 and 30−10 a
// height of 20. The client origin therefore sits at (2, 8) in the window, and at (102, 108) on
// screen.
TEST_F(SurfaceTest, AFrameSurroundsTheClientAreaAndIsPaintedFirst) {
    HWnd top = make(0, {100, 100, 140, 130}, kRed);
    ws_.setFrameInsets(top, Insets{2, 8, 2, 2});
    HWnd c = make(top, {0, 0, 5, 5}, kBlue);
    std::vector<MessageId> msgs;
    // The window DC draws in whole-window coordinates, so the green fill covers the frame and the
    // client. The WM_PAINT that follows paints red over the client, leaving only the frame green.
    // Passing every message on lets the Fill procedure still paint.
    ws_.setWindowSubclass(top, 1, [&](HWnd h, MessageId m, WParam w, LParam l, std::uintptr_t, std::intptr_t) {
        if (m == WM_NCPAINT) {
            gfx::DeviceContext dc = ws_.windowDC(h);
            dc.fillRect(Rect{0, 0, 40, 30}, gfx::Brush::solid(kGreen));
        }
        if (m == WM_NCPAINT || m == WM_PAINT) msgs.push_back(m);
        return ws_.defSubclassProc(h, m, w, l);
    });
    ws_.invalidate(top);
    ws_.doEvents();
    EXPECT_EQ(msgs, (std::vector<MessageId>{WM_NCPAINT, WM_PAINT}));
    EXPECT_EQ(ws_.clientRect(top), (Rect{0, 0, 36, 20}));
    EXPECT_EQ(at(top, 1, 1), kGreen);    // the frame
    EXPECT_EQ(at(top, 2, 8), kBlue);     // the child at the client area's corner
    EXPECT_EQ(at(top, 37, 27), kRed);    // the client area
    EXPECT_EQ(ws_.windowRect(c), (Rect{102, 108, 107, 113}));
    EXPECT_EQ(ws_.screenToClient(top, {102, 108}), (gfx::Point{0, 0}));
    // (103, 109) is client point (1, 1), which lies inside c's 5×5 rectangle.
    ws_.mouseMoveTo({103, 109});
    ws_.doEvents();
    EXPECT_EQ(ws_.windowFromPoint({103, 109}), c);
}

// (59, 49) is the last pixel of the new 60×50 surface, so the repaint after the resize must cover
// the added area.
TEST_F(SurfaceTest, TheSurfaceFollowsTheWindowsSize) {
    HWnd top = make(0, {0, 0, 40, 30}, kRed);
    ws_.doEvents();
    ws_.moveWindow(top, 0, 0, 60, 50);
    ws_.doEvents();
    ASSERT_NE(ws_.surface(top), nullptr);
    EXPECT_EQ(ws_.surface(top)->width(), 60);
    EXPECT_EQ(ws_.surface(top)->height(), 50);
    EXPECT_EQ(at(top, 59, 49), kRed);
    EXPECT_EQ(ws_.surface(make(top, {0, 0, 5, 5}, kBlue)), nullptr);  // children have none
}

// A picture of a window is taken whether it shows or not, with its shown children only.
TEST_F(SurfaceTest, PrintWindowPaintsAHiddenWindowWhole) {
    // The top window and one child are hidden, so the loop paints nothing. The print still paints
    // the top and its shown child; the hidden child is skipped, leaving (25, 25) red. The observer
    // is not told, and a child cannot be printed.
    HWnd top = make(0, {0, 0, 40, 30}, kRed);
    HWnd shown = make(top, {0, 0, 10, 10}, kGreen);
    HWnd hidden = make(top, {20, 20, 30, 30}, kBlue);
    ws_.showWindow(hidden, false);
    ws_.showWindow(top, false);
    ws_.doEvents();
    EXPECT_TRUE(order_.empty()) << "a hidden window is not painted by the loop";
    seen.painted.clear();
    EXPECT_TRUE(ws_.printWindow(top));
    EXPECT_EQ(order_, (std::vector<HWnd>{top, shown}));
    EXPECT_EQ(at(top, 5, 5), kGreen);
    EXPECT_EQ(at(top, 25, 25), kRed);
    EXPECT_TRUE(seen.painted.empty()) << "no one sees a hidden window's pixels";
    EXPECT_FALSE(ws_.printWindow(shown));
    order_.clear();
    // Showing the top marks it. The print paints and takes those marks, so the doEvents that
    // follows adds no second round to order_.
    ws_.showWindow(top, true);
    ws_.printWindow(top);
    ws_.doEvents();
    EXPECT_EQ(order_, (std::vector<HWnd>{top, shown})) << "what was marked is painted by the print";
}

// The child's text change must report nothing. The mask test only needs each listed kind reported
// at least once, while destruction must be the last report and carry kDestroyed alone.
TEST_F(SurfaceTest, TheObserverHearsOfTopLevelWindowsOnly) {
    HWnd top = make(0, {0, 0, 40, 30}, kRed);
    HWnd c = make(top, {0, 0, 5, 5}, kBlue);
    ws_.setText(top, "Title");
    ws_.setText(c, "child");
    ws_.moveWindow(top, 10, 10, 50, 30);
    ws_.setWindowRegion(top, gfx::Region::rect(0, 0, 5, 5), false);
    ws_.setWindowPos(top, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ws_.showWindow(top, false);
    EXPECT_EQ(seen.all(c), 0u);
    const unsigned want = change::kCreated | change::kShown | change::kText | change::kMoved | change::kSized |
                          change::kRegion | change::kZOrder | change::kHidden;
    EXPECT_EQ(seen.all(top) & want, want);
    ws_.destroyWindow(top);
    EXPECT_EQ(seen.changes.back(), (std::pair<HWnd, unsigned>{top, change::kDestroyed}));
}

// Adding and deleting an icon each count as one change. Cursor shapes are reported only when they
// change: the hand over top at (5, 5), the I-beam over c at (15, 15), and nothing at (16, 16).
TEST_F(SurfaceTest, TrayIconsAndPointerShapesReachTheObserver) {
    HWnd top = make(0, {0, 0, 40, 30}, kRed);
    HWnd c = make(top, {10, 10, 20, 20}, kBlue);
    NotifyIconData d;
    d.hwnd = top;
    d.id = 1;
    ws_.notificationArea().notifyIcon(NIM_ADD, d);
    ws_.notificationArea().notifyIcon(NIM_DELETE, d);
    EXPECT_EQ(seen.trayChanges, 2);
    ws_.setWindowCursor(top, IDC_HAND);
    ws_.setWindowCursor(c, IDC_IBEAM);
    ws_.mouseMoveTo({5, 5});
    ws_.mouseMoveTo({15, 15});
    ws_.mouseMoveTo({16, 16});  // the same shape: nothing new
    EXPECT_EQ(seen.cursors, (std::vector<int>{IDC_HAND, IDC_IBEAM}));
    EXPECT_EQ(ws_.windowCursor(ws_.windowFromPoint({2, 2})), IDC_HAND);
}

// The read end of a pipe is watched while a 100 ms timer runs. The first doEvents has neither data
// nor a due timer. Once a byte is written, the descriptor's callback runs before the timer within
// the same 100 ms pump.
TEST_F(GuiTest, AReadyDescriptorIsHandledByTheLoopInTurnWithPostedMessages) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    HWnd h = top(0, 0, 10, 10);
    std::vector<std::string> order;
    // Reads one byte only when POLLIN is reported, so each write adds exactly one entry.
    int id = ws_.watchDescriptor(fds[0], POLLIN, [&](short revents) {
        char c;
        if ((revents & POLLIN) && ::read(fds[0], &c, 1) == 1) order.push_back(std::string("fd:") + c);
    });
    ws_.setTimer(h, 1, 100, [&](HWnd, std::uintptr_t, std::int64_t) { order.push_back("timer"); });
    ws_.doEvents();
    EXPECT_TRUE(order.empty());
    ASSERT_EQ(::write(fds[1], "a", 1), 1);
    ws_.pumpFor(100);
    EXPECT_EQ(order, (std::vector<std::string>{"fd:a", "timer"}));
    // Once the watch is removed, the byte "b" is never read, so order keeps its two entries.
    EXPECT_TRUE(ws_.unwatchDescriptor(id));
    ASSERT_EQ(::write(fds[1], "b", 1), 1);
    ws_.doEvents();
    EXPECT_EQ(order.size(), 2u);
    ::close(fds[0]);
    ::close(fds[1]);
}

}  // namespace
}  // namespace qv::gui::testing
