// The program started over this computer inside a sandbox of its own namespaces, with
// capabilities given up: it says once what it cannot do, through a message box, a security-log
// line and standard error, and goes on.
#include <linux/capability.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/host_rights.h"
#include "engine/logs.h"
#include "platform/base/files.h"
#include "platform/forms/msgbox.h"
#include "platform/host/linux/linux_host.h"
#include "tests/app/harness/headless_run.h"
#include "tests/platform/host/linux/sandbox_children.h"

namespace qv::app {
namespace {

using testing::HeadlessRun;
using testing::ScratchProgram;

struct Seen {
    std::vector<forms::MessageBoxRequest> boxes;
    std::vector<std::string> said;
    std::string securityLog;
    int exitCode = -1;
};

// The program from its start until the splash has run a little, over this computer with the
// capabilities dropped.
Seen startWithout(const std::vector<int>& dropped) {
    Seen seen;
    for (int cap : dropped) EXPECT_TRUE(host::testing::dropCapability(cap));
    ScratchProgram scratch("qvcap");
    EXPECT_TRUE(scratch.laidOut());
    forms::ScriptedPrompter prompter;
    forms::setPrompter(&prompter);
    host::LinuxHost machine;
    HeadlessRun run(scratch, machine, true);
    HeadlessRun::endAfter(300);
    seen.exitCode = run.run();
    forms::setPrompter(nullptr);
    seen.boxes = prompter.boxes;
    seen.said = run.said();
    for (const auto& e : std::filesystem::directory_iterator(scratch.program() / "Logs"))
        if (e.path().filename().string().rfind("security_", 0) == 0)
            seen.securityLog += base::readFile(e.path().string()).value_or("");
    return seen;
}

int count(const std::string& text, std::string_view part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(RightsNotice, WithoutItsCapabilitiesTheProgramSaysOnceWhatItCannotDoAndGoesOn) {
    const std::string close(engine::kCannotCloseMessage);
    const std::string stop(engine::kCannotStopOthersMessage);
    struct Case {
        const char* name;
        std::vector<int> dropped;
        std::vector<std::string> named;
    } cases[] = {
        {"both capabilities held", {}, {}},
        {"no kill capability", {CAP_KILL}, {stop}},
        {"no network administration", {CAP_NET_ADMIN}, {close}},
        {"neither capability", {CAP_NET_ADMIN, CAP_KILL}, {close, stop}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each start in a sandbox of its own: a capability given up cannot be taken back.
        host::testing::inSandbox([&] {
            const Seen seen = startWithout(c.dropped);
            EXPECT_EQ(seen.exitCode, 0) << "the program went on until it was ended";
            if (c.named.empty()) {
                EXPECT_TRUE(seen.boxes.empty());
                EXPECT_TRUE(seen.said.empty());
                EXPECT_EQ(seen.securityLog.find("High - "), std::string::npos);
                return;
            }
            ASSERT_EQ(seen.boxes.size(), 1u);
            ASSERT_EQ(seen.said.size(), 1u);
            EXPECT_EQ(count(seen.securityLog, "] High - "), 1);
            EXPECT_EQ(seen.boxes[0].style, forms::vbExclamation);
            for (const std::string& sentence : c.named) {
                EXPECT_EQ(count(seen.boxes[0].text, sentence), 1) << sentence;
                EXPECT_EQ(count(seen.said[0], sentence), 1) << sentence;
                EXPECT_EQ(count(seen.securityLog, sentence), 1) << sentence;
            }
            EXPECT_EQ(count(seen.boxes[0].text, "Quarvelin cannot"), static_cast<int>(c.named.size()));
        });
    }
}

}  // namespace
}  // namespace qv::app
