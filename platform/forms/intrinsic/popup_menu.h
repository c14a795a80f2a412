#pragma once
// A popup menu in a window of its own, as a person sees and answers it: the window opens at a
// point of the screen (left of it or above it where the screen ends there, so a tray icon's menu
// shows whole) above every other window and keeps the mouse while it is open; the entry
// under the pointer is highlighted, and an entry with entries of its own opens them as a submenu
// in a window beside it; a release on an enabled entry of any of them picks it, and a press
// outside all of them closes them with nothing picked. The caller waits in a nested run of the
// window system's loop until then. Installed as the popup handler where a person answers
// (setPopupHandler(showPopupMenu)); without a handler a popup opens nowhere and picks nothing.
#include "platform/forms/intrinsic/menu.h"

namespace qv::forms {

Menu* showPopupMenu(Menu& menu, int x, int y);

}  // namespace qv::forms
