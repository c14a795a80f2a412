#pragma once
// Notes every top-level window made or shown once the program's end has begun, as "class text"
// with " made" or " shown" after it; the forms runtime's own hidden window, which carries the
// release of the ended forms, is left out. Installed as the window system's observer for its
// lifetime (the tests run without a presenter).
#include <string>
#include <vector>

#include "platform/gui/window_observer.h"
#include "platform/gui/window_system.h"
#include "ui/main/program_end.h"

namespace qv::ui::testing {

class WindowsAfterTheEnd final : public gui::WindowObserver {
public:
    WindowsAfterTheEnd() { gui::windows().setObserver(this); }
    ~WindowsAfterTheEnd() override { gui::windows().setObserver(nullptr); }
    WindowsAfterTheEnd(const WindowsAfterTheEnd&) = delete;
    WindowsAfterTheEnd& operator=(const WindowsAfterTheEnd&) = delete;

    std::vector<std::string> seen;

    void topLevelChanged(gui::HWnd top, unsigned changes) override {
        if (!Ending()) return;
        gui::WindowSystem& ws = gui::windows();
        const std::string kind = ws.className(top);
        if (kind == "QvFormsRuntime") return;
        if ((changes & gui::change::kCreated) != 0) seen.push_back(kind + " " + ws.text(top) + " made");
        if ((changes & gui::change::kShown) != 0) seen.push_back(kind + " " + ws.text(top) + " shown");
    }
    void surfaceChanged(gui::HWnd, const gfx::Region&) override {}
};

}  // namespace qv::ui::testing
