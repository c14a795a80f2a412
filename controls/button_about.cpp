// isButton's About box: a window of its own, made the first time About shows it and gone with
// the control. It names the control and its version beside a Close face; a press on the box
// shows the face pressed, and a click on the box hides it. The box keeps no state but whether
// the face is pressed, which it holds in its window's user data.
#include <string>
#include <string_view>

#include "controls/button.h"
#include "controls/button_draw.h"
#include "platform/forms/form_frame.h"
#include "platform/gui/messages.h"
#include "platform/gui/window_system.h"

namespace qv::controls {
namespace {

constexpr const char* kAboutClass = "isButtonAbout";
// The style the box rests with, hidden and without a frame, until About frames it.
constexpr std::uint32_t kRestStyle = gui::WS_POPUP;
constexpr std::uint32_t kFrameStyle = gui::WS_CAPTION | gui::WS_THICKFRAME | gui::WS_MINIMIZEBOX;

// The client area and what is drawn on it.
constexpr int kClientWidth = 370, kClientHeight = 116;
constexpr gfx::Rect kTitle{20, 10, 220, 40};
constexpr gfx::Rect kVersion{160, 70, kClientWidth, kClientHeight};
constexpr gfx::Rect kFace{290, 80, 360, 106};

gfx::Colour sys(int index) { return gfx::sysColour(index); }

// A caption bar over a sizing border; no title-bar buttons, as the box has no system menu.
forms::FrameLook frameLook(std::string_view title) { return {4, 19, false, false, title}; }

bool isPressed(gui::HWnd box) { return gui::windows().userData(box) != 0; }

void setPressed(gui::HWnd box, bool pressed) {
    gui::WindowSystem& ws = gui::windows();
    if (isPressed(box) == pressed) return;
    ws.setUserData(box, pressed ? 1 : 0);
    ws.invalidateRect(box, &kFace);
}

// The Close face: raised, or sunken with its caption a pixel down and right; each corner cut to
// the box's colour with the outline carried round it a pixel inside.
void drawFace(gfx::DeviceContext& dc, bool pressed) {
    const gfx::Colour face = sys(gfx::kColourButtonFace), shadow = sys(gfx::kColourButtonShadow);
    const int x1 = kFace.left, y1 = kFace.top, x2 = kFace.right - 1, y2 = kFace.bottom - 1;
    FillRectColor(dc, kFace, face);
    DrawFrame(dc, x1, y1, x2 - x1, y2 - y1, shadow);
    if (pressed) {
        DrawLineDC(dc, x1 + 1, y1 + 1, x2, y1 + 1, shadow);
        DrawLineDC(dc, x1 + 1, y1 + 1, x1 + 1, y2, shadow);
    } else {
        const gfx::Colour light = sys(gfx::kColourButtonHighlight);
        DrawLineDC(dc, x1 + 1, y1 + 1, x2, y1 + 1, light);
        DrawLineDC(dc, x1 + 1, y1 + 1, x1 + 1, y2, light);
        DrawLineDC(dc, x1 + 2, y2 - 1, x2, y2 - 1, shadow);
        DrawLineDC(dc, x2 - 1, y1 + 2, x2 - 1, y2 - 1, shadow);
    }
    for (gfx::Point p : {gfx::Point{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}}) dc.setPixelV(p.x, p.y, face);
    for (gfx::Point p : {gfx::Point{x1 + 1, y1 + 1}, {x2 - 1, y1 + 1}, {x1 + 1, y2 - 1}, {x2 - 1, y2 - 1}})
        dc.setPixelV(p.x, p.y, shadow);
    const int shift = pressed ? 1 : 0;
    gfx::Rect text{kFace.left + shift, kFace.top + shift, kFace.right + shift, kFace.bottom + shift};
    dc.drawText("Close", text, gfx::dt::kCenter | gfx::dt::kVCenter | gfx::dt::kSingleLine);
}

void paintAbout(gui::HWnd box) {
    gui::WindowSystem& ws = gui::windows();
    gfx::DeviceContext dc = ws.beginPaint(box);
    dc.fillRect(ws.clientRect(box), gfx::Brush::solid(sys(gfx::kColourButtonFace)));
    dc.setBkMode(gfx::BackgroundMode::Transparent);
    dc.setTextColour(sys(gfx::kColourButtonText));
    const unsigned line = gfx::dt::kVCenter | gfx::dt::kSingleLine;
    dc.selectFont(gfx::Font{"Verdana", 16, true});
    gfx::Rect title = kTitle;
    dc.drawText("isButton", title, line);
    dc.selectFont(gfx::Font{"Verdana", 8});
    gfx::Rect version = kVersion;
    dc.drawText(std::string("Version ") + isButton::kVersion, version, line);
    drawFace(dc, isPressed(box));
}

bool inClient(gui::HWnd box, gui::LParam l) {
    return gui::windows().clientRect(box).contains(gui::xOf(l), gui::yOf(l));
}

gui::LResult aboutProc(gui::HWnd box, gui::MessageId msg, gui::WParam w, gui::LParam l) {
    gui::WindowSystem& ws = gui::windows();
    switch (msg) {
        case gui::WM_NCPAINT: {
            gfx::DeviceContext dc = ws.windowDC(box);
            const gfx::Rect r = ws.windowRect(box);
            const std::string title = ws.text(box);
            forms::drawWindowFrame(dc, frameLook(title), int(r.width()), int(r.height()), ws.activeWindow() == box);
            return 0;
        }
        case gui::WM_PAINT:
            paintAbout(box);
            return 0;
        case gui::WM_ACTIVATE: {
            // The caption bar shows whether the box is active.
            const gui::Insets in = ws.frameInsets(box);
            const gfx::Rect bar{-in.left, -in.top, ws.clientRect(box).right + in.right, 0};
            ws.invalidateRect(box, &bar);
            return 0;
        }
        case gui::WM_LBUTTONDOWN:
        case gui::WM_LBUTTONDBLCLK:
            if (!inClient(box, l)) return 0;
            ws.setCapture(box);
            setPressed(box, true);
            return 0;
        case gui::WM_LBUTTONUP: {
            if (!isPressed(box)) return 0;
            setPressed(box, false);
            ws.releaseCapture();
            // Released off the box, the press is given up.
            if (inClient(box, l)) ws.showWindow(box, false);
            return 0;
        }
        case gui::WM_CAPTURECHANGED:
            setPressed(box, false);
            return 0;
        case gui::WM_CLOSE:
            // Closed from its frame, it hides as a click does; the control keeps it.
            ws.showWindow(box, false);
            return 0;
        default:
            return ws.defWindowProc(box, msg, w, l);
    }
}

gui::HWnd makeAboutWindow() {
    gui::WindowSystem& ws = gui::windows();
    if (!ws.isClassRegistered(kAboutClass)) ws.registerClass(gui::WindowClass{kAboutClass, aboutProc});
    const gui::Insets in = forms::frameInsetsOf(frameLook(""));
    const int width = kClientWidth + in.left + in.right, height = kClientHeight + in.top + in.bottom;
    // In the middle of the screen.
    const gfx::Rect screen = ws.screenArea();
    gui::CreateParams p;
    p.className = kAboutClass;
    p.style = kRestStyle;
    p.x = screen.left + int(screen.width() - width) / 2;
    p.y = screen.top + int(screen.height() - height) / 2;
    p.width = width;
    p.height = height;
    return ws.createWindow(p);
}

}  // namespace

void isButton::saveAboutStyle() { aboutStyle_ = kRestStyle; }

void isButton::About() {
    gui::WindowSystem& ws = gui::windows();
    if (!ws.isWindow(about_)) about_ = makeAboutWindow();
    if (about_ == 0) return;
    // The frame comes before the style that asks for it, so whoever shows the box finds both.
    ws.setFrameInsets(about_, forms::frameInsetsOf(frameLook("")));
    ws.setStyle(about_, aboutStyle_ | kFrameStyle | (ws.style(about_) & gui::WS_VISIBLE));
    ws.setText(about_, std::string("About isButton ") + kVersion);
    ws.setWindowPos(about_, gui::HWND_TOPMOST, 0, 0, 0, 0, gui::SWP_NOSIZE | gui::SWP_NOMOVE | gui::SWP_SHOWWINDOW);
    // Shown in front of everything, it is also the window the person works in.
    ws.setForegroundWindow(about_);
}

void isButton::destroyAbout() {
    gui::WindowSystem& ws = gui::windows();
    if (ws.isWindow(about_)) ws.destroyWindow(about_);
    about_ = 0;
}

}  // namespace qv::controls
