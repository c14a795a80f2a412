// Message boxes as windows answered by a person while the caller waits in a nested run of the
// loop; the person's steps come from the loop's idle hook on the fake clock.
#include "platform/forms/msgbox_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/base/clock.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/instances.h"
#include "platform/forms/intrinsic/buttons.h"
#include "platform/forms/runtime.h"
#include "platform/gui/messages.h"
#include "platform/gui/window_system.h"

namespace qv::forms {
namespace {

// Runs MsgBox through a WindowPrompter installed for the fixture's life, so the box is a loaded
// form named frmMsgBox shown while MsgBox waits. The person is played by an idle hook: answerBy
// installs one that, on the first pass finding the box visible, records its caption, the focused
// window and the active control, then runs the given action; a later pass still finding it visible
// sets lingered and unloads it so MsgBox can return. Every pass moves the fake clock by one. The
// destructor clears the prompter and the hook, whose lambdas point into the fixture, before
// unloading all forms.
class MsgBoxWindow : public ::testing::Test {
protected:
    MsgBoxWindow() { setPrompter(&prompter_); }
    ~MsgBoxWindow() override {
        setPrompter(nullptr);
        setIdleHook(nullptr);
        resetForms();
    }
    static Form* box() {
        for (Form* f : LoadedForms())
            if (f->Name() == "frmMsgBox") return f;
        return nullptr;
    }
    // A box's buttons are found by the name cmd followed by the number of the answer they give;
    // the cast gives null when the control found is not a CommandButton.
    static CommandButton* button(Form& f, int answer) {
        return dynamic_cast<CommandButton*>(f.findControl("cmd" + std::to_string(answer)));
    }
    // Answers the box once it shows, by `act`; what was seen of it is kept. A box still there
    // after that is unloaded, and `lingered` tells.
    void answerBy(std::function<void(Form&)> act) {
        lingered = false;
        // acted lives in the mutable lambda, so the action runs once per answerBy even though the
        // hook fires on every idle pass.
        setIdleHook([this, act, acted = false]() mutable {
            clock_.advance(1);
            Form* f = box();
            if (f == nullptr || !f->Visible()) return;
            if (acted) {
                lingered = true;
                Unload(*f);
                return;
            }
            acted = true;
            seenCaption = f->Caption();
            seenFocus = ws_.focus();
            seenDefault = f->ActiveControl();
            // The handle is taken while the box is up; 0 stands for no active control.
            seenDefaultWindow = seenDefault ? seenDefault->hWnd() : 0;
            act(*f);
        });
    }

    base::FakeClock clock_;
    base::ScopedClock useClock_{clock_};
    gui::WindowSystem ws_;
    gui::ScopedWindowSystem useWindows_{ws_};
    WindowPrompter prompter_;
    std::string seenCaption;
    gui::HWnd seenFocus = 0;
    Control* seenDefault = nullptr;
    gui::HWnd seenDefaultWindow = 0;
    bool lingered = false;
};

TEST_F(MsgBoxWindow, TheButtonsEnterEscapeAndTheCloseBoxAnswer) {
    struct Case {
        const char* what;
        int style;
        std::function<void(Form&)> act;
        int answer;
    };
    auto closeBox = [this](Form& f) { ws_.sendMessage(f.hWnd(), gui::WM_CLOSE); };
    const Case cases[] = {
        {"a click on Yes", vbYesNo + vbInformation + vbDefaultButton2,
         [](Form& f) { f.clickControl(*button(f, vbYes)); }, vbYes},
        {"Enter on the focused default", vbYesNo + vbInformation + vbDefaultButton2,
         [](Form& f) { f.injectKeyDown(13); }, vbNo},
        {"Escape with a Cancel button", vbOKCancel + vbExclamation,
         [](Form& f) { f.injectKeyDown(27); }, vbCancel},
        {"Escape on a box with OK alone", vbOKOnly + vbInformation, [](Form& f) { f.injectKeyDown(27); }, vbOK},
        {"the close box with Cancel", vbYesNoCancel + vbCritical, closeBox, vbCancel},
        {"the close box of a box with OK alone", vbOKOnly, closeBox, vbOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case installs a fresh hook, which also resets lingered.
        answerBy(c.act);
        EXPECT_EQ(MsgBox("Are you sure to quit?", c.style, "Warning!"), c.answer);
        EXPECT_EQ(seenCaption, "Warning!");
        EXPECT_FALSE(lingered) << "the box answered at once";
        EXPECT_EQ(box(), nullptr) << "the box is gone";
    }
}

// Yes/No and Abort/Retry/Ignore have no answer for Escape, and their close box does nothing:
// the box waits for one of its buttons.
TEST_F(MsgBoxWindow, ABoxWithoutCancelOrOkAloneIgnoresEscapeAndItsCloseBox) {
    struct Case {
        int style;
        int clicked;  // the answer given at last
    };
    for (const Case c : {Case{vbYesNo + vbQuestion, vbNo}, Case{vbAbortRetryIgnore + vbCritical, vbRetry}}) {
        SCOPED_TRACE(c.style);
        // step counts the passes that found the box visible: Escape first, then the close message,
        // then, with the box still up, a click on the button the case names.
        int step = 0;
        bool stayed = false;
        setIdleHook([&] {
            clock_.advance(1);
            Form* f = box();
            if (f == nullptr || !f->Visible()) return;
            switch (step++) {
                case 0: f->injectKeyDown(27); break;
                case 1: ws_.sendMessage(f->hWnd(), gui::WM_CLOSE); break;
                default:
                    // Checked before the click, which ends the box.
                    stayed = f->loaded() && f->Visible();
                    f->clickControl(*button(*f, c.clicked));
            }
        });
        EXPECT_EQ(MsgBox("Block this application?", c.style), c.clicked);
        EXPECT_TRUE(stayed) << "neither Escape nor the close box answered";
        EXPECT_EQ(box(), nullptr);
    }
}

TEST_F(MsgBoxWindow, TheBoxIsModalAndItsDefaultButtonHasTheFocus) {
    Form main("frmMainWindow");
    main.BorderStyle(0);
    main.Move(0, 0, 400 * kTwipsPerPixel, 300 * kTwipsPerPixel);
    Load(main);
    main.Show();
    bool mainEnabled = true;
    // Runs while the box is shown, so it sees the main form as it is during the modal wait.
    answerBy([&](Form& f) {
        mainEnabled = ws_.isEnabled(main.hWnd());
        f.clickControl(*button(f, vbOK));
    });
    EXPECT_EQ(MsgBox("Please choose security action!", vbInformation), vbOK);
    EXPECT_FALSE(mainEnabled) << "the other windows take no input while the box shows";
    EXPECT_TRUE(ws_.isEnabled(main.hWnd()));
    ASSERT_NE(seenDefault, nullptr);
    EXPECT_EQ(seenDefault->Name(), "cmd1");
    // The focus seen when the box first showed was on the default button's window.
    EXPECT_EQ(seenFocus, seenDefaultWindow);
    Unload(main);
}

}  // namespace
}  // namespace qv::forms
