// Enter and Escape on a form with a Default and a Cancel button, typed by a person into the
// control that has the focus: the buttons take them from any control that does not keep the
// key for itself, and that control hears nothing of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "platform/forms/form.h"
#include "platform/forms/hosting/user_control.h"
#include "platform/forms/instances.h"
#include "platform/forms/intrinsic/buttons.h"
#include "platform/forms/intrinsic/lists.h"
#include "platform/forms/intrinsic/text_box.h"
#include "platform/gui/messages.h"
#include "platform/gui/window_system.h"
#include "tests/platform/forms/pixel_place.h"

namespace qv::forms {
namespace {

using testing::kTw;
using testing::place;

// A field of our own: a text box inside a user control.
class ucField : public UserControl {
public:
    // The inner text box sits at the user control's top-left with the control's own 80 by 21 size,
    // so focusing it puts the focus inside ucName.
    ucField(Form& host, std::string name) : UserControl(host, std::move(name)) { place(txtInner, 0, 0, 80, 21); }
    std::string_view kind() const override { return "ucField"; }
    TextBox txtInner{inside(), "txtInner"};
};

// A button of our own that can be its form's default.
class ucButton : public UserControl {
public:
    ucButton(Form& host, std::string name, std::vector<std::string>& journal)
        : UserControl(host, std::move(name)), journal_(journal) {
        // This lets the control act as the form's default. It then hears Enter through
        // UserControl_AccessKeyPress with the key code, as "ucGo 13" shows.
        setDefaultCancel(true);
    }
    std::string_view kind() const override { return "ucButton"; }

protected:
    void UserControl_AccessKeyPress(int key) override { journal_.push_back(Name() + " " + std::to_string(key)); }
    // Logging KeyDown shows in the journal whether the control also received the key as an
    // ordinary key.
    void UserControl_KeyDown(int& key, int) override { journal_.push_back(Name() + "_KeyDown " + std::to_string(key)); }

private:
    std::vector<std::string>& journal_;
};

class frmOptions : public Form {
public:
    frmOptions() : Form("frmOptions") {
        BorderStyle(0);
        Move(0, 0, 400 * kTw, 300 * kTw);
        place(txtName, 10, 10, 100, 21);
        place(txtNotes, 10, 40, 100, 60);
        // Multi-line is the case where the text box keeps Enter for itself.
        txtNotes.MultiLine(true);
        place(chkRemember, 10, 110, 100, 17);
        place(lstItems, 120, 10, 100, 60);
        lstItems.AddItem("one");
        place(cboLevel, 120, 80, 100, 21);
        cboLevel.Style(2);
        for (const char* level : {"Low", "High"}) cboLevel.AddItem(level);
        // Index 0 selects Low, so Down followed by Enter moves to High.
        cboLevel.ListIndex(0);
        place(ucName, 120, 110, 80, 21);
        place(ucGo, 230, 110, 60, 23);
        place(cmdOK, 230, 10, 75, 23);
        place(cmdCancel, 230, 40, 75, 23);
        place(cmdApply, 230, 70, 75, 23);
        // cmdOK takes Enter and cmdCancel takes Escape. cmdApply has neither role, so it takes
        // Enter only while it has the focus.
        cmdOK.Default(true);
        cmdCancel.Cancel(true);
        for (CommandButton* b : {&cmdOK, &cmdCancel, &cmdApply})
            b->Click = [this, b] { journal.push_back(b->Name() + "_Click"); };
        for (TextBox* t : {&txtName, &txtNotes}) {
            t->KeyDown = [this, t](int& key, int) { journal.push_back(t->Name() + "_KeyDown " + std::to_string(key)); };
            t->KeyPress = [this, t](int& key) { journal.push_back(t->Name() + "_KeyPress " + std::to_string(key)); };
        }
        cboLevel.Click = [this] { journal.push_back("cboLevel_Click " + cboLevel.Text()); };
    }

    // journal is declared before the controls, so it is built before ucGo is given a reference to
    // it.
    std::vector<std::string> journal;
    TextBox txtName{*this, "txtName"};
    TextBox txtNotes{*this, "txtNotes"};
    CheckBox chkRemember{*this, "chkRemember"};
    ListBox lstItems{*this, "lstItems"};
    ComboBox cboLevel{*this, "cboLevel"};
    ucField ucName{*this, "ucName"};
    ucButton ucGo{*this, "ucGo", journal};
    CommandButton cmdOK{*this, "cmdOK"};
    CommandButton cmdCancel{*this, "cmdCancel"};
    CommandButton cmdApply{*this, "cmdApply"};
};

class DialogKeys : public ::testing::Test {
protected:
    DialogKeys() {
        Load(f);
        f.Show();
        // Running the queued messages shows the form before any test presses a key.
        ws_.doEvents();
    }
    // resetForms runs before the members are destroyed, while the window system and clock are
    // still installed.
    ~DialogKeys() override { resetForms(); }

    // The person presses and releases the key in the control: its down, its character, its up.
    std::vector<std::string> press(Control& focus, int vk) {
        // The journal is cleared after the focus moves, so only what the key press causes is
        // returned.
        focus.SetFocus();
        f.journal.clear();
        ws_.keyPress(vk);
        ws_.doEvents();
        return f.journal;
    }

    // Members are built in declaration order, so the fake clock and the window system are
    // installed before f exists and outlive it.
    base::FakeClock clock_;
    base::ScopedClock useClock_{clock_};
    gui::WindowSystem ws_;
    gui::ScopedWindowSystem useWindows_{ws_};
    frmOptions f;
};

using Journal = std::vector<std::string>;

TEST_F(DialogKeys, EnterClicksTheDefaultButtonAndEscapeTheCancelButtonFromAnyControl) {
    struct Case {
        const char* what;
        Control* focus;
        int key;
        Journal heard;
    };
    const Case cases[] = {
        {"Enter in a text box", &f.txtName, gui::VK_RETURN, {"cmdOK_Click"}},
        {"Escape in a text box", &f.txtName, gui::VK_ESCAPE, {"cmdCancel_Click"}},
        {"Enter on a check box", &f.chkRemember, gui::VK_RETURN, {"cmdOK_Click"}},
        {"Escape in a list", &f.lstItems, gui::VK_ESCAPE, {"cmdCancel_Click"}},
        {"Enter on a closed combo box", &f.cboLevel, gui::VK_RETURN, {"cmdOK_Click"}},
        {"Enter in a text box of a user control", &f.ucName.txtInner, gui::VK_RETURN, {"cmdOK_Click"}},
        {"Enter on another command button clicks that one", &f.cmdApply, gui::VK_RETURN, {"cmdApply_Click"}},
        {"Escape on another command button", &f.cmdApply, gui::VK_ESCAPE, {"cmdCancel_Click"}},
        {"Enter on a button of ours that can be the default", &f.ucGo, gui::VK_RETURN, {"ucGo 13"}},
        {"Enter in a multi-line text box types a new line",
         &f.txtNotes,
         gui::VK_RETURN,
         {"txtNotes_KeyDown 13", "txtNotes_KeyPress 13"}},
        {"Escape in a multi-line text box", &f.txtNotes, gui::VK_ESCAPE, {"cmdCancel_Click"}},
    };
    // Each case starts from a cleared journal, so an event from one case cannot show up in the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(press(*c.focus, c.key), c.heard);
    }
    // Only the multi-line box received text: Enter there typed CR LF, while Enter in txtName was
    // taken by cmdOK.
    EXPECT_EQ(f.txtName.Text(), "");
    EXPECT_EQ(f.txtNotes.Text(), "\r\n");
}

TEST_F(DialogKeys, WithoutAButtonToTakeItTheKeyIsTheControls) {
    // A disabled default and a hidden cancel button both leave the key unclaimed, so the text box
    // gets it as an ordinary key.
    f.cmdOK.Enabled(false);
    f.cmdCancel.Visible(false);
    EXPECT_EQ(press(f.txtName, gui::VK_RETURN), (Journal{"txtName_KeyDown 13", "txtName_KeyPress 13"}));
    EXPECT_EQ(press(f.txtName, gui::VK_ESCAPE), (Journal{"txtName_KeyDown 27", "txtName_KeyPress 27"}));
    // A button of ours as the form's default takes Enter in its place.
    f.ucGo.Default(true);
    // With cmdOK disabled, ucGo as the default takes Enter even though the focus is in txtName.
    EXPECT_EQ(press(f.txtName, gui::VK_RETURN), (Journal{"ucGo 13"}));
}

TEST_F(DialogKeys, AnOpenDropDownListKeepsEnterAndEscape) {
    // Clicking the combo opens its list, and dropDownList is non-zero while the list is open.
    f.clickControl(f.cboLevel);
    ASSERT_NE(f.cboLevel.dropDownList(), 0);
    f.journal.clear();
    // Down moves from Low to High. Enter then picks High and closes the list, firing the combo's
    // Click but not cmdOK.
    ws_.keyPress(gui::VK_DOWN);
    ws_.keyPress(gui::VK_RETURN);
    ws_.doEvents();
    EXPECT_EQ(f.journal, (Journal{"cboLevel_Click High"}));
    EXPECT_EQ(f.cboLevel.dropDownList(), 0);
    f.clickControl(f.cboLevel);
    ASSERT_NE(f.cboLevel.dropDownList(), 0);
    f.journal.clear();
    // Escape closes the list with no event at all, not even cmdCancel's Click.
    ws_.keyPress(gui::VK_ESCAPE);
    ws_.doEvents();
    EXPECT_TRUE(f.journal.empty());
    EXPECT_EQ(f.cboLevel.dropDownList(), 0);
}

}  // namespace
}  // namespace qv::forms
