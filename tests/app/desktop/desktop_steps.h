#pragma once
// What a person does at the program on the desktop, shared by the desktop tests: the program and
// the person in one session, the tray icon and its menu, an alert's answer, and a look at the
// stores the program leaves behind when it has ended.
#include <chrono>
#include <string>

#include "tests/app/desktop/desktop.h"
#include "tests/app/desktop/desktop_program.h"
#include "tests/app/desktop/form_places.h"
#include "tests/platform/present/x11/tray_host.h"

namespace qv::app::testing {

using present::x11::testing::TrayHost;

// One step of a person's: the program's poll runs five times a second, but the machine may be
// busy with other tests.
inline constexpr std::chrono::milliseconds kStep = 20s;

inline constexpr const char* kAlertTitle = "Quarvelin Alert";
inline constexpr const char* kServiceAlertTitle = "Quarvelin Service Alert";
inline constexpr const char* kMainTitle = "Quarvelin";
inline constexpr const char* kSplashTitle = "Quarvelin";

// The program and the person at the display; the program's logs are shown when the test failed.
struct Session {
    // prefix: a short word, unique to the test's process.
    explicit Session(const std::string& prefix);
    ~Session();
    // The rule the running program holds for the application; "(none)" without one.
    std::string rule(const std::string& appPath) const;

    DesktopProgram program;
    Desktop desk;
    // The forms the person meets, as the program's designs lay them out.
    FormPlaces splash, alert, serviceAlert, main, ports;
};

// The program's icon docked in the tray, within the time (0: as things are now); 0 for none.
Window dockedIcon(const Desktop& desk, const TrayHost& tray, std::chrono::milliseconds within);

// Clicks the docked icon with the button (1 left, 3 right) and finds the tray menu that opens:
// at the pointer and, although the tray is at the bottom of the screen, whole on the screen.
void openTheTrayMenu(Session& s, const TrayHost& tray, unsigned button, Window& menu);
// Clicks an entry of the open tray menu.
void pickFromTheTrayMenu(Session& s, Window menu, const std::string& entry);

// Right-clicks the tray icon, picks the menu's exit entry and answers the question whether to
// quit with Yes.
void quitFromTheTrayMenu(Session& s, const TrayHost& tray);

// An alert's answer: the security action picked in its list, "Do not ask me again" checked when
// forGood, then one of its buttons.
void answerAlert(Session& s, Window alert, const char* action, const char* button, bool forGood = false);

// The program's stores are there sealed only: no plain store, no temporary or set-aside file of
// one, and each sealed one decrypts.
void expectOnlySealedStores(const DesktopProgram& program);

}  // namespace qv::app::testing
