#pragma once
// The private records behind WindowSystem: one window, one link of a subclass chain, and one
// message on its way through a chain.
#include "platform/gui/window_system.h"

namespace qv::gui {

struct WindowSystem::SubclassLink {
    std::uintptr_t id = 0;
    SubclassProc proc;
    std::intptr_t refData = 0;
    bool removed = false;
};

struct WindowSystem::Window {
    HWnd handle = 0;
    HWnd parent = 0;  // child windows only
    HWnd owner = 0;
    std::string className;
    std::string text;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int id = 0;
    Rect rect;  // in the parent's client coordinates; the screen's for a top-level window
    Insets insets;  // the frame around the client area
    std::optional<WindowRegion> region;
    std::intptr_t userData = 0;
    std::any classData;
    std::shared_ptr<const WndProc> proc;
    std::vector<std::shared_ptr<SubclassLink>> links;  // in the order installed
    std::vector<HWnd> children;                         // top first
    int tabIndex = 0;
    std::uint64_t serial = 0;
    HWnd lastFocus = 0;  // top-level: the window in it that had the focus when it was left
    std::unique_ptr<gfx::Canvas> surface;  // top-level windows only
    gfx::Region dirty;                      // top-level: what to repaint, window coordinates
    std::uint64_t dirtyEpoch = 1;           // top-level: counts the times dirty was emptied
    // Top-level: the layout of the window and its children, new at each change of a place, a
    // frame, a region or a parent in it; no two top-level windows ever share one.
    std::uint64_t layout = 0;
    // What of the window shows, as visibleArea last worked it out, and under which layout.
    mutable std::optional<gfx::Region> visible;
    mutable std::uint64_t visibleLayout = 0;
    // The layout and the top-level window's dirty epoch under which the window was last marked
    // whole for repainting: while both hold, its top-level window's marks hold all of it.
    std::uint64_t markedLayout = 0;
    std::uint64_t markedEpoch = 0;
    // While the window's WM_PAINT runs: what it is to paint, in top-level coordinates.
    std::optional<gfx::Region> paintArea;
    int cursor = 0;
    bool destroying = false;
};

// One message running through a window's chain: the links as they stood when it was sent
// (the last installed first) and the position of the link now running.
struct WindowSystem::Frame {
    HWnd hwnd = 0;
    std::shared_ptr<Window> window;  // keeps the window's record alive while it runs
    std::vector<std::shared_ptr<SubclassLink>> chain;
    std::size_t position = 0;
};

}  // namespace qv::gui
