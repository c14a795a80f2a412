// GotFocus and LostFocus of the windowed controls: raised as the control's window gains and
// loses the keyboard focus, by code, by the Tab key, by a click, or by the program losing the
// keyboard to another one and getting it back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "platform/forms/common/list_view.h"
#include "platform/forms/common/rich_text_box.h"
#include "platform/forms/common/slider.h"
#include "platform/forms/form.h"
#include "platform/forms/instances.h"
#include "platform/forms/intrinsic/buttons.h"
#include "platform/forms/intrinsic/lists.h"
#include "platform/forms/intrinsic/picture_box.h"
#include "platform/forms/intrinsic/text_box.h"
#include "platform/gui/messages.h"
#include "platform/gui/window_system.h"

namespace qv::forms {
namespace {

// Builds one borderless form holding ten windowed controls of different kinds, whose GotFocus and
// LostFocus handlers append "<Name>_GotFocus" or "<Name>_LostFocus" to the form's journal. The
// fixture loads and shows that form under a fake clock and a window system of its own. Each test
// clears the journal, moves the focus by code, a click, Tab or by deactivating the program, and
// compares the journal with the exact order expected: the old control's LostFocus before the new
// one's GotFocus.
constexpr int kTw = kTwipsPerPixel;

class frmKinds : public Form {
public:
    frmKinds() : Form("frmKinds") {
        BorderStyle(0);
        Move(0, 0, 400 * kTw, 300 * kTw);
        int y = 0;
        // Stacks the controls 25 pixels apart, each 22 high, so the tenth ends at pixel 225 + 22 =
        // 247, inside the form's 300; y counts pixels and becomes twips only at the Move.
        for (Control* c : kinds()) {
            c->Move(10 * kTw, y * kTw, 120 * kTw, 22 * kTw);
            y += 25;
            // c is captured by value, so each handler names its own control and not the loop's
            // last one.
            c->GotFocus = [this, c] { journal.push_back(c->Name() + "_GotFocus"); };
            c->LostFocus = [this, c] { journal.push_back(c->Name() + "_LostFocus"); };
        }
        Combo1.Style(2);
    }
    std::vector<Control*> kinds() {
        return {&Text1, &Check1, &Option1, &Command1, &List1, &Combo1, &Picture1, &ListView1, &Slider1, &RichText1};
    }

    std::vector<std::string> journal;
    TextBox Text1{*this, "Text1"};
    CheckBox Check1{*this, "Check1"};
    OptionButton Option1{*this, "Option1"};
    CommandButton Command1{*this, "Command1"};
    ListBox List1{*this, "List1"};
    ComboBox Combo1{*this, "Combo1"};
    PictureBox Picture1{*this, "Picture1"};
    ListView ListView1{*this, "ListView1"};
    Slider Slider1{*this, "Slider1"};
    RichTextBox RichText1{*this, "RichText1"};
};

class FocusEvents : public ::testing::Test {
protected:
    FocusEvents() {
        Load(f);
        f.Show();
        ws_.doEvents();
    }
    ~FocusEvents() override { resetForms(); }

    base::FakeClock clock_;
    base::ScopedClock useClock_{clock_};
    gui::WindowSystem ws_;
    gui::ScopedWindowSystem useWindows_{ws_};
    frmKinds f;
};

using Journal = std::vector<std::string>;

TEST_F(FocusEvents, EachWindowedControlHearsItsWindowGainAndLoseTheFocus) {
    for (Control* c : f.kinds()) {
        // Text1 is the control the focus moves from in every round, so it is never a target.
        if (c == &f.Text1) continue;
        SCOPED_TRACE(c->Name());
        const std::string name = c->Name();
        f.Text1.SetFocus();
        // Cleared after the focus is set, so only the events of the step under test remain.
        f.journal.clear();

        // Code, then a click on the text box.
        c->SetFocus();
        EXPECT_EQ(f.journal, (Journal{"Text1_LostFocus", name + "_GotFocus"}));
        f.journal.clear();
        f.clickControl(f.Text1);
        EXPECT_EQ(f.journal, (Journal{name + "_LostFocus", "Text1_GotFocus"}));

        // The program loses the keyboard to another one and gets it back.
        c->SetFocus();
        f.journal.clear();
        // Losing the keyboard raises LostFocus alone and leaves the form without an active
        // control; getting it back raises GotFocus on that same control.
        ws_.deactivate();
        EXPECT_EQ(f.journal, (Journal{name + "_LostFocus"}));
        EXPECT_EQ(f.ActiveControl(), nullptr);
        ws_.setForegroundWindow(f.hWnd());
        EXPECT_EQ(f.journal, (Journal{name + "_LostFocus", name + "_GotFocus"}));
        EXPECT_EQ(f.ActiveControl(), c);
        EXPECT_EQ(ws_.focus(), c->hWnd());
    }
}

TEST_F(FocusEvents, TheTabKeyMovesTheFocusFromOneToTheNext) {
    f.Text1.SetFocus();
    f.journal.clear();
    ws_.keyPress(gui::VK_TAB);
    ws_.doEvents();
    EXPECT_EQ(f.journal, (Journal{"Text1_LostFocus", "Check1_GotFocus"}));
    EXPECT_EQ(f.ActiveControl(), &f.Check1);
}

}  // namespace
}  // namespace qv::forms
