#pragma once
// The built program as a person starts it on the display the tests share, over this computer
// inside the test's sandbox or over the simulated machine it ships with: a scratch program folder
// whose stores are sealed at rest as the program keeps them, seeded with the rules and the filter
// list a run needs, the program started in a process of its own over it, and the stores read
// while it runs and after it ended.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/harness/scratch_program.h"
#include "tests/app/program_process.h"

namespace qv::app::testing {

// The three stores at rest, by their sealed and their plain names in the program folder.
struct StoreNames {
    const char* sealed;
    const char* plain;
};
inline constexpr StoreNames kStores[] = {
    {"Data/Firewall.exe", "Data/Firewall.qvl"},
    {"Data/Guard.exe", "Data/Guard.qvl"},
    {"Conf/filter.exe", "Conf/filter.ini"},
};

// The value of a key in a section of an INI text; nothing when it is not there.
std::optional<std::string> iniValue(const std::string& text, const std::string& section, const std::string& key);

class DesktopProgram {
public:
    // prefix: a short word, unique to the caller's process (the sandbox's process ids are not).
    explicit DesktopProgram(const std::string& prefix);

    const ScratchProgram& scratch() const { return scratch_; }
    std::filesystem::path apps() const { return scratch_.root() / "apps"; }

    // The rule store at rest holding these (application path, rule) pairs.
    void sealRules(const std::vector<std::pair<std::string, std::string>>& rules) const;
    // The filter file at rest with filtering on and one remote port in its active list.
    void sealFilterOnRemotePort(uint16_t port) const;

    // Starts `quarvelin <options> --folder=<program folder>` on this display: {"--host=linux"}
    // over this computer (only inside a sandbox), none over the shipped machine.
    ProgramProcess& start(std::vector<std::string> options);
    ProgramProcess& process() { return *process_; }

    // A store's plain text while the program runs; "" when it is not there.
    std::string plainStore(const char* plain) const;
    // A sealed store's text, decrypted from a copy (the program folder is left as it is);
    // nothing when it is not there or does not decrypt.
    std::optional<std::string> unsealed(const char* sealed) const;

private:
    ScratchProgram scratch_;
    std::unique_ptr<ProgramProcess> process_;
};

}  // namespace qv::app::testing
