#include "app/program_run.h"

#include "app/idle_heap_trim.h"
#include "app/loop_sources.h"
#include "engine/host_rights.h"
#include "platform/base/activation_socket.h"
#include "platform/base/instance_lock.h"
#include "platform/base/program_folder.h"
#include "platform/forms/form.h"
#include "platform/forms/instances.h"
#include "platform/gui/window_system.h"
#include "platform/host/host.h"
#include "ui/main/program_hooks.h"
#include "ui/main/splash.h"
#include "ui/windows/encode_progress.h"
#include "ui/windows/program_windows.h"

namespace qv::app {

namespace {

// Another copy runs over the folder: it is asked to come forward and this start ends, having
// read or written nothing in the folder.
int activatePrevInstance(const ProgramRun& run) {
    if (!base::sendActivationRequest(run.folder))
        run.say("Quarvelin already runs over " + run.folder + "; it could not be asked to come forward.");
    return 0;
}

}  // namespace

int runProgram(const ProgramRun& run) {
    // Before anything in the folder is read or written.
    base::FolderLock lock(run.folder);
    if (lock.state() == base::FolderLock::State::HeldByAnother) return activatePrevInstance(run);
    if (lock.state() == base::FolderLock::State::Failed) {
        run.say(lock.error());
        return 1;
    }
    base::setProgramFolder(run.folder);
    host::setCurrentHost(run.machine);

    base::ActivationListener listener(run.folder);
    if (!listener.listening()) run.say("later starts cannot bring this one forward: " + listener.error());
    SignalSource signals;
    ActivationSource activation(listener);
    IdleHeapTrim heapTrim;

    forms::setDesignFolder(run.designFolder);
    ui::ProgramHooks hooks(&ui::EncodeProgress());
    ui::ProgramWindows windows;
    ui::setCompanions(&windows);
    if (run.checkRights) {
        if (const std::string missing = engine::CheckHostRights(); !missing.empty()) run.say(missing);
    }

    // Shown and painted at once, as a program's first window is (ShowWindow, then UpdateWindow).
    ui::splash& first = forms::Default<ui::splash>();
    first.Show();
    gui::windows().updateWindow(first.hWnd());
    if (run.splashShown) run.splashShown();
    // The one loop: windows, timers, the signals and later starts, until the orderly end.
    const int code = gui::windows().runMessageLoop();

    // The forms go now, while what they call on their way out still lives; left to the end of
    // the process they would outlive it.
    forms::End();
    ui::setCompanions(nullptr);
    host::setCurrentHost(nullptr);
    return code;
}

}  // namespace qv::app
