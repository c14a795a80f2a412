#pragma once
// Places a control by pixels: the forms runtime takes twips.
#include "platform/forms/types.h"

namespace qv::forms::testing {

constexpr int kTw = kTwipsPerPixel;

template <class C>
void place(C& c, int x, int y, int w, int h) {
    c.Move(x * kTw, y * kTw, w * kTw, h * kTw);
}

}  // namespace qv::forms::testing
