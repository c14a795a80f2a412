#pragma once
// The part of a form's window outside its client area: the raised border and the caption bar
// with the caption and the title-bar buttons, as the form's BorderStyle and ControlBox ask;
// the window styles and frame they give; and which part of the frame a point lies on. A window
// that is no form draws the same frame from a FrameLook of its own.
#include <cstdint>
#include <string_view>

#include "platform/gfx/device_context.h"
#include "platform/gui/types.h"
#include "platform/gui/window_system.h"

namespace qv::forms {

class Form;

// What a frame shows.
struct FrameLook {
    int border = 0;            // pixels on every side; 0 with no caption: no frame at all
    int caption = 0;           // the caption bar's height, with the line of face colour under it
    bool closeBox = false;     // the close button at the bar's right end
    bool minMaxBoxes = false;  // minimise and maximise buttons beside it (with the close button)
    std::string_view text;     // the caption
};

std::uint32_t windowStyle(const Form& form);
std::uint32_t windowExStyle(const Form& form);
FrameLook frameLookOf(const Form& form);
// The border and caption bar around the client area.
gui::Insets frameInsetsOf(const FrameLook& look);
gui::Insets frameInsetsOf(const Form& form);

// Draws the frame on a device context over the whole window, width by height.
void drawWindowFrame(gfx::DeviceContext& dc, const FrameLook& look, int width, int height, bool active = true);
void drawWindowFrame(gfx::DeviceContext& dc, const Form& form, int width, int height, bool active = true);

enum class FramePart { None, Caption, Close };
// What of the frame lies at a point of the window (pixels from its upper-left corner).
FramePart framePartAt(const Form& form, int width, gfx::Point p);

}  // namespace qv::forms
