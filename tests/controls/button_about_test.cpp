// isButton's About box, shown by About and driven by real input on its window: a topmost
// window of its own above the host, whose Close face shows a press and whose click hides it.
// Its picture is compared with tests/fixtures/controls/button_about.png by tolerance (text may
// move a little with another font library); QV_UPDATE_REFERENCES=1 writes it afresh instead.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "button_test_host.h"
#include "platform/gui/messages.h"
#include "tests/picture_check.h"

namespace qv::controls {
namespace {

// The Close face on the box's client area.
constexpr int kFaceLeft = 290, kFaceTop = 80, kFaceRight = 359, kFaceBottom = 105;

gfx::Colour sys(int index) { return gfx::sysColour(index); }

class ButtonAboutTest : public testing::ButtonHostTest {
protected:
    ButtonAboutTest() {
        // Large enough to lie under the box, which comes up in the middle of the screen.
        form_.Move(0, 0, 12000, 9000);
        button_.Move(300, 300, 1125, 345);
        form_.Show();
    }

    gui::HWnd showBox() {
        button_.About();
        ws_.doEvents();
        return button_.aboutWindow();
    }
    // A point of the box's client area on the screen.
    gui::Point onBox(int x, int y) const { return ws_.clientToScreen(button_.aboutWindow(), {x, y}); }
    // A pixel of the box's client area as its window shows it now.
    gfx::Colour boxPixel(int x, int y) {
        const gui::HWnd box = button_.aboutWindow();
        ws_.updateWindow(box);
        const gui::Insets in = ws_.frameInsets(box);
        return ws_.surface(box)->pixel(in.left + x, in.top + y);
    }
    // The face's inner top row: lit when the face is up, in shadow when pressed.
    bool facePressed() {
        const gfx::Colour c = boxPixel(kFaceLeft + 10, kFaceTop + 1);
        EXPECT_TRUE(c == sys(gfx::kColourButtonShadow) || c == sys(gfx::kColourButtonHighlight));
        return c == sys(gfx::kColourButtonShadow);
    }

    isButton button_{form_, "cmdAllow"};
};

TEST_F(ButtonAboutTest, AboutShowsTheBoxAsATopmostFramedWindowOfItsOwn) {
    EXPECT_EQ(button_.aboutWindow(), 0) << "no box before About";
    const gui::HWnd box = showBox();
    ASSERT_NE(box, 0);
    EXPECT_EQ(ws_.parent(box), 0);
    EXPECT_EQ(ws_.owner(box), 0);
    EXPECT_TRUE(ws_.isVisible(box));
    EXPECT_EQ(ws_.text(box), "About isButton 3.7.0");
    EXPECT_TRUE(ws_.isTopmost(box));
    EXPECT_EQ(ws_.topLevelWindows().front(), box);
    const std::uint32_t frame = gui::WS_CAPTION | gui::WS_THICKFRAME | gui::WS_MINIMIZEBOX;
    EXPECT_EQ(ws_.style(box) & frame, frame);
    EXPECT_EQ(ws_.style(box) & gui::WS_SYSMENU, 0u) << "no title-bar buttons";
    EXPECT_EQ(ws_.frameInsets(box), (gui::Insets{4, 23, 4, 4}));
    EXPECT_EQ(ws_.clientRect(box), (gui::Rect{0, 0, 370, 116}));
    EXPECT_EQ(ws_.activeWindow(), box);
    // Over the host form, the pointer finds the box.
    const gui::Rect r = ws_.windowRect(box);
    const gui::Point middle{int(r.left + r.width() / 2), int(r.top + r.height() / 2)};
    ASSERT_TRUE(ws_.windowRect(form_.hWnd()).contains(middle.x, middle.y));
    EXPECT_EQ(ws_.windowFromPoint(middle), box);

    EXPECT_EQ(showBox(), box) << "About again shows the same box";
    std::size_t boxes = 0;
    for (gui::HWnd h : ws_.allWindows()) boxes += ws_.className(h) == ws_.className(box) ? 1 : 0;
    EXPECT_EQ(boxes, 1u);
}

TEST_F(ButtonAboutTest, APressDrawsTheFacePressedAndAClickHidesTheBox) {
    struct Case {
        const char* name;
        gui::Point at;                    // client point of the press
        std::function<void()> beforeUp;   // what happens between press and release
        bool pressedLook;                 // the face while the button is down
        bool hidden;                      // after the release
    };
    const auto drawnOff = [&] { moveTo(offButtons()); };
    const Case cases[] = {
        {"a click on the Close face", {320, 92}, {}, true, true},
        {"a click elsewhere on the box", {40, 60}, {}, true, true},
        {"pressed on the box, released off it", {320, 92}, drawnOff, true, false},
        {"a press on the caption bar", {100, -10}, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock_.advance(1000);  // no double click with the case before
        const gui::HWnd box = showBox();
        EXPECT_FALSE(facePressed());
        moveTo(onBox(c.at.x, c.at.y));
        press();
        EXPECT_EQ(facePressed(), c.pressedLook);
        if (c.beforeUp) c.beforeUp();
        release();
        EXPECT_EQ(ws_.isVisible(box), !c.hidden);
        EXPECT_EQ(ws_.capture(), 0);
        if (!c.hidden) {
            EXPECT_FALSE(facePressed()) << "a press given up shows the face up again";
        }
    }
}

TEST_F(ButtonAboutTest, TheFaceCornersAreCutInTheSystemColours) {
    showBox();
    for (bool pressed : {false, true}) {
        SCOPED_TRACE(pressed ? "pressed" : "up");
        if (pressed) moveTo(onBox(320, 92)), press();
        for (gfx::Point p : {gfx::Point{kFaceLeft, kFaceTop}, {kFaceRight, kFaceTop}, {kFaceLeft, kFaceBottom},
                             {kFaceRight, kFaceBottom}})
            EXPECT_EQ(boxPixel(p.x, p.y), sys(gfx::kColourButtonFace)) << p.x << "," << p.y;
        for (gfx::Point p : {gfx::Point{kFaceLeft + 1, kFaceTop + 1}, {kFaceRight - 1, kFaceTop + 1},
                             {kFaceLeft + 1, kFaceBottom - 1}, {kFaceRight - 1, kFaceBottom - 1}})
            EXPECT_EQ(boxPixel(p.x, p.y), sys(gfx::kColourButtonShadow)) << p.x << "," << p.y;
        EXPECT_EQ(boxPixel(kFaceLeft + 10, kFaceTop), sys(gfx::kColourButtonShadow)) << "the outline";
    }
}

TEST_F(ButtonAboutTest, TheBoxGoesWithItsControl) {
    auto other = std::make_unique<isButton>(form_, "cmdOther");
    other->site();
    other->About();
    const gui::HWnd destroyed = other->aboutWindow();
    ASSERT_TRUE(ws_.isWindow(destroyed));
    other.reset();
    EXPECT_FALSE(ws_.isWindow(destroyed)) << "a control destroyed";

    const gui::HWnd unloaded = showBox();
    ASSERT_TRUE(ws_.isWindow(unloaded));
    forms::Unload(form_);
    EXPECT_FALSE(ws_.isWindow(unloaded)) << "a control whose host unloaded";
}

TEST_F(ButtonAboutTest, PictureOfTheBox) {
    const gui::HWnd box = showBox();
    ASSERT_TRUE(ws_.printWindow(box));
    const gfx::Canvas picture = *ws_.surface(box);

    qv::testing::expectMatchesReference(picture, "controls", "button_about", 0.002);
}

}  // namespace
}  // namespace qv::controls
