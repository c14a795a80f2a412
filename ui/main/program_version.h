#pragma once
// The program's own version number, the one place it is written in code, and the texts made of
// it: the about box's line, the number `--version` prints, and the major and minor parts that the
// main window's version label and the shipped options file show (those two files write it out
// themselves; a test holds them to this number).
#include <string>

namespace qv::ui {

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

inline constexpr ProgramVersion kProgramVersion{1, 3, 0};

// "1.2.30": each part as a plain decimal number.
inline std::string VersionNumber(const ProgramVersion& v) {
    return std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.revision);
}

// "1.2": the major and minor parts alone.
inline std::string MajorMinorNumber(const ProgramVersion& v) {
    return std::to_string(v.major) + "." + std::to_string(v.minor);
}

// "Version 1.2.30", as the about box shows it.
inline std::string VersionText(const ProgramVersion& v) { return "Version " + VersionNumber(v); }

}  // namespace qv::ui
