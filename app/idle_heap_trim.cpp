#include "app/idle_heap_trim.h"

#include "platform/base/clock.h"
#include "platform/base/heap_trim.h"
#include "platform/gui/window_system.h"

namespace qv::app {

IdleHeapTrim::IdleHeapTrim() : lastMs_(base::GetTickCount()) {
    hook_ = gui::windows().addWaitHook([this] {
        const int64_t now = base::GetTickCount();
        if (now - lastMs_ >= kEveryMs) {
            lastMs_ = now;
            base::giveBackUnusedHeap();
        }
        return false;  // nothing for the loop to do
    });
}

IdleHeapTrim::~IdleHeapTrim() { gui::windows().removeWaitHook(hook_); }

}  // namespace qv::app
