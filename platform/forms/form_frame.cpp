/*
 * Builds a form's window styles, extended styles and frame insets from its BorderStyle and
 * ControlBox, draws the frame (raised border, gradient caption bar, title-bar buttons, caption
 * text), and tells which part of the frame a point lies on. frameLookOf condenses a Form into a
 * FrameLook, which drawing and insets both read. captionBar and titleButtons hold the geometry
 * shared by drawing and framePartAt, so the close button is hit exactly where it is drawn.
 */
#include "platform/forms/form_frame.h"

#include <string_view>

#include "platform/forms/drawing.h"
#include "platform/forms/form.h"
#include "platform/gui/messages.h"

namespace qv::forms {
namespace {

// Glyphs of the title-bar buttons, '#' in button text.
constexpr const char* kClose[] = {"##....##", ".##..##.", "..####..", "...##...", "..####..", ".##..##.", "##....##"};
constexpr const char* kMinimise[] = {"......", "......", "......", "......", "......", "######", "######"};
constexpr const char* kMaximise[] = {"#########", "#########", "#.......#", "#.......#", "#.......#",
                                     "#.......#", "#.......#", "#########"};

template <size_t N>
void drawGlyph(gfx::DeviceContext& dc, const Rect& face, const char* const (&rows)[N]) {
    // Height is the row count and width the first row's length. kClose is 8 wide and 7 high, so on
    // a 15 by 13 face it starts 3 pixels in on both axes.
    const int h = int(N), w = int(std::string_view(rows[0]).size());
    const int x0 = face.left + (int(face.width()) - w) / 2, y0 = face.top + (int(face.height()) - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rows[y][x] == '#') dc.setPixelV(x0 + x, y0 + y, sys(gfx::kColourButtonText));
}

// The caption bar, less the line of face colour under it.
Rect captionBar(const FrameLook& look, int width) {
    // The bottom stops one short of border plus caption, leaving the last row of the caption
    // height for the face-colour line. With border 4, caption 18 and width 200, the bar is {4, 4,
    // 196, 21}.
    return {look.border, look.border, width - look.border, look.border + look.caption - 1};
}

// The title-bar buttons: two pixels in from the bar's ends, a little narrower than the bar is high.
struct TitleButtons {
    int faceWidth, faceHeight;
    Rect close;
};

TitleButtons titleButtons(const Rect& bar) {
    // A bar 17 high gives faces 13 high and 15 wide, with the close face ending 2 pixels before
    // the bar's right edge.
    const int bh = int(bar.height()) - 4, bw = bh + 2;
    return {bw, bh, {bar.right - 2 - bw, bar.top + 2, bar.right - 2, bar.top + 2 + bh}};
}

}  // namespace

// BorderStyle 0 is a bare popup with no caption. Only styles 2 and 5 are sizable. Minimise and
// maximise boxes come only with styles 1 and 2 and a ControlBox.
std::uint32_t windowStyle(const Form& form) {
    const int style = form.BorderStyle();
    std::uint32_t s = gui::WS_POPUP;
    if (style == 0) return s;
    s |= gui::WS_CAPTION;
    if (form.ControlBox()) s |= gui::WS_SYSMENU;
    if (style == 2 || style == 5) s |= gui::WS_THICKFRAME;
    if (form.ControlBox() && (style == 1 || style == 2)) s |= gui::WS_MINIMIZEBOX | gui::WS_MAXIMIZEBOX;
    return s;
}

std::uint32_t windowExStyle(const Form& form) {
    std::uint32_t s = 0;
    // Style 3 gets the dialog frame, and styles 4 and up become tool windows.
    if (form.BorderStyle() == 3) s |= gui::WS_EX_DLGMODALFRAME;
    if (form.BorderStyle() >= 4) s |= gui::WS_EX_TOOLWINDOW;
    if (form.ShowInTaskbar()) s |= gui::WS_EX_APPWINDOW;
    return s;
}

FrameLook frameLookOf(const Form& form) {
    const int style = form.BorderStyle();
    // minMaxBoxes follows the same rule windowStyle uses for WS_MINIMIZEBOX and WS_MAXIMIZEBOX, so
    // the drawn buttons match the styles.
    return FrameLook{form.borderPixels(), form.captionPixels(), form.ControlBox(),
                     form.ControlBox() && (style == 1 || style == 2), form.Caption()};
}

gui::Insets frameInsetsOf(const FrameLook& look) {
    return gui::Insets{look.border, look.border + look.caption, look.border, look.border};
}

gui::Insets frameInsetsOf(const Form& form) { return frameInsetsOf(frameLookOf(form)); }

void drawWindowFrame(gfx::DeviceContext& dc, const Form& form, int width, int height, bool active) {
    drawWindowFrame(dc, frameLookOf(form), width, height, active);
}

void drawWindowFrame(gfx::DeviceContext& dc, const FrameLook& look, int width, int height, bool active) {
    // With neither border nor caption, nothing at all is painted.
    if (look.border == 0 && look.caption == 0) return;
    Rect rc{0, 0, width, height};
    dc.fillRect(rc, Brush::solid(sys(active ? gfx::kColourActiveBorder : gfx::kColourInactiveBorder)));
    dc.drawEdge(rc, gfx::edge::kRaised, gfx::edge::kRect | gfx::edge::kAdjust);
    const Rect bar = captionBar(look, width);
    // A caption of 0 puts the bar's bottom above its top, so only the border is drawn.
    if (bar.isEmpty()) return;
    dc.gradientColumns(sys(active ? gfx::kColourActiveCaption : gfx::kColourInactiveCaption),
                       sys(active ? gfx::kColourGradientActiveCaption : gfx::kColourGradientInactiveCaption),
                       bar.left, bar.top, bar.right - 1, bar.bottom);
    // This tracks the left edge of the leftmost button drawn, so the caption text stops short of
    // the buttons.
    int buttonsLeft = bar.right;
    if (look.closeBox) {
        const TitleButtons tb = titleButtons(bar);
        auto button = [&](int right, auto& glyph) {
            Rect face{right - tb.faceWidth, bar.top + 2, right, bar.top + 2 + tb.faceHeight};
            Rect inside = face;
            // drawButtonFace gets a copy, so the glyph is centred on the face as laid out.
            drawButtonFace(dc, inside);
            drawGlyph(dc, face, glyph);
            return face.left;
        };
        // Bar right 196 with 15-wide faces: close spans 179 to 194, and buttonsLeft becomes 177.
        buttonsLeft = button(tb.close.right, kClose) - 2;
        if (look.minMaxBoxes) {
            // Maximise and minimise abut each other with no gap. Continuing the example, they span
            // 162 to 177 and 147 to 162, and buttonsLeft ends at 145.
            buttonsLeft = button(buttonsLeft, kMaximise);
            buttonsLeft = button(buttonsLeft, kMinimise) - 2;
        }
    }
    // The caption is in the system's bold caption font, whatever the form's own font.
    dc.selectFont(gfx::Font{"MS Sans Serif", 8.25, true});
    // The text runs from 3 pixels in to 2 pixels short of the buttons; in the example it ends at
    // 143.
    Rect text{bar.left + 3, bar.top, buttonsLeft - 2, bar.bottom};
    drawCaption(dc, look.text, text, dt::kLeft | dt::kVCenter | dt::kSingleLine | dt::kNoPrefix,
                sys(active ? gfx::kColourCaptionText : gfx::kColourInactiveCaptionText), true);
}

// Only the close button is told apart. The minimise and maximise buttons, and any point on the
// border, count as Caption or None.
FramePart framePartAt(const Form& form, int width, gfx::Point p) {
    if (form.BorderStyle() == 0) return FramePart::None;
    const Rect bar = captionBar(frameLookOf(form), width);
    if (!bar.contains(p.x, p.y)) return FramePart::None;
    if (form.ControlBox() && titleButtons(bar).close.contains(p.x, p.y)) return FramePart::Close;
    return FramePart::Caption;
}

}  // namespace qv::forms
