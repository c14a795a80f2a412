// Window procedures, subclass chains, sent and posted messages, the loop and its timers.
#include <algorithm>
#include <stdexcept>

#include "platform/base/clock.h"
#include "platform/gui/window_observer.h"
#include "platform/gui/window_record.h"
#include "platform/gui/window_system.h"

namespace qv::gui {

// Returns an empty procedure when the handle is unknown or no procedure is set, so callers can
// pass the result straight to callWindowProc.
WndProc WindowSystem::windowProc(HWnd hwnd) const {
    auto w = find(hwnd);
    return (w && w->proc) ? *w->proc : WndProc{};
}

// Hands back the procedure it replaced, empty if there was none; passing an empty procedure clears
// it, after which messages reach defWindowProc.
WndProc WindowSystem::setWindowProc(HWnd hwnd, WndProc proc) {
    auto w = find(hwnd);
    if (!w) return {};
    WndProc previous = w->proc ? *w->proc : WndProc{};
    // A running copy stays alive in its frame, so replacing from inside a handler is safe.
    w->proc = proc ? std::make_shared<const WndProc>(std::move(proc)) : nullptr;
    return previous;
}

// An empty procedure falls through to the default handling, so a caller can chain to whatever
// windowProc returned, even if nothing was set.
LResult WindowSystem::callWindowProc(const WndProc& proc, HWnd hwnd, MessageId msg, WParam w,
                                     LParam l) {
    if (proc) return proc(hwnd, msg, w, l);
    return windows().defWindowProc(hwnd, msg, w, l);
}

// Only closing and Tab are handled; every message, handled or not, yields 0.
LResult WindowSystem::defWindowProc(HWnd hwnd, MessageId msg, WParam w, LParam) {
    switch (msg) {
        case WM_CLOSE:
            destroyWindow(hwnd);
            return 0;
        case WM_KEYDOWN:
            // Tab starts from the focused window if there is one, otherwise from the window that
            // got the key; Shift walks the tab order backwards, and nothing changes when no tab
            // stop exists.
            if (w == WParam(VK_TAB)) {
                HWnd next = nextTabStop(focus_ ? focus_ : hwnd, isKeyDown(VK_SHIFT));
                if (next) setFocus(next);
            }
            return 0;
        default:
            return 0;
    }
}

// An empty procedure or unknown window is refused; an id already in the chain keeps its place in
// the order, and a new id goes to the end, which sendMessage runs first.
bool WindowSystem::setWindowSubclass(HWnd hwnd, std::uintptr_t id, SubclassProc proc,
                                     std::intptr_t refData) {
    auto w = find(hwnd);
    if (!w || !proc) return false;
    for (auto& link : w->links) {
        if (link->id == id) {
            // Replaced, not changed, so a message running through the old one finishes with it.
            auto fresh = std::make_shared<SubclassLink>();
            fresh->id = id;
            fresh->proc = std::move(proc);
            fresh->refData = refData;
            link->removed = true;
            link = fresh;
            return true;
        }
    }
    auto link = std::make_shared<SubclassLink>();
    link->id = id;
    link->proc = std::move(proc);
    link->refData = refData;
    w->links.push_back(std::move(link));
    return true;
}

// Marking the link removed, not just erasing it, makes frames that already copied the chain skip
// it in runChain.
bool WindowSystem::removeWindowSubclass(HWnd hwnd, std::uintptr_t id) {
    auto w = find(hwnd);
    if (!w) return false;
    auto it = std::find_if(w->links.begin(), w->links.end(),
                           [&](const auto& link) { return link->id == id; });
    if (it == w->links.end()) return false;
    (*it)->removed = true;
    w->links.erase(it);
    return true;
}

// Empty when the window or the id is unknown, so a reference value of 0 is still told apart from
// no subclass.
std::optional<std::intptr_t> WindowSystem::subclassRefData(HWnd hwnd, std::uintptr_t id) const {
    auto w = find(hwnd);
    if (!w) return std::nullopt;
    for (const auto& link : w->links) {
        if (link->id == id) return link->refData;
    }
    return std::nullopt;
}

// Runs the first live link at or after from, or the window's procedure once the chain is used up,
// recording where the frame stands so defSubclassProc knows what comes next; the old position is
// put back so a nested call returns to its caller's place. The link and procedure are held by
// shared_ptr so replacing them from a handler cannot free the code that is running.
LResult WindowSystem::runChain(Frame& f, std::size_t from, MessageId msg, WParam w, LParam l) {
    const std::size_t saved = f.position;
    LResult result = 0;
    std::size_t i = from;
    while (i < f.chain.size() && f.chain[i]->removed) ++i;
    if (i < f.chain.size()) {
        std::shared_ptr<SubclassLink> link = f.chain[i];
        f.position = i;
        result = link->proc(f.hwnd, msg, w, l, link->id, link->refData);
    } else {
        f.position = f.chain.size();
        std::shared_ptr<const WndProc> proc = f.window->proc;
        result = proc ? (*proc)(f.hwnd, msg, w, l) : defWindowProc(f.hwnd, msg, w, l);
    }
    f.position = saved;
    return result;
}

// The innermost frame for this window is searched from the back, since sends can nest across
// windows; with no frame for it, a call outside any send goes to the window procedure directly.
LResult WindowSystem::defSubclassProc(HWnd hwnd, MessageId msg, WParam w, LParam l) {
    for (auto it = frames_.rbegin(); it != frames_.rend(); ++it) {
        Frame& f = **it;
        if (f.hwnd != hwnd) continue;
        // From the window's own procedure there is nothing further down.
        if (f.position >= f.chain.size()) return defWindowProc(hwnd, msg, w, l);
        // For example, with links C, B, A copied into a frame and B running at position 1, this
        // runs A at position 2.
        return runChain(f, f.position + 1, msg, w, l);
    }
    return callWindowProc(windowProc(hwnd), hwnd, msg, w, l);
}

LResult WindowSystem::sendMessage(HWnd hwnd, MessageId msg, WParam w, LParam l) {
    auto win = find(hwnd);
    if (!win) return 0;
    Frame f;
    f.hwnd = hwnd;
    f.window = win;
    // Reversed, so the subclass added last sees the message first and the window procedure last.
    f.chain.assign(win->links.rbegin(), win->links.rend());
    frames_.push_back(&f);
    // The guard pops this frame even if a handler throws, keeping frames_ matched to the live
    // stack frames.
    struct Pop {
        std::vector<Frame*>& frames;
        ~Pop() { frames.pop_back(); }
    } pop{frames_};
    return runChain(f, 0, msg, w, l);
}

bool WindowSystem::postMessage(HWnd hwnd, MessageId msg, WParam w, LParam l) {
    if (!isWindow(hwnd)) return false;
    // The sequence number lets doEvents tell messages posted before it started from ones posted
    // while it runs.
    queue_.push_back(Posted{hwnd, msg, w, l, nextSeq_++});
    return true;
}

void WindowSystem::postQuitMessage(int code) {
    quitPosted_ = true;
    exitCode_ = code;
}

void WindowSystem::fireTimers() {
    timers_.fireDue(base::clock().tickMs(), [this](HWnd hwnd, std::uintptr_t id,
                                                   const TimerProc& proc) {
        // A timer on a window that has since been destroyed is skipped; thread timers with handle
        // 0 always fire.
        if (hwnd != 0 && !isWindow(hwnd)) return;
        if (proc) {
            proc(hwnd, id, base::clock().tickMs());
        } else {
            sendMessage(hwnd, WM_TIMER, id, 0);
        }
    });
}

void WindowSystem::doEvents() {
    // Messages posted by handlers during this pass wait for the next call, so a handler that posts
    // to itself cannot keep the loop here forever.
    const std::uint64_t limit = nextSeq_;
    while (!queue_.empty() && queue_.front().seq < limit) {
        Posted m = queue_.front();
        queue_.pop_front();
        // The key state that handlers read follows the posted messages as they are dispatched, not
        // the moment the key was pressed.
        if (m.msg == WM_KEYDOWN) keyState_.insert(int(m.w));
        if (m.msg == WM_KEYUP) keyState_.erase(int(m.w));
        sendMessage(m.hwnd, m.msg, m.w, m.l);
    }
    // Right after the loop's own wait looked at every descriptor, a second look finds nothing new.
    if (!descriptors_.empty() && !descriptorsJustPolled_) descriptors_.wait(0);
    descriptorsJustPolled_ = false;
    paintPending();
    fireTimers();
    if (surfacesChanged_ && observer_) {
        surfacesChanged_ = false;
        observer_->surfacesPainted();
    }
}

void WindowSystem::waitForWork(std::int64_t ms) {
    bool work = false;
    // The hooks are copied so a hook may add or remove hooks while they run, and each hook is
    // called even after one reports work, because the call comes before the ||.
    for (const auto& hook : std::vector<std::pair<int, std::function<bool()>>>(waitHooks_))
        work = hook.second() || work;
    if (work || !queue_.empty()) return;
    // The wait is capped at one second and negative values become 0, so a long timeout still
    // returns to the loop regularly.
    descriptors_.wait(static_cast<int>(std::clamp<std::int64_t>(ms, 0, 1000)));
    // Set after the ready handlers ran, so a DoEvents inside one of them still looks.
    descriptorsJustPolled_ = true;
}

void WindowSystem::pumpFor(std::int64_t ms) {
    base::Clock& clock = base::clock();
    // With a fake clock, time jumps to each timer due within the span and then to the end, so
    // timers fire in order without real waiting; for example now 0, ms 50 and a 20 ms timer fire
    // at 20 and 40, then the clock moves to 50 for a last pass.
    const std::int64_t target = clock.tickMs() + std::max<std::int64_t>(0, ms);
    if (auto* fake = dynamic_cast<base::FakeClock*>(&clock)) {
        for (;;) {
            doEvents();
            auto due = timers_.nextDue();
            if (!due || *due > target) break;
            if (*due > fake->tickMs()) fake->advance(*due - fake->tickMs());
        }
        if (fake->tickMs() < target) fake->advance(target - fake->tickMs());
        doEvents();
        return;
    }
    for (;;) {
        doEvents();
        const std::int64_t now = clock.tickMs();
        if (now >= target) break;
        std::int64_t wait = target - now;
        // The wait ends at the next timer, or at once if one is already overdue or a message is
        // queued.
        if (auto due = timers_.nextDue()) wait = std::clamp<std::int64_t>(*due - now, 0, wait);
        if (!queue_.empty()) wait = 0;
        if (wait > 0) waitForWork(wait);
    }
}

// Returns false only on a fake clock with no idle callback, no timer and nothing to watch, since
// then nothing could ever produce work.
bool WindowSystem::idleStep(const std::function<void()>& idle) {
    if (!queue_.empty()) return true;
    base::Clock& clock = base::clock();
    auto due = timers_.nextDue();
    const std::int64_t now = clock.tickMs();
    if (auto* fake = dynamic_cast<base::FakeClock*>(&clock)) {
        if (idle) {
            idle();
            return true;
        }
        if (due) {
            // The fake clock jumps straight to the next timer instead of waiting for it.
            if (*due > now) fake->advance(*due - now);
            return true;
        }
        // Only a descriptor can still bring work; it comes in real time.
        if (descriptors_.empty() && waitHooks_.empty()) return false;
        waitForWork(100);
        return true;
    }
    const std::int64_t wait = due ? std::clamp<std::int64_t>(*due - now, 0, 1000) : 1000;
    if (wait > 0) waitForWork(wait);
    return true;
}

// Returns the code given to postQuitMessage, clearing the quit so the loop can run again, or -1
// when idleStep finds that no work can ever come.
int WindowSystem::runMessageLoop() {
    for (;;) {
        doEvents();
        if (quitPosted_) {
            quitPosted_ = false;
            return exitCode_;
        }
        if (!idleStep({})) return -1;
    }
}

void WindowSystem::runUntil(const std::function<bool()>& done, const std::function<void()>& idle) {
    for (;;) {
        // The condition is checked before and after each pass so a quit or a done state reached
        // inside a handler ends the wait without one more idle step.
        if (done() || quitPosted_) return;
        doEvents();
        if (done() || quitPosted_) return;
        if (!idleStep(idle)) throw std::logic_error("a wait that nothing can end");
    }
}

int WindowSystem::watchDescriptor(int fd, short events, DescriptorSet::Ready ready) {
    return descriptors_.add(fd, events, std::move(ready));
}

bool WindowSystem::unwatchDescriptor(int id) { return descriptors_.remove(id); }

bool WindowSystem::setDescriptorEvents(int id, short events) { return descriptors_.setEvents(id, events); }

int WindowSystem::addWaitHook(std::function<bool()> hook) {
    const int id = nextWaitHook_++;
    waitHooks_.emplace_back(id, std::move(hook));
    return id;
}

void WindowSystem::removeWaitHook(int id) {
    std::erase_if(waitHooks_, [&](const auto& h) { return h.first == id; });
}

std::uintptr_t WindowSystem::setTimer(HWnd hwnd, std::uintptr_t id, std::uint32_t intervalMs,
                                      TimerProc proc) {
    if (hwnd != 0 && !isWindow(hwnd)) return 0;
    // Thread timers get a fresh id when none or an unknown one is given, while window timers keep
    // the caller's id, so setting a known id again replaces that timer.
    if (hwnd == 0 && (id == 0 || !timers_.exists(0, id))) id = nextTimerId_++;
    base::Clock& clock = base::clock();
    timers_.set(hwnd, id, intervalMs, clock.tickMs(), !clock.isFake(), std::move(proc));
    return id;
}

bool WindowSystem::killTimer(HWnd hwnd, std::uintptr_t id) { return timers_.kill(hwnd, id); }

}  // namespace qv::gui
