// Quarvelin's entry point: reads the command line, chooses the machine to watch and the program
// folder, and runs the program over them.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/display.h"
#include "app/options.h"
#include "app/program_run.h"
#include "platform/base/files.h"
#include "platform/base/program_folder.h"
#include "platform/host/host.h"
#include "platform/host/linux/linux_host.h"
#include "platform/host/sim/sim_host.h"
#include "ui/main/program_version.h"

namespace {

using qv::app::Options;

void say(const std::string& line) { std::fprintf(stderr, "quarvelin: %s\n", line.c_str()); }

std::unique_ptr<qv::host::Host> makeHost(const Options& o, std::string& error) {
    if (o.host == Options::HostKind::Linux) return std::make_unique<qv::host::LinuxHost>();
    auto sim = std::make_unique<qv::host::SimHost>();
    if (o.scenario.empty()) {
        *sim = qv::host::SimHost::withDefaultScenario();
        sim->keepRecords(false);  // the program runs for long and reads none of them
        return sim;
    }
    auto text = qv::base::readFile(o.scenario);
    if (!text) {
        error = "cannot read the scenario " + o.scenario;
        return nullptr;
    }
    std::string why;
    if (!sim->loadScenario(*text, &why)) {
        error = o.scenario + ": " + why;
        return nullptr;
    }
    sim->keepRecords(false);
    return sim;
}

int run(const Options& o) {
    qv::app::Display display;
    if (o.host == Options::HostKind::Linux && !display.shown()) {
        say("--host=linux needs a display (" + display.why() +
            "): without one nobody could answer its alerts, and every unknown application would stay suspended.");
        return 2;
    }

    const std::string exeFolder = qv::base::folderOf(qv::base::executablePath());
    const std::string folder = o.folder.empty() ? exeFolder : qv::base::nativePath(o.folder);
    if (!qv::base::dirExists(folder)) {
        say("the program folder " + folder + " does not exist");
        return 2;
    }

    std::string error;
    std::unique_ptr<qv::host::Host> machine = makeHost(o, error);
    if (!machine) {
        say(error);
        return 2;
    }

    qv::app::ProgramRun setup;
    setup.machine = machine.get();
    setup.folder = folder;
    setup.designFolder = qv::base::joinPath(exeFolder, "Forms");
    setup.checkRights = o.host == Options::HostKind::Linux;
    setup.say = say;
    setup.splashShown = [&display] {
        if (!display.shown()) say("no display found (" + display.why() + "); running without windows until ended.");
    };
    return qv::app::runProgram(setup);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = qv::app::parseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "quarvelin: %s\n\n%s", error.c_str(), qv::app::usageText().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(qv::app::usageText().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("Quarvelin %s\n", qv::ui::VersionNumber(qv::ui::kProgramVersion).c_str());
        return 0;
    }
    try {
        return run(*options);
    } catch (const std::exception& e) {
        say(std::string("stopped: ") + e.what());
        return 1;
    }
}
