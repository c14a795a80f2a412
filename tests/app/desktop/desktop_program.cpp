/*
 * Seeds, starts and reads the scratch program folder for the desktop tests. sealAs writes a
 * store's plain text and encrypts it in place with the program's data key, so a run begins from
 * sealed stores as the program keeps them; start launches the program over that folder on the
 * tests' display; plainStore and unsealed read the stores while it runs or after it ended,
 * unsealed working on a copy so the folder stays as the program left it. iniValue is a small line
 * reader for the INI text those stores hold.
 */
#include "tests/app/desktop/desktop_program.h"

#include <cstdlib>

#include "cipher/crypt_file.h"
#include "cipher/ultra_state.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "ui/main/store_files.h"

namespace qv::app::testing {

namespace fs = std::filesystem;

namespace {

// Writes the plain store and seals it in place, as the program leaves it at exit.
void sealAs(const fs::path& plain, const std::string& text) {
    // A sealed file from an earlier seeding is removed first, so the sealed store found afterwards
    // comes from this text alone.
    fs::remove(plain.parent_path() / (plain.stem().string() + ".exe"));
    base::writeFileAtomic(plain.string(), text);
    cipher::CryptFile(plain.string(), plain.string(), ui::kDataFileKey, "");
}

// Without the blanks and the line end round it.
std::string trimmed(std::string_view s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return base::Trim(s);
}

}  // namespace

// Walks the text line by line, each trimmed of its line end and blanks; a line starting with "["
// sets inSection by comparing the whole bracketed line without regard to case. The first matching
// key in a matching section wins, for example "[Main]\r\nFilter = True\r\n" with section "main"
// and key "filter" gives "True". Lines without "=" are passed over.
std::optional<std::string> iniValue(const std::string& text, const std::string& section, const std::string& key) {
    bool inSection = false;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = trimmed(std::string_view(text).substr(at, end - at));
        // On a last line without "\n", at becomes size + 1 and the loop ends.
        at = end + 1;
        if (!line.empty() && line.front() == '[') {
            inSection = base::equalsNoCase(line, "[" + section + "]");
            continue;
        }
        const std::size_t eq = line.find('=');
        if (inSection && eq != std::string::npos && base::equalsNoCase(trimmed(line.substr(0, eq)), key))
            return trimmed(line.substr(eq + 1));
    }
    return std::nullopt;
}

DesktopProgram::DesktopProgram(const std::string& prefix) : scratch_(prefix) {}

void DesktopProgram::sealRules(const std::vector<std::pair<std::string, std::string>>& rules) const {
    std::string text = "[RULES]\r\n";
    // Pairs go in as written, one CRLF line each, with nothing escaped.
    for (const auto& [app, rule] : rules) text += app + "=" + rule + "\r\n";
    sealAs(scratch_.program() / "Data" / "Firewall.qvl", text);
}

void DesktopProgram::sealFilterOnRemotePort(uint16_t port) const {
    sealAs(scratch_.program() / "Conf" / "filter.ini",
           "[Main]\r\nFilter=True\r\nLog=True\r\n\r\n"
           "[Address]\r\nActivate=1\r\nAddrCnt=0\r\n\r\n"
           "[RemP]\r\nActivate=1\r\nRemPcnt=1\r\nRemP_1=" + std::to_string(port) + "\r\nchk_1=True\r\n\r\n"
           "[LocP]\r\nActivate=1\r\nLocPcnt=0\r\n\r\n"
           "[Log]\r\nListening=0\r\nConnected=0\r\nBlocked=1\r\nICMP=0\r\n\r\n");
}

// DISPLAY comes from the test's own environment, empty when unset; the folder option goes last,
// and any earlier ProgramProcess object is replaced and destroyed.
ProgramProcess& DesktopProgram::start(std::vector<std::string> options) {
    std::map<std::string, std::string> env = scratch_.env();
    const char* display = std::getenv("DISPLAY");
    env["DISPLAY"] = display ? display : "";
    options.push_back("--folder=" + scratch_.program().string());
    process_ = std::make_unique<ProgramProcess>(options, env);
    return *process_;
}

std::string DesktopProgram::plainStore(const char* plain) const {
    return base::readFile((scratch_.program() / plain).string()).value_or("");
}

// Each call overwrites the copy left by the previous one in the same work folder.
std::optional<std::string> DesktopProgram::unsealed(const char* sealed) const {
    const fs::path from = scratch_.program() / sealed;
    const fs::path work = scratch_.root() / "unsealed";
    fs::create_directories(work);
    const fs::path copy = work / from.filename();
    std::error_code ec;
    // A missing sealed store fails the copy through ec, without throwing, and gives nothing.
    if (!fs::copy_file(from, copy, fs::copy_options::overwrite_existing, ec)) return std::nullopt;
    const std::string plain = cipher::CryptFile(copy.string(), copy.string(), ui::kDataFileKey, "");
    // Success is judged from the error code CryptFile leaves in the shared cipher::ULTRA state,
    // not from its return.
    if (cipher::ULTRA.ErrorCode != cipher::kErrNone) return std::nullopt;
    return base::readFile(plain);
}

}  // namespace qv::app::testing
