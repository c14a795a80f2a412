/*
 * Greys and masks pictures for the button. ConvertBitmapToGray turns each pixel of a canvas grey,
 * except the invalid colour and the exact greys. paintIconGrey draws an icon through that
 * conversion, keeping the icon's own mask. DrawIconMasked copies a picture onto a device context's
 * canvas pixel by pixel, within the canvas and the clip. It skips the mask colour when asked to,
 * and applies one effect: a shadow first, then grey, then blend.
 */
#include "controls/button_icons.h"

#include <algorithm>

#include "controls/button_colours.h"
#include "platform/base/convert.h"
#include "platform/gfx/clip_runs.h"

namespace qv::controls {
namespace {

// The greys a conversion leaves alone: &H000000 to &HF0F0F0 in steps of &H101010 but
// &H909090, and white.
bool isExactGrey(gfx::Colour c) {
    // A grey has equal channels, so its red stands for all three; any colour unequal to rgb(v, v,
    // v) is not a grey here.
    const int v = gfx::redOf(c);
    if (c != gfx::rgb(v, v, v)) return false;
    return v == 255 || (v % 16 == 0 && v != 0x90);
}

int greyOfPixel(gfx::Colour p) {
    // Red's share is rounded on its own, then the sum is rounded again and capped at 255; e.g.
    // (100, 100, 100) gives 30 + 59 + 11 = 100.
    const double r = base::roundHalfEven(0.3 * gfx::redOf(p));
    return std::min(255, int(base::roundHalfEven(r + 0.59 * gfx::greenOf(p) + 0.11 * gfx::blueOf(p))));
}

}  // namespace

void ConvertBitmapToGray(gfx::Canvas& bitmap) {
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const gfx::Colour c = bitmap.pixel(x, y);
            if (c == gfx::kInvalidColour || isExactGrey(c)) continue;
            // These weights add up to 1.03, so light near-greys overshoot and are capped: (250,
            // 250, 250) gives 257.5 and becomes 255, while the grey 0x90 gives 148.32, so 148.
            const double g = 0.59 * gfx::greenOf(c) + 0.33 * gfx::redOf(c) + 0.11 * gfx::blueOf(c);
            const int v = std::min(255, int(base::roundHalfEven(g)));
            bitmap.setPixel(x, y, gfx::rgb(v, v, v));
        }
    }
}

bool paintIconGrey(gfx::DeviceContext& dc, const gfx::Picture* icon, int x, int y, int width, int height) {
    // Draws nothing and returns false without an icon or its mask, because the grey icon is
    // rebuilt from that mask.
    if (icon == nullptr || icon->mask() == nullptr) return false;
    gfx::Canvas colour = icon->image();
    ConvertBitmapToGray(colour);
    const gfx::PicturePtr grey = gfx::Picture::icon(std::move(colour), *icon->mask());
    return dc.drawIcon(x, y, grey.get(), width, height);
}

void DrawIconMasked(gfx::DeviceContext& dc, int x, int y, int width, int height, const gfx::Picture* picture,
                    gfx::Colour maskColour, bool useMaskColour, const MaskedIconEffects& effects) {
    if (picture == nullptr || width <= 0 || height <= 0) return;
    const gfx::Colour mask = TranslateColor(maskColour) & 0xFFFFFF;
    // The picture as drawn at width by height over the mask colour: a bitmap at its own size is
    // that already.
    const gfx::Canvas* drawn = &picture->image();
    gfx::Canvas rendering;
    // Icons and resized pictures are rendered onto a canvas filled with the mask colour, so the
    // pixels they leave uncovered read as the mask colour and are skipped like it.
    if (picture->mask() != nullptr || picture->width() != width || picture->height() != height) {
        rendering = gfx::Canvas(width, height, mask);
        gfx::DeviceContext rdc(rendering);
        rdc.drawIcon(0, 0, picture, width, height);
        drawn = &rendering;
    }
    gfx::Colour shadow = 0;
    if (effects.shadow) {
        shadow = gfx::translateColour(*effects.shadow);
        if (shadow == gfx::kInvalidColour) shadow = 0;
    }
    // Row by row through the destination pixels that show: on the canvas and in the clip.
    gfx::Canvas& canvas = dc.canvas();
    // Positions are worked in 64 bits so that adding the origin and the width cannot overflow;
    // from and to clip the columns to the canvas, and nothing is drawn when they leave none.
    const int64_t ox = int64_t(x) + dc.origin().x, oy = int64_t(y) + dc.origin().y;
    const int64_t from = std::max<int64_t>(ox, 0), to = std::min<int64_t>(ox + width, canvas.width());
    if (from >= to) return;
    for (int j = 0; j < height; ++j) {
        const int64_t cy = oy + j;
        if (cy < 0 || cy >= canvas.height()) continue;
        const gfx::Colour* source = drawn->row(j);
        gfx::Colour* row = canvas.row(int32_t(cy));
        gfx::forEachClipRun(dc.clip(), int32_t(cy), int32_t(from), int32_t(to), [&](int32_t a, int32_t b) {
            if (!effects.shadow && !effects.grey && !effects.blend) {
                // The picture as it is, its mask colour left out.
                for (int32_t cx = a; cx < b; ++cx) {
                    const gfx::Colour p = source[cx - ox];
                    if (!useMaskColour || p != mask) row[cx] = p;
                }
                return;
            }
            for (int32_t cx = a; cx < b; ++cx) {
                const gfx::Colour p = source[cx - ox], d = row[cx];
                if (useMaskColour && p == mask) continue;
                gfx::Colour out = p;
                if (effects.shadow) {
                    const int sum = gfx::redOf(p) + gfx::greenOf(p) + gfx::blueOf(p);
                    // Light pixels keep the destination: (200, 100, 100) sums to 400 and is
                    // skipped, while (128, 128, 128) sums to 384 and takes the shadow colour.
                    if (effects.shadowByDarkness && sum >= 385) continue;
                    out = shadow;
                } else if (effects.grey) {
                    const int g = greyOfPixel(p);
                    out = gfx::rgb(g, g, g);
                } else if (effects.blend) {
                    // Two thirds picture and one third destination, truncated: 255 over 0 gives
                    // 170.
                    auto third = [](int u, int v) { return (2 * u + v) / 3; };
                    out = gfx::rgb(third(gfx::redOf(p), gfx::redOf(d)), third(gfx::greenOf(p), gfx::greenOf(d)),
                                   third(gfx::blueOf(p), gfx::blueOf(d)));
                }
                row[cx] = out & 0xFFFFFF;
            }
        });
    }
}

}  // namespace qv::controls
