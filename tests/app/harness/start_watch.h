#pragma once
// The program's start as a presenter sees it, watched in place of one (headless): the first
// window shown (the splash), the splash's end, and the first icon in the notification area, in
// milliseconds of the steady clock.
#include <chrono>
#include <cstdint>

#include "platform/gui/notification_area.h"
#include "platform/gui/window_observer.h"
#include "platform/gui/window_system.h"

namespace qv::app::testing {

inline int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

class StartWatch final : public gui::WindowObserver {
public:
    // Watches the current window system from now until the object goes.
    StartWatch() { gui::windows().setObserver(this); }
    ~StartWatch() override { gui::windows().setObserver(nullptr); }
    StartWatch(const StartWatch&) = delete;
    StartWatch& operator=(const StartWatch&) = delete;

    bool inTray() const { return trayAt >= 0; }
    // From the start of the watch to the tray icon, less the splash's own time (-1: not yet).
    int64_t toTrayWithoutSplash() const {
        if (trayAt < 0 || splashShownAt < 0 || splashGoneAt < 0) return -1;
        return (trayAt - startedAt) - (splashGoneAt - splashShownAt);
    }

    int64_t startedAt = steadyMs();
    int64_t splashShownAt = -1, splashGoneAt = -1, trayAt = -1;

    void topLevelChanged(gui::HWnd top, unsigned changes) override {
        if (splash_ == 0 && (changes & gui::change::kShown)) {
            splash_ = top;
            splashShownAt = steadyMs();
        }
        if (top == splash_ && splashGoneAt < 0 && (changes & (gui::change::kDestroyed | gui::change::kHidden)))
            splashGoneAt = steadyMs();
    }
    void surfaceChanged(gui::HWnd, const gfx::Region&) override {}
    void notificationAreaChanged() override {
        if (trayAt < 0 && !gui::windows().notificationArea().icons().empty()) trayAt = steadyMs();
    }

private:
    gui::HWnd splash_ = 0;
};

}  // namespace qv::app::testing
