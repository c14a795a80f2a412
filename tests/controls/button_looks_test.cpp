// The looks, pixel by pixel where their steps settle a pixel: corners, outline ends, accents,
// gradient ends and ties (a channel of exactly x.5 rounds to the even neighbour), at 75 by 23
// and at a height of 21. Untouched pixels keep the canvas's own colour, kUntouched. Style 10's
// corner images are made from its edge colours; a few of their pixels are pinned as well.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/button_looks.h"
#include "controls/button_region.h"

namespace qv::controls {
namespace {

// The colour every test canvas starts with. A pixel that still reads it after DrawLook was not
// painted by the look. It is written as a plain 0xRRGGBB number, like the expected pixels, and
// goes through hexColour in the same way as they do, so a Pixel entry of kUntouched asserts that
// the look left that spot alone.
constexpr std::uint32_t kUntouched = 0xFF00FF;  // #RRGGBB, as the colours below
// Width of every button in the two pixel tables. With W = 75, column 37 is the middle of columns 0
// to 74, and W - 1 and W - 2 name the right edge and the column just inside it, so the right-hand
// entries follow the width if it changes.
constexpr int W = 75;
// Handed to LookInputs::backColor in every case, custom or not, so two cases differ only by the
// fields their Look carries.
constexpr gfx::Colour kBack = gfx::rgb(0xD4, 0xD0, 0xC8);       // BackColor when custom
// Handed to LookInputs::highlightColor in every case, in the same way as kBack.
constexpr gfx::Colour kHighlight = gfx::rgb(0x31, 0x6A, 0xC5);  // HighlightColor when custom

// One pinned pixel of a drawing.
struct Pixel {
    // Canvas coordinates. (0, 0) is the button's top-left pixel, because check draws the button
    // over the whole canvas.
    int x, y;
    // Expected colour in the same 0xRRGGBB form as kUntouched, converted by hexColour before the
    // comparison.
    std::uint32_t rrggbb;
};

// One drawing to check: a style number for DrawLook, a state, four input flags and the pixels that
// must come out. The tables fill it by position, so the flags go in this order, and a case that
// sets only displayAsDefault must still spell out the three flags before it.
struct Look {
    const char* name;
    // First argument of DrawLook, choosing which look is drawn.
    int style;
    // Copied into LookInputs::state. The case names pair 1 with normal, 2 with hot, 3 with
    // pressed, 4 with disabled and 5 with defaulted.
    int state;
    // Copied into LookInputs::focused.
    bool focused = false;
    // Becomes LookInputs::useCustomColors. The cases whose names say custom set it.
    bool custom = false;
    // Copied into LookInputs::showFocus. It matters only in cases that are also focused, as in the
    // two "5 custom focused" entries that differ by it alone.
    bool showFocus = false;
    // Copied into LookInputs::displayAsDefault. The cases named "the host's default" set it.
    bool displayAsDefault = false;
    // Only these pixels are compared. The rest of the canvas may hold anything.
    std::vector<Pixel> pixels;
};

// Draws each look on a fresh W by H canvas and compares its pinned pixels exactly. The caller
// chooses the height; the width is always W. SCOPED_TRACE tags every failure with the case name,
// and each pixel failure also names its coordinates.
void check(const std::vector<Look>& looks, int H) {
    for (const Look& l : looks) {
        SCOPED_TRACE(l.name);
        // A new canvas per case, so nothing from the previous look carries over. Every pixel
        // starts as kUntouched.
        gfx::Canvas canvas(W, H, hexColour(kUntouched));
        // The device context the surface draws through; all painting ends up on this canvas.
        gfx::DeviceContext dc(canvas);
        // The surface covers the whole canvas, so the button fills it from (0, 0) to (W - 1, H -
        // 1).
        LookSurface s(dc, W, H);
        LookInputs in;
        // Fields a Look does not carry keep LookInputs' own defaults. Width and height always
        // match the canvas.
        in.width = W, in.height = H, in.state = l.state, in.focused = l.focused, in.showFocus = l.showFocus;
        in.useCustomColors = l.custom, in.displayAsDefault = l.displayAsDefault;
        // Set even when useCustomColors is false, so the non-custom pixels also pin down that
        // these colours do not leak into the system-coloured looks.
        in.backColor = kBack, in.highlightColor = kHighlight;
        // An ASSERT inside a helper returns from check itself. If DrawLook rejects one style, the
        // remaining cases of the table are skipped too, not just this one.
        ASSERT_TRUE(DrawLook(l.style, s, in));
        // Exact comparison with no tolerance, so a tie rounded the wrong way fails. For example,
        // 191.5 rounded down to 191 instead of to the even 192.
        for (const Pixel& p : l.pixels)
            EXPECT_EQ(canvas.pixel(p.x, p.y), hexColour(p.rrggbb)) << "at " << p.x << "," << p.y;
    }
}

TEST(ButtonLooks, TellingPixelsAt75By23) {
    // Fixes the canvas height for this table. The entries written as H - 1 and H - 2 resolve to
    // rows 22 and 21.
    constexpr int H = 23;
    // Each entry reads name, style, state, focused, custom, showFocus, displayAsDefault, pixels.
    // The style 5 custom cases sit apart from the plain style 5 cases because they also read kBack
    // and kHighlight.
    const std::vector<Look> looks = {
        {"0 normal", 0, 1, false, false, false, false,
         {{0, 0, 0xDFDFDF}, {1, 1, 0xFFFFFF}, {W - 1, H - 1, 0x000000}, {W - 2, H - 2, 0x808080}, {37, 11, 0xC0C0C0}}},
        {"0 pressed", 0, 3, false, false, false, false, {{0, 0, 0x808080}, {1, 1, 0x000000}, {W - 1, H - 1, 0xFFFFFF}}},
        {"0 the host's default", 0, 1, false, false, false, true, {{0, 0, 0x000000}, {W - 1, H - 1, 0x000000}, {1, 1, 0xFFFFFF}}},
        {"1 normal", 1, 1, false, false, false, false, {{0, 0, 0xFFFFFF}, {W - 1, H - 1, 0x808080}, {1, 1, 0xC0C0C0}}},
        {"1 pressed", 1, 3, false, false, false, false, {{0, 0, 0x808080}, {W - 1, H - 1, 0xFFFFFF}}},
        {"1 disabled", 1, 4, false, false, false, false, {{0, 0, 0xC0C0C0}, {W - 1, H - 1, 0xC0C0C0}}},
        {"2 normal", 2, 1, false, false, false, false, {{0, 0, 0xC0C0C0}, {W - 1, H - 1, 0xC0C0C0}}},
        {"2 hot", 2, 2, false, false, false, false, {{0, 0, 0xFFFFFF}, {W - 1, H - 1, 0x808080}}},
        // The two rings of the corner frame; the blend next to each far corner is 191.5, so 192.
        {"3 normal", 3, 1, false, false, false, false,
         {{0, 0, 0x808080}, {37, 1, 0xFFFFFF}, {W - 2, H - 2, 0x808080}, {W - 1, H - 1, 0xFFFFFF}, {0, H - 1, 0xC0C0C0},
          {W - 1, 0, 0xC0C0C0}, {1, H - 2, 0xC0C0C0}, {W - 2, 1, 0xC0C0C0}}},
        {"3 hot", 3, 2, false, false, false, false, {{37, 11, 0xA0A0A0}, {0, H - 1, 0xA0A0A0}}},
        {"3 pressed", 3, 3, false, false, false, false, {{37, 11, 0x808080}}},
        {"4 normal", 4, 1, false, false, false, false, {{0, 0, 0xC7C7C7}, {W - 1, H - 1, 0xC7C7C7}}},
        {"4 hot", 4, 2, false, false, false, false,
         {{0, 0, 0x000080}, {W - 1, H - 1, 0x000080}, {37, 11, 0xB0B0D7}, {W - 1, 11, 0x000080}}},
        {"4 pressed", 4, 3, false, false, false, false, {{37, 11, 0x8080BF}}},

        {"5 normal", 5, 1, false, false, false, false,
         {{0, 0, 0xC0C0C0}, {1, 0, 0x6A8BA2}, {2, 0, 0x003C74}, {1, 1, 0x486E90}, {2, 1, 0xBFC7CA}, {W - 1, 0, 0xC0C0C0},
          {W - 1, H - 2, 0x6A8BA2}, {3, 1, 0xFCFCFB}, {3, 18, 0xF1F1EB}, {3, H - 4, 0xEBEBE6}, {3, H - 2, 0xDDD9D0},
          {W - 3, 3, 0xFBFBFA}, {W - 3, H - 3, 0xE5E3DC}, {W - 2, 3, 0xF5F4F2}, {37, 11, 0xF5F5F2}}},
        {"5 hot", 5, 2, false, false, false, false,
         {{1, 1, 0x486E90}, {2, 1, 0xFFF0CF}, {W - 3, 1, 0xFFF0CF}, {37, 2, 0xFDD889}, {37, H - 3, 0xF8B330},
          {37, H - 2, 0xE59710}, {2, H - 2, 0xE59710}, {1, H - 2, 0x486E90}, {1, 2, 0xFDD889}, {1, 11, 0xFAC55C},
          {W - 2, 11, 0xFAC55C}, {W - 2, H - 3, 0xF8B330}, {0, 1, 0x6A8BA2}}},
        {"5 focused", 5, 1, true, false, false, false,
         {{37, H - 2, 0x6982EE}, {37, 1, 0xCEE7FF}, {37, 2, 0xBCD4F6}, {37, H - 3, 0x89ADE4}, {2, 1, 0xCEE7FF},
          {1, 2, 0xBCD4F6}, {1, H - 3, 0x89ADE4}, {1, 11, 0xA3C0ED}}},
        {"5 the host's default", 5, 1, false, false, false, true, {{37, H - 2, 0x6982EE}}},
        // Row 3's top band is 218.5, 215.5, 206.5: to the even 218, 216, 206.
        {"5 pressed", 5, 3, false, false, false, false,
         {{3, 1, 0xD1CCC1}, {37, 2, 0xD6D2C8}, {2, 3, 0xDAD8CE}, {37, 11, 0xE4E3DC}, {37, H - 2, 0xEDECE8},
          {1, 3, 0xDAD8CE}, {1, H - 4, 0xE2E1DA}, {1, H - 3, 0xBFC7CA}, {1, H - 2, 0x486E90}, {2, 4, 0xDAD8CE}, {2, H - 2, 0xBFC7CA},
          {2, H - 1, 0x003C74}, {W - 1, H - 1, 0xC0C0C0}, {W - 1, 0, 0xC0C0C0}}},
        {"5 disabled", 5, 4, false, false, false, false,
         {{0, 0, 0xC9C7BA}, {1, 0, 0xD8D5C7}, {0, 1, 0xD8D5C7}, {1, 1, 0xD8D5C7}, {2, 0, 0xC9C7BA}, {37, 11, 0xF5F4EA},
          {W - 1, H - 1, 0xC9C7BA}, {W - 2, H - 2, 0xD8D5C7}, {W - 1, H - 2, 0xD8D5C7}}},
        {"5 defaulted: the background only", 5, 5, false, false, false, false, {{37, 11, 0xC0C0C0}, {0, 1, 0xC0C0C0}}},

        // The face gradient's middle is 204.5, 200.5, 192.5: to the even 204, 200, 192.
        {"5 custom normal", 5, 1, false, true, false, false,
         {{0, 0, 0xD4D0C8}, {1, 0, 0xBFBBB3}, {2, 0, 0x545048}, {W - 1, 0, 0x545048}, {W - 1, 1, 0xBFBBB3},
          {1, 1, 0x545048}, {37, 1, 0xD9D5CD}, {37, 2, 0xD6D2CA}, {1, 2, 0xD6D2CA}, {W - 2, 2, 0xD6D2CA},
          {1, 3, 0xE7E3DB}, {W - 2, 11, 0xC2BEB6}, {37, 11, 0xCCC8C0}, {37, H - 4, 0xC4C0B8}, {37, H - 3, 0xBCB8B0},
          {37, H - 2, 0xAFABA3}, {37, H - 1, 0x545048}, {0, 11, 0x545048}, {0, 1, 0xBFBBB3}}},
        {"5 custom hot", 5, 2, false, true, false, false,
         {{37, 1, 0x86BFFF}, {37, 2, 0x76AFFF}, {37, H - 3, 0x417AD5}, {37, H - 2, 0x316AC5}, {1, 2, 0x76AFFF},
          {1, H - 3, 0x417AD5}, {1, 11, 0x5C95EA}, {1, 1, 0x545048}, {W - 2, 2, 0x76AFFF}, {W - 1, 5, 0x545048}}},
        {"5 custom focused, focus shown: the system highlight", 5, 1, true, true, true, false,
         {{37, 1, 0x5555D5}, {37, H - 2, 0x000080}}},
        {"5 custom focused, focus not shown", 5, 1, true, true, false, false, {{37, 1, 0xD9D5CD}}},
        {"5 custom defaulted", 5, 5, false, true, false, false, {{37, H - 2, 0x000080}}},
        {"5 custom pressed: no background", 5, 3, false, true, false, false,
         {{0, 0, kUntouched}, {W - 1, 0, kUntouched}, {W - 1, H - 1, kUntouched}, {0, H - 1, kUntouched},
          {1, 0, 0x545048}, {1, 1, 0x747068}, {2, 1, 0xA4A098}, {1, 2, 0xA4A098}, {3, 1, 0xAFABA3}, {37, 11, 0xC6C2BA},
          {37, H - 2, 0xD6D2CA}, {2, H - 1, 0x545048}, {1, 3, 0xB4B0A8}, {1, H - 2, 0x747068}, {W - 2, H - 3, 0xE6E2DA},
          {W - 3, H - 2, 0xDCD8D0}, {W - 2, 2, 0xAFABA3}, {2, 4, 0xBCB8B0}, {2, H - 3, 0xC5C1B9}}},
        {"5 custom disabled", 5, 4, false, true, false, false,
         {{0, 0, 0x949088}, {1, 0, 0x9F9B93}, {37, 11, 0xD4D0C8}, {W - 1, H - 1, 0x949088}, {W - 2, H - 2, 0x9F9B93}}},

        // The right band's middle is 181.5: to the even 182.
        {"7 normal", 7, 1, false, false, false, false,
         {{0, 0, 0xC8C8C8}, {1, 0, 0xABABAB}, {2, 0, 0x686868}, {W - 1, 0, 0x686868}, {W - 1, 1, 0xABABAB},
          {1, 1, 0x686868}, {37, 1, 0xD5D5D5}, {37, H - 2, 0x9B9B9B}, {37, 2, 0xD6D6D6}, {37, 11, 0xC8C8C8},
          {1, 11, 0xC8C8C8}, {W - 2, 11, 0xB6B6B6}, {1, 2, 0xDDDDDD}, {0, 2, 0x686868}, {0, 1, 0xABABAB}}},
        {"7 focused", 7, 1, true, false, false, false,
         {{37, 1, 0x151595}, {1, 2, 0x151595}, {W - 2, H - 3, 0x00007B}, {37, H - 2, 0x00006B}, {1, H - 2, 0x686868}}},
        {"7 hot", 7, 2, false, false, false, false,
         {{0, 0, 0xD8D8D8}, {2, 0, 0x787878}, {37, 1, 0x151595}, {37, 11, 0xD8D8D8}, {37, 3, 0xE5E5E5}}},
        {"7 pressed: no background", 7, 3, false, false, false, false,
         {{0, 0, kUntouched}, {1, 0, 0xABABAB}, {2, 0, 0x575757}, {37, 1, 0xABABAB}, {37, H - 2, 0xC8C8C8},
          {37, H - 1, 0x575757}, {1, H - 1, 0xABABAB}, {37, 11, 0xAFAFAF}, {1, 2, 0x979797}, {W - 2, 2, 0xA2A2A2},
          {W - 2, H - 3, 0xCCCCCC}, {W - 1, 0, 0x575757}}},
        {"7 disabled, focused: no accent", 7, 4, true, false, false, false,
         {{0, 0, 0xD2D2D2}, {1, 0, 0xC5C5C5}, {2, 0, 0x727272}, {37, 1, 0xD5D5D5}, {37, H - 2, 0x9B9B9B},
          {37, 11, 0xD2D2D2}}},
        // The right band's middle is 181.5 as in the normal state: to the even 182.
        {"7 defaulted", 7, 5, false, false, false, false,
         {{0, 0, 0xC8C8C8}, {1, 0, 0xABABAB}, {2, 0, 0x686868}, {37, 1, 0x151595}, {1, 2, 0x151595},
          {W - 2, H - 3, 0x00007B}, {37, H - 2, 0x00006B}, {37, 11, 0xC8C8C8}, {W - 2, 11, 0xB6B6B6}}},

        {"8 normal", 8, 1, false, false, false, false,
         {{0, 0, 0xC0C0C0}, {1, 0, 0xC0C0C0}, {2, 0, 0x909090}, {1, 1, 0x909090}, {1, 2, 0xFFFFFF}, {2, 1, 0xFFFFFF},
          {W - 3, 1, 0x909090}, {W - 3, 2, 0xC0C0C0}, {W - 2, 2, 0x909090}, {W - 1, 3, 0xA5A5A5}, {W - 1, 2, 0xC0C0C0},
          {37, H - 3, 0xC0C0C0}, {37, H - 2, 0x909090}, {37, H - 1, 0xA5A5A5}, {W - 3, H - 1, 0xB4B4B4},
          {W - 4, H - 1, 0xA5A5A5}, {W - 2, H - 2, 0xB4B4B4}, {W - 1, H - 3, 0xB4B4B4}, {W - 1, H - 4, 0xA5A5A5},
          {W - 1, H - 1, 0xC0C0C0}, {2, H - 1, 0xC0C0C0}, {37, 2, 0xCFCFCF}, {37, H - 4, 0xB1B1B1}, {37, 10, 0xC1C1C1}}},
        {"8 focused", 8, 1, true, false, false, false, {{2, 0, 0x606060}, {37, H - 1, 0x757575}, {W - 3, H - 1, 0x848484}}},
        {"8 hot", 8, 2, false, false, false, false,
         {{0, 0, 0xCFCFCF}, {37, H - 3, 0xCFCFCF}, {37, 2, 0xDEDEDE}, {37, H - 4, 0xC0C0C0}, {W - 3, 2, 0xCFCFCF}}},
        {"8 pressed, focused", 8, 3, true, false, false, false,
         {{37, 1, 0xCFCFCF}, {1, 5, 0xCFCFCF}, {37, H - 3, 0xFFFFFF}, {37, 2, 0xC0C0C0}, {37, H - 4, 0xDEDEDE},
          {2, 0, 0x909090}}},
        {"8 disabled", 8, 4, false, false, false, false, {{0, 0, 0xCFCFCF}, {37, 1, 0xFFFFFF}}},
        {"8 defaulted", 8, 5, false, false, false, false,
         {{0, 0, 0xCFCFCF}, {37, 1, 0xFFFFFF}, {1, 5, 0xFFFFFF}, {37, 2, 0xDEDEDE}, {37, H - 4, 0xC0C0C0},
          {37, H - 3, 0xCFCFCF}, {2, 0, 0x909090}, {37, H - 2, 0x909090}, {37, H - 1, 0xA5A5A5},
          {W - 1, H - 4, 0xA5A5A5}, {W - 3, H - 1, 0xB4B4B4}}},

        {"9 normal", 9, 1, false, false, false, false,
         {{0, 0, 0xFFFFFF}, {1, 0, 0xB1B1B1}, {3, 0, 0xE1E1E1}, {0, 19, 0x313131}, {0, 20, 0xB1B1B1},
          {0, H - 2, 0xB1B1B1}, {1, 1, 0xE1E1E1}, {5, 1, 0xB1B1B1}, {37, 2, 0xD1D1D1}, {37, 19, 0x919191},
          {37, 11, 0xAFAFAF}, {37, H - 3, 0xB1B1B1}, {37, H - 2, 0x313131}, {37, H - 1, 0xA1A1A1}, {6, 3, 0xFFFFFF},
          {2, 8, 0x8C8C8C}, {2, 10, 0x8C8C8C}, {2, 16, 0x919191}, {3, 16, 0x8C8C8C}, {5, 18, 0x7C7C7C},
          {12, 18, 0x919191}, {4, 17, 0x797979}, {4, 7, 0xB1B1B1}, {W - 1, 0, 0xFFFFFF}, {W - 1, 12, 0x717171},
          {W - 1, 20, 0xA9A9A9}, {W - 1, 21, 0xB1B1B1}, {W - 2, H - 3, 0x9C9C9C}, {W - 3, H - 3, 0x414141},
          {W - 4, H - 1, 0x9C9C9C}, {W - 3, H - 1, 0xB1B1B1}, {W - 2, 0, 0xFFFFFF}, {W - 3, 0, 0xB1B1B1},
          {W - 4, 0, 0xE1E1E1}, {W - 4, 2, 0xB1B1B1}, {W - 11, 2, 0xD1D1D1}, {W - 4, 10, 0x8C8C8C},
          {W - 4, 12, 0x8C8C8C}, {W - 4, 18, 0x9C9C9C}, {W - 7, 19, 0x7C7C7C}, {W - 15, 19, 0x919191}}},
        {"9 hot", 9, 2, false, false, false, false, {{1, 0, 0xC1C1C1}, {37, H - 3, 0xC1C1C1}, {37, H - 2, 0x414141}}},
        {"9 pressed", 9, 3, false, false, false, false, {{1, 0, 0xD8D8D8}, {37, H - 3, 0xD8D8D8}, {37, H - 2, 0x585858}}},
        {"9 disabled", 9, 4, false, false, false, false, {{37, H - 3, 0xCFCFCF}, {37, H - 2, 0x4F4F4F}}},
        // Row 4 of column 4 is 188.5: to the even 188.
        {"9 defaulted: as disabled", 9, 5, false, false, false, false,
         {{0, 0, 0xFFFFFF}, {1, 0, 0xCFCFCF}, {37, 0, 0xFFFFFF}, {6, 3, 0xFFFFFF}, {4, 4, 0xBCBCBC},
          {37, H - 3, 0xCFCFCF}, {37, H - 2, 0x4F4F4F}, {37, H - 1, 0xBFBFBF}}},

        {"10 normal", 10, 1, false, false, false, false,
         {{0, 11, 0xF7F7F7}, {1, 11, 0xA0A0A0}, {2, 12, 0x999999}, {17, 11, 0xE9EBE8}, {17, 12, 0xE9EBE8},
          {37, 0, 0x6A6967}, {37, 1, 0xF6F4F5}, {37, 10, 0xE8E7EA}, {37, 11, 0xE9EBE8}, {37, 14, 0xF2F2F2},
          {37, 17, 0xFFFFFF}, {37, H - 2, 0x545454}, {37, H - 1, 0xC5C5C5}, {W - 1, 11, 0xF6F6F6}, {W - 2, 12, 0x9C9C9C},
          {W - 17, 11, 0xE8E7EA}, {6, 0, 0xFEFEFE}, {7, 0, 0xE6E6E6}, {8, 0, 0xACACAC}, {9, 0, 0x7A7A7A},
          {16, 0, 0x6B6D6C}, {17, 0, 0x6A6967}, {5, 0, kUntouched}, {0, 0, kUntouched}, {W - 6, 0, kUntouched},
          {W - 1, 0, kUntouched}, {0, 5, kUntouched}, {W - 1, 5, kUntouched}, {4, H - 1, kUntouched},
          {W - 5, H - 1, kUntouched}, {0, H - 6, kUntouched},
          // The frame's own corner pixels, out to the edge of the rounded window.
          {W - 7, 0, 0xBEBEBD}, {W - 9, 0, 0x737270}, {4, 1, 0xCECECD}, {W - 5, 1, 0xCDCDCD}, {2, 3, 0xCCCBCB},
          {1, 4, 0xEFEFEF}, {2, 4, 0x908F8F}, {0, 7, 0xF8F8F8}, {W - 1, 7, 0xF7F7F7}, {W - 3, 5, 0x8F8F8E},
          {W - 1, H - 7, 0xEDEDED}, {2, H - 6, 0x878787}, {W - 6, H - 3, 0x6C6C6C}}},
        {"10 hot", 10, 2, false, false, false, false,
         {{37, 0, 0x080645}, {1, 11, 0x9EA0B0}, {2, 11, 0x132E71}, {37, 11, 0x76ACE6}, {37, 12, 0x76ACE6},
          {37, H - 2, 0x405D63}, {37, H - 1, 0xC5C5C5}, {6, 0, 0xFEFEFE}, {9, 0, 0x5E5E6C}, {W - 2, 11, 0x989BAB},
          {W - 3, 12, 0x14357C}, {37, 5, 0x8EB4E3}, {5, 0, kUntouched}, {4, 1, 0xB7B6C7}, {W - 7, 0, 0x9A99B2},
          {1, 4, 0xECECEF}, {2, 4, 0x5F6287}}},
        {"10 focused: the blue frame", 10, 1, true, false, false, false, {{37, 0, 0x080645}}},
        {"10 pressed", 10, 3, false, false, false, false,
         {{37, 0, 0x0A093C}, {2, 11, 0x172D63}, {37, H - 2, 0x3E565A}, {9, 0, 0x5C5C67}, {37, 5, 0x8AA8CF},
          {W - 3, 11, 0x19336D}, {4, 1, 0xB7B7C4}, {W - 7, 0, 0x9A9AAE}, {2, 4, 0x5F617F}}},
        {"10 disabled: the grey frame", 10, 4, false, false, false, false, {{37, 0, 0x6A6967}}},
        {"10 disabled, focused", 10, 4, true, false, false, false, {{37, 0, 0x080645}}},
        {"10 defaulted", 10, 5, false, false, false, false, {{37, 0, 0x080645}}},
    };
    // Runs every case of the table at height 23. An ASSERT failure inside check ends this test.
    check(looks, H);
}

// The same looks at height 21, where the middle row is 10 and rows counted from the bottom move up
// by two. Colours that vary along the height fall on different rows, and new .5 ties appear. Each
// such tie is spelled out beside its case, for example 250.5 to 250 and 197.5 to 198.
TEST(ButtonLooks, TellingPixelsAtHeight21) {
    // Rows named H - 2 and H - 1 are 19 and 20 here, against 21 and 22 in the table above.
    constexpr int H = 21;
    // Same entry layout as the 75 by 23 table. Several cases repeat a pixel from there at its
    // shifted row, such as (3, 17) for the 23-high (3, 19).
    const std::vector<Look> looks = {
        {"5 normal", 5, 1, false, false, false, false,
         {{3, 17, 0xEBEBE6}, {3, 19, 0xDDD9D0}, {W - 2, H - 2, 0x486E90}, {W - 3, 3, 0xFBFBFA}, {37, 10, 0xF5F5F2},
          {1, H - 1, 0x6A8BA2}}},
        // The side bands' middle is 250.5, 197.5, 92.5: to the even 250, 198, 92.
        {"5 hot", 5, 2, false, false, false, false,
         {{1, 10, 0xFAC65C}, {W - 2, 10, 0xFAC65C}, {37, H - 2, 0xE59710}, {37, H - 3, 0xF8B330}}},
        // The side bands' middle is 162.5, 192.5, 237: to the even 162, 192.
        {"5 focused", 5, 1, true, false, false, false,
         {{37, H - 2, 0x6982EE}, {37, 1, 0xCEE7FF}, {37, 2, 0xBCD4F6}, {37, H - 3, 0x89ADE4}, {2, 2, 0xBCD4F6},
          {2, H - 3, 0x89ADE4}, {1, H - 3, 0x89ADE4}, {1, 1, 0x486E90}, {1, 10, 0xA2C0ED}, {W - 2, 10, 0xA2C0ED}}},
        // Column 1's middle is 222.5, 221, 212.5: to the even 222, 212.
        {"5 pressed", 5, 3, false, false, false, false,
         {{3, 1, 0xD1CCC1}, {37, 3, 0xDAD8CE}, {1, 3, 0xDAD8CE}, {1, 11, 0xDEDDD4}, {2, 4, 0xDAD8CE},
          {2, H - 3, 0xE3E2DB}, {37, H - 4, 0xE3E2DB}, {37, H - 2, 0xEDECE8}, {37, H - 1, 0x003C74},
          {1, H - 3, 0xBFC7CA}, {2, H - 2, 0xBFC7CA}, {1, H - 2, 0x486E90}, {0, H - 2, 0x6A8BA2},
          {W - 1, H - 1, 0xC0C0C0}}},
        {"5 disabled", 5, 4, false, false, false, false,
         {{0, 0, 0xC9C7BA}, {W - 1, H - 1, 0xC9C7BA}, {0, H - 1, 0xC9C7BA}, {2, H - 1, 0xC9C7BA}, {1, H - 1, 0xD8D5C7},
          {0, H - 2, 0xD8D5C7}, {1, H - 2, 0xD8D5C7}, {W - 2, H - 1, 0xD8D5C7}, {2, H - 2, 0xF5F4EA},
          {37, 10, 0xF5F4EA}}},
        {"5 defaulted: the background only", 5, 5, false, false, false, false,
         {{37, 10, 0xC0C0C0}, {0, 1, 0xC0C0C0}, {0, H - 2, 0xC0C0C0}, {37, H - 1, 0xC0C0C0}}},

        {"5 custom normal", 5, 1, false, true, false, false, {{37, 10, 0xCDC9C1}, {37, H - 2, 0xAFABA3}, {37, H - 1, 0x545048}}},
        // 91.5 and 148.5 round to the even 92 and 148.
        {"5 custom hot", 5, 2, false, true, false, false, {{1, 10, 0x5C94EA}, {37, H - 2, 0x316AC5}}},
        // Column 1 is 182.5, 178.5, 170.5 in row 7 and 187.5, 183.5, 175.5 in row 15, column 2 is
        // 192.5, 188.5, 180.5 in row 11: each to the even neighbour, down or up.
        {"5 custom pressed: no background", 5, 3, false, true, false, false,
         {{0, 0, kUntouched}, {W - 1, 0, kUntouched}, {0, H - 1, kUntouched}, {W - 1, H - 1, kUntouched},
          {1, 0, 0x545048}, {2, H - 1, 0x545048}, {0, 10, 0x545048}, {1, 1, 0x747068}, {1, H - 2, 0x747068},
          {1, 2, 0xA4A098}, {2, 1, 0xA4A098}, {2, H - 2, 0xCFCBC3}, {1, H - 3, 0xC4C0B8}, {W - 2, H - 3, 0xE6E2DA},
          {W - 3, H - 2, 0xDCD8D0}, {W - 2, 2, 0xAFABA3}, {3, 1, 0xAFABA3}, {1, 3, 0xB4B0A8}, {1, 7, 0xB6B2AA},
          {1, 15, 0xBCB8B0}, {2, 4, 0xBCB8B0}, {2, 11, 0xC0BCB4}, {37, H - 2, 0xD6D2CA}}},
        {"5 custom disabled", 5, 4, false, true, false, false,
         {{0, 0, 0x949088}, {0, H - 1, 0x949088}, {W - 1, H - 1, 0x949088}, {1, H - 1, 0x9F9B93},
          {W - 1, H - 2, 0x9F9B93}, {W - 2, H - 2, 0x9F9B93}, {37, 10, 0xD4D0C8}, {2, H - 2, 0xD4D0C8}}},
        // The side bands' middle is 42.5, 42.5, 170.5: to the even 42, 42, 170.
        {"5 custom defaulted: the system highlight", 5, 5, false, true, false, false,
         {{0, 0, 0xD4D0C8}, {1, 1, 0x545048}, {0, 10, 0x545048}, {37, 1, 0x5555D5}, {37, 2, 0x4545C5},
          {37, H - 3, 0x101090}, {37, H - 2, 0x000080}, {1, 2, 0x4545C5}, {2, H - 3, 0x101090}, {1, 10, 0x2A2AAA},
          {W - 2, 10, 0x2A2AAA}}},

        {"7 normal", 7, 1, false, false, false, false, {{W - 2, 10, 0xB6B6B6}, {37, 10, 0xC8C8C8}, {37, H - 2, 0x9B9B9B}}},
        {"7 focused", 7, 1, true, false, false, false, {{37, 1, 0x151595}, {37, H - 2, 0x00006B}}},
        // Column 1 is 226.5 in row 6 and 205.5 in row 14, column W-2 197.5 in row 10: to the even
        // 226, 206 and 198.
        {"7 hot", 7, 2, false, false, false, false,
         {{0, 0, 0xD8D8D8}, {1, 0, 0xABABAB}, {2, 0, 0x787878}, {W - 1, 0, 0x787878}, {W - 1, 1, 0xABABAB},
          {1, 1, 0x787878}, {0, H - 2, 0xABABAB}, {37, 1, 0x151595}, {1, 2, 0x151595}, {W - 2, H - 3, 0x00007B},
          {37, H - 2, 0x00006B}, {37, 3, 0xE4E4E4}, {37, 10, 0xD8D8D8}, {1, 6, 0xE2E2E2}, {1, 14, 0xCECECE},
          {W - 2, 10, 0xC6C6C6}}},
        // Column W-2 is 172.5 in row 6 and column 1 164.5 in row 10: to the even 172 and 164.
        {"7 pressed: no background", 7, 3, false, false, false, false,
         {{0, 0, kUntouched}, {0, H - 1, kUntouched}, {1, 0, 0xABABAB}, {2, 0, 0x575757}, {W - 1, 0, 0x575757},
          {37, H - 1, 0x575757}, {1, H - 1, 0xABABAB}, {37, 1, 0xABABAB}, {37, H - 2, 0xC8C8C8}, {37, 10, 0xAFAFAF},
          {1, 2, 0x979797}, {1, H - 3, 0xB2B2B2}, {1, 10, 0xA4A4A4}, {W - 2, 2, 0xA2A2A2}, {W - 2, H - 3, 0xCCCCCC},
          {W - 2, 6, 0xACACAC}}},
        // Column 1 row 6 is 220.5: to the even 220.
        {"7 disabled, focused: no accent", 7, 4, true, false, false, false,
         {{0, 0, 0xD2D2D2}, {1, 0, 0xC5C5C5}, {2, 0, 0x727272}, {0, H - 2, 0xC5C5C5}, {37, 1, 0xD5D5D5},
          {37, 2, 0xDFDFDF}, {37, H - 2, 0x9B9B9B}, {W - 2, H - 3, 0xB2B2B2}, {37, 10, 0xD2D2D2}, {1, 6, 0xDCDCDC}}},
        // Column 1 row 6 is 210.5: to the even 210.
        {"7 defaulted", 7, 5, false, false, false, false,
         {{0, 0, 0xC8C8C8}, {1, 0, 0xABABAB}, {2, 0, 0x686868}, {37, 1, 0x151595}, {1, 2, 0x151595},
          {W - 2, H - 3, 0x00007B}, {37, H - 2, 0x00006B}, {37, 10, 0xC8C8C8}, {1, 6, 0xD2D2D2}}},

        {"8 normal", 8, 1, false, false, false, false,
         {{37, H - 3, 0xC0C0C0}, {37, H - 2, 0x909090}, {37, H - 1, 0xA5A5A5}, {W - 1, H - 4, 0xA5A5A5},
          {W - 3, H - 1, 0xB4B4B4}, {37, 9, 0xC1C1C1}}},
        {"8 focused", 8, 1, true, false, false, false,
         {{0, 0, 0xC0C0C0}, {37, 1, 0xFFFFFF}, {2, 0, 0x606060}, {1, H - 3, 0x606060}, {37, H - 2, 0x606060},
          {37, H - 1, 0x757575}, {W - 1, H - 4, 0x757575}, {W - 3, H - 1, 0x848484}}},
        {"8 hot", 8, 2, false, false, false, false,
         {{0, 0, 0xCFCFCF}, {W - 1, H - 1, 0xCFCFCF}, {1, 0, 0xCFCFCF}, {2, 0, 0x909090}, {1, 1, 0x909090},
          {37, 1, 0xFFFFFF}, {1, 5, 0xFFFFFF}, {37, 2, 0xDEDEDE}, {37, 9, 0xD0D0D0}, {37, H - 4, 0xC0C0C0},
          {37, H - 3, 0xCFCFCF}, {W - 3, 2, 0xCFCFCF}, {37, H - 2, 0x909090}, {1, H - 3, 0x909090},
          {37, H - 1, 0xA5A5A5}, {W - 1, H - 4, 0xA5A5A5}, {W - 3, H - 1, 0xB4B4B4}, {W - 1, H - 3, 0xB4B4B4}}},
        {"8 pressed, focused", 8, 3, true, false, false, false,
         {{37, 1, 0xCFCFCF}, {1, 5, 0xCFCFCF}, {37, 2, 0xC0C0C0}, {37, H - 4, 0xDEDEDE}, {37, H - 3, 0xFFFFFF},
          {2, 0, 0x909090}, {37, H - 1, 0xA5A5A5}, {W - 3, H - 1, 0xB4B4B4}}},
        {"8 disabled", 8, 4, false, false, false, false,
         {{0, 0, 0xCFCFCF}, {37, 1, 0xFFFFFF}, {37, 2, 0xDEDEDE}, {37, H - 4, 0xC0C0C0}, {37, H - 3, 0xCFCFCF},
          {2, 0, 0x909090}, {37, H - 1, 0xA5A5A5}}},
        {"8 defaulted", 8, 5, false, false, false, false,
         {{0, 0, 0xCFCFCF}, {37, 1, 0xFFFFFF}, {37, 2, 0xDEDEDE}, {37, H - 4, 0xC0C0C0}, {37, H - 3, 0xCFCFCF},
          {2, 0, 0x909090}, {37, H - 1, 0xA5A5A5}}},

        // m(0) = 10 and m(4) = 6 here; row 7 of column 4 is 140.5, to the even 140.
        {"9 normal", 9, 1, false, false, false, false,
         {{W - 1, 10, 0x717171}, {W - 1, 16, 0xA9A9A9}, {W - 1, 17, 0xB1B1B1}, {4, 6, 0x8C8C8C}, {4, 7, 0x8C8C8C},
          {5, 6, 0xB6B6B6}, {5, 13, 0xADADAD}, {5, 14, 0x919191}, {5, 15, 0x818181}, {3, 7, 0x7C7C7C}, {37, H - 2, 0x313131}}},
        // Row 4 of column 4 is F - 18.5: 174.5, 197.5 and 188.5, to the even 174, 198 and 188.
        {"9 hot", 9, 2, false, false, false, false,
         {{0, 0, 0xFFFFFF}, {1, 0, 0xC1C1C1}, {37, 0, 0xF1F1F1}, {37, 1, 0xC1C1C1}, {2, 1, 0xF1F1F1},
          {6, 3, 0xFFFFFF}, {37, 2, 0xE1E1E1}, {37, H - 4, 0xA1A1A1}, {0, H - 4, 0x414141}, {0, H - 3, 0xC1C1C1},
          {W - 1, 10, 0x818181}, {W - 1, 16, 0xB9B9B9}, {W - 1, 17, 0xC1C1C1}, {4, 4, 0xAEAEAE},
          {37, H - 3, 0xC1C1C1}, {37, H - 2, 0x414141}, {37, H - 1, 0xB1B1B1}}},
        {"9 pressed", 9, 3, false, false, false, false,
         {{1, 0, 0xD8D8D8}, {37, 0, 0xFFFFFF}, {37, 2, 0xF8F8F8}, {37, H - 4, 0xB8B8B8}, {W - 1, 10, 0x989898},
          {W - 1, 16, 0xD0D0D0}, {4, 4, 0xC6C6C6}, {37, H - 3, 0xD8D8D8}, {37, H - 2, 0x585858},
          {37, H - 1, 0xC8C8C8}}},
        {"9 disabled", 9, 4, false, false, false, false,
         {{1, 0, 0xCFCFCF}, {37, 2, 0xEFEFEF}, {37, H - 4, 0xAFAFAF}, {W - 1, 10, 0x8F8F8F}, {W - 1, 16, 0xC7C7C7},
          {4, 4, 0xBCBCBC}, {37, H - 3, 0xCFCFCF}, {37, H - 2, 0x4F4F4F}, {37, H - 1, 0xBFBFBF}}},
        {"9 defaulted: as disabled", 9, 5, false, false, false, false,
         {{1, 0, 0xCFCFCF}, {4, 4, 0xBCBCBC}, {37, H - 2, 0x4F4F4F}}},

        // The top and bottom images meet: the bottom rows, drawn later, hold rows 10 and 11.
        {"10 normal", 10, 1, false, false, false, false,
         {{37, 9, 0xE3E2E5}, {37, 10, 0xE9EBE8}, {37, 11, 0xEFF1EE}, {37, H - 2, 0x545454}, {37, H - 1, 0xC5C5C5},
          {6, 0, 0xFEFEFE}}},
        {"10 hot", 10, 2, false, false, false, false, {{37, 10, 0x76ACE6}, {37, 11, 0x81B6F1}, {37, H - 2, 0x405D63}}},
        {"10 focused: the blue frame", 10, 1, true, false, false, false, {{37, 0, 0x080645}, {37, 10, 0x76ACE6}}},
        {"10 pressed", 10, 3, false, false, false, false,
         {{37, 0, 0x0A093C}, {6, 0, 0xFEFEFE}, {9, 0, 0x5C5C67}, {16, 0, 0x0A0A3C}, {37, 9, 0x6494C6},
          {37, 10, 0x75A1D0}, {37, 11, 0x7FAADA}, {37, 12, 0x87B0DC}, {37, H - 2, 0x3E565A}, {37, H - 1, 0xC5C5C5},
          {5, 0, kUntouched}, {W - 6, 0, kUntouched}}},
        {"10 disabled: the grey frame", 10, 4, false, false, false, false, {{37, 0, 0x6A6967}, {37, 10, 0xE9EBE8}}},
        {"10 defaulted", 10, 5, false, false, false, false, {{37, 0, 0x080645}, {37, 10, 0x76ACE6}}},
    };
    // Same helper, now with H = 21.
    check(looks, H);
}

// Style 10 sets no background, so its window shows only what the frame paints: the same frame
// over two different backgrounds must be the same in every pixel of the rounded region.
TEST(ButtonLooks, TheRoundFrameCoversItsWholeWindow) {
    // Canvas size for one drawing, in pixels.
    struct Size {
        int width, height;
    };
    // Both table heights at the tables' width, a wider button at both heights, and a narrower,
    // taller 40 by 30. The frame must close off the window at every one of these proportions.
    for (const Size size : {Size{75, 23}, Size{75, 21}, Size{160, 23}, Size{160, 21}, Size{40, 30}}) {
        // Only these three states are painted here. The named constants are used, not the table
        // numbers.
        for (int state : {kStateNormal, kStateHot, kStatePressed}) {
            // Each failure names the size and state it came from.
            SCOPED_TRACE(testing::Message() << size.width << " by " << size.height << ", state " << state);
            // Draws style 10 over a canvas first filled with the given colour and returns that
            // canvas. Inputs other than size and state keep LookInputs' defaults.
            auto paint = [&](std::uint32_t underneath) {
                gfx::Canvas canvas(size.width, size.height, hexColour(underneath));
                gfx::DeviceContext dc(canvas);
                // The surface matches the canvas, so the look believes it has the whole canvas.
                LookSurface s(dc, size.width, size.height);
                LookInputs in;
                in.width = size.width, in.height = size.height, in.state = state;
                // The result is not checked here. A look that painted nothing would leave both
                // undercoats showing and fail the comparison below, as long as the region holds
                // any pixel.
                DrawLook(10, s, in);
                return canvas;
            };
            // The two undercoats differ in all three channels. A pixel that keeps what lay beneath
            // therefore differs between a and b, while a pixel the frame paints outright comes out
            // the same in both.
            const gfx::Canvas a = paint(0xFF00FF), b = paint(0x00FF00);
            // Only pixels inside the window's rounded region are compared. The corners that
            // buttonRegion cuts away are never shown, so whatever the frame leaves there is
            // allowed, as the kUntouched corners in the tables show.
            const gfx::Region window = buttonRegion(10, size.width, size.height);
            // Collects every differing pixel as " (x,y)", so one failure lists them all instead of
            // stopping at the first.
            std::string showing;
            // Scans the full canvas row by row. The region test inside the loop decides which
            // pixels count.
            for (int y = 0; y < size.height; ++y)
                for (int x = 0; x < size.width; ++x)
                    if (window.contains(x, y) && a.pixel(x, y) != b.pixel(x, y))
                        showing += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
            // An empty string means no pixel in the region depends on what was underneath.
            EXPECT_EQ(showing, "") << "pixels showing what lay underneath";
        }
    }
}

// Every look in every state, on a 20 by 20 button in the middle of a larger canvas: nothing is
// painted outside the button.
TEST(ButtonLooks, NothingOutsideA20By20Button) {
    // Every style listed, each state from 1 to 5, with and without custom colours and focus. That
    // is 10 × 5 × 2 × 2 = 200 drawings, each under its own trace.
    for (int style : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10}) {
        // States 1 to 5 as plain numbers, the same range the tables use.
        for (int state = 1; state <= 5; ++state) {
            for (bool custom : {false, true}) {
                for (bool focused : {false, true}) {
                    // The trace names all four loop values, so a failure points to one exact
                    // drawing.
                    SCOPED_TRACE(testing::Message() << "style " << style << " state " << state << " custom " << custom
                                                    << " focused " << focused);
                    // A 40 by 40 canvas leaves a 10-pixel margin on every side of the 20 by 20
                    // button.
                    gfx::Canvas canvas(40, 40, hexColour(kUntouched));
                    // A new context per drawing, so the origin set below never carries over to the
                    // next case.
                    gfx::DeviceContext dc(canvas);
                    // Moves the drawing origin so the look's (0, 0) lands on canvas (10, 10). The
                    // button then covers columns and rows 10 to 29.
                    dc.setOrigin({10, 10});
                    // The surface is sized to the button, not the canvas, so the look is told it
                    // has 20 by 20 to draw in.
                    LookSurface s(dc, 20, 20);
                    LookInputs in;
                    // showFocus is on in every case so that any focus drawing is exercised when
                    // focused is true. Unlike the tables, displayAsDefault stays at its default.
                    in.width = in.height = 20, in.state = state, in.focused = focused, in.showFocus = true;
                    // The same colours as in the tables, so the custom drawings here read the same
                    // inputs.
                    in.useCustomColors = custom, in.backColor = kBack, in.highlightColor = kHighlight;
                    // The result is not checked. Only what lands outside the button matters here.
                    DrawLook(style, s, in);
                    // Counts margin pixels that no longer hold kUntouched. Pixels inside the
                    // button are never examined.
                    int outside = 0;
                    // The margin is x < 10 or x >= 30, or the same for y. For example, (10, 10)
                    // and (29, 29) lie on the button, while (30, 10) and (9, 29) lie outside it.
                    for (int y = 0; y < 40; ++y)
                        for (int x = 0; x < 40; ++x)
                            if ((x < 10 || x >= 30 || y < 10 || y >= 30) && canvas.pixel(x, y) != hexColour(kUntouched))
                                ++outside;
                    // A single painted pixel outside the button fails the case, and the count
                    // shows how many there were.
                    EXPECT_EQ(outside, 0);
                }
            }
        }
    }
}

}  // namespace
}  // namespace qv::controls
