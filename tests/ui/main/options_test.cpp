/*
 * Tests the main window's options: the values the design gives before anything is read, loadset
 * turning Conf\config.ini into checkbox, slider, label and menu states, saveset writing them back,
 * the error box shown on a missing entry or a failed write, and the Run value in the registry
 * following Check4. Every test starts from the fixture's window, loaded while the options file was
 * moved aside. Table-driven tests call reload() before each case so no state carries over, then
 * write fullConfig with that case's changes and call loadset. Message boxes are recorded by the
 * fixture's prompter, not shown.
 */
#include <gtest/gtest.h>

#include "platform/base/files.h"
#include "platform/base/program_folder.h"
#include "platform/settings/profile.h"
#include "platform/settings/autostart.h"
#include "platform/settings/registry.h"
#include "tests/ui/input.h"
#include "tests/ui/main/main_window_fixture.h"
#include "ui/main/application_title.h"
#include "ui/main/program_version.h"

namespace qv::ui {
namespace {

using testing::Entry;
using testing::MainWindowTest;

// The text of every error box that loadset and saveset raise in these tests, whether a read or a
// write failed.
constexpr const char* kApiError = "An error has occurred while calling the API function";

TEST_F(MainWindowTest, DesignerValuesBeforeTheOptionsAreRead) {
    // The form as reload left it, so every value here comes from assets/Forms, not from any
    // options file.
    frmMain& f = *form_;
    for (forms::CheckBox* on : {&f.Check6, &f.Check7, &f.Check8, &f.Check9, &f.Check11, &f.Check12, &f.Check13,
                                &f.Check14, &f.chkAct(0), &f.chkAct(1), &f.chkAct(2)})
        EXPECT_EQ(on->Value(), 1) << on->Name();
    for (forms::CheckBox* off : {&f.Check1, &f.Check2, &f.Check3, &f.Check4, &f.Check5, &f.chkLog(0), &f.chkLog(3)})
        EXPECT_EQ(off->Value(), 0) << off->Name();
    EXPECT_EQ(f.Check6.Caption(), "Enable alert confirmation ");
    EXPECT_EQ(f.chkLog(3).ToolTipText(), "Ping requests and replies.");
    EXPECT_EQ(f.ucSlider3.Caption(), "Security Level");
    EXPECT_EQ(f.ucSlider3.Max(), 3);
    EXPECT_EQ(f.ucSlider5.Max(), 10);
    EXPECT_EQ(f.Slider3.Min(), 1);
    EXPECT_EQ(f.Slider3.Max(), 3);
    EXPECT_EQ(f.SysTray.TrayTip(), "Quarvelin - Status Normal");
    EXPECT_TRUE(f.SysTray.InTray());
    EXPECT_EQ(f.Timer2.Interval(), 5000);
    EXPECT_EQ(f.lvwLog.ColumnHeaders().Count(), 5);
}

// The version is written in code once; the main window's design and the options file a new
// program folder is given write its major and minor parts out themselves, and must not drift.
TEST_F(MainWindowTest, TheVersionLabelAndTheShippedOptionsFileShowTheProgramsVersion) {
    // Both sides are compared with the major and minor parts only, so a change to the full version
    // number does not fail this test.
    const std::string version = MajorMinorNumber(kProgramVersion);
    EXPECT_EQ(form_->LBL.Caption(), version) << "LBL's caption in assets/Forms/frmMain.qvf";
    std::string shipped;
    settings::GetPrivateProfileString("Product", "Version", "", shipped, 50, QV_SOURCE_DIR "/assets/Conf/config.ini");
    EXPECT_EQ(shipped, version) << "[Product] Version in assets/Conf/config.ini";
}

TEST_F(MainWindowTest, LoadsetReadsTheOptions) {
    struct Case {
        const char* what;
        std::vector<Entry> changes;
        std::function<void(frmMain&)> check;
    };
    // Each case lists only its changes; configWith gives every other entry its ordinary value from
    // fullConfig.
    const Case cases[] = {
        {"blanks around a digit", {{"Windows", "Startup", "  1  "}, {"Level", "Security", " 3"}},
         [](frmMain& f) {
             // Leading and trailing blanks are tolerated, so "  1  " reads as 1 and " 3" reads as
             // 3.
             EXPECT_EQ(f.Check4.Value(), 1);
             EXPECT_EQ(f.Slider3.Value(), 3);
         }},
        {"a long value is cut to 49 characters", {{"Product", "Version", std::string(60, '7')}},
         [](frmMain& f) { EXPECT_EQ(f.LBL.Caption(), std::string(49, '7')); }},
        {"Allow and Block both 1: the later box wins",
         {{"Permission", "Allow", "1"}, {"Permission", "Block", "1"}, {"Permission", "Accept", "0"}},
         [](frmMain& f) {
             // Block is read after Allow and clears it, so with both set to 1 only Check2 stays
             // checked and the gauge shows 3, the value Check2 gives it in
             // PermissionBoxesExcludeEachOther.
             EXPECT_EQ(f.Check1.Value(), 0);
             EXPECT_EQ(f.Check2.Value(), 1);
             EXPECT_EQ(f.Check5.Value(), 0);
             EXPECT_EQ(f.ucSlider4.Value(), 3);
             EXPECT_FALSE(f.Alw.Checked());
             EXPECT_TRUE(f.Blc.Checked());
             EXPECT_FALSE(f.ask.Checked());
         }},
        {"all three permissions 0",
         {{"Permission", "Allow", "0"}, {"Permission", "Block", "0"}, {"Permission", "Accept", "0"}},
         [](frmMain& f) {
             EXPECT_EQ(f.Check1.Value() + f.Check2.Value() + f.Check5.Value(), 0);
             EXPECT_FALSE(f.Alw.Checked() || f.Blc.Checked() || f.ask.Checked());
             // With no permission set the gauge is not touched and keeps its designer value of 0.
             EXPECT_EQ(f.ucSlider4.Value(), 0);  // as it was
         }},
        {"a grayed 2 stays on a box checkset leaves alone and becomes 0 on the others",
         {{"Windows", "Update", "2"}, {"Windows", "Sound", "2"}, {"Windows", "Alert", "2"}},
         [](frmMain& f) {
             // The same value 2 ends differently per box: Check3 keeps it, while Check7 and Check6
             // end at 0.
             EXPECT_EQ(f.Check3.Value(), 2);
             EXPECT_EQ(f.Check7.Value(), 0);
             EXPECT_EQ(f.Check6.Value(), 0);
             EXPECT_FALSE(f.plsy.Checked());
             EXPECT_FALSE(f.eac.Checked());
             EXPECT_TRUE(f.efl.Checked());
         }},
        {"missing and non-numeric entries keep the designer values",
         {{"Windows", "Alert", "<none>"}, {"Windows", "Logging", "yes"}, {"Level", "Security", "7"},
          {"Filter", "Local_port", "0.5"}},
         [](frmMain& f) {
             // Check6 keeps 1 with its entry missing; "yes" and "0.5" are not read as numbers;
             // Security 7 is above Slider3's maximum of 3, so the slider stays at 1 and the title
             // matches level 1.
             EXPECT_EQ(f.Check6.Value(), 1);
             EXPECT_EQ(f.Check8.Value(), 1);
             EXPECT_EQ(f.Slider3.Value(), 1);
             EXPECT_EQ(f.chkAct(2).Value(), 1);
             EXPECT_EQ(f.lblTitle.Caption(), "Low Security");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // reload before writing the file, because reload's load would otherwise read this case's
        // options.
        reload();
        writeConfig(configWith(c.changes));
        prompter_.boxes.clear();
        form_->loadset();
        c.check(*form_);
        const bool missing = std::any_of(c.changes.begin(), c.changes.end(), [](const Entry& e) { return e.value == "<none>"; });
        EXPECT_EQ(prompter_.boxes.size(), missing ? 1u : 0u);
    }
}

TEST_F(MainWindowTest, MissingEntriesShowTheErrorBoxOnce) {
    // With only Security in the file, Slider3 takes 2 from it while Check7 and LBL keep their
    // designer values.
    writeConfig({{"Level", "Security", "2"}});  // nearly everything is missing
    form_->loadset();
    ASSERT_EQ(prompter_.boxes.size(), 1u);
    EXPECT_EQ(prompter_.boxes[0].text, kApiError);
    // The style value is whatever loadset passes to the prompter for this box.
    EXPECT_EQ(prompter_.boxes[0].style, 48);
    EXPECT_EQ(prompter_.boxes[0].title, ApplicationTitle);
    EXPECT_EQ(form_->Slider3.Value(), 2);
    EXPECT_EQ(form_->Check7.Value(), 1);
    EXPECT_EQ(form_->LBL.Caption(), MajorMinorNumber(kProgramVersion)) << "the designer caption";

    // A missing file: the designer values, and still one box.
    std::filesystem::remove(configFile());
    prompter_.boxes.clear();
    // reload clears the prompter's boxes, so the count below covers only the next loadset.
    reload();
    form_->loadset();
    // Every entry is missing here, yet one loadset still shows a single box.
    EXPECT_EQ(prompter_.boxes.size(), 1u);
    EXPECT_EQ(form_->Check8.Value(), 1);
}

TEST_F(MainWindowTest, TheSecurityLevelShowsLowAtOneAndHighAtThree) {
    struct Case {
        int level;
        const char* title;
        const char* descriptionStart;
        // A pointer to the menu item that should be marked at this level, read through the member
        // pointer below.
        forms::Menu frmMain::*entry;
    };
    const Case cases[] = {
        {1, "Low Security", "all connections are let through", &frmMain::low},
        {2, "Medium Security", "only alerts when a connection", &frmMain::mdm},
        {3, "High Security", "all attempted connections", &frmMain::hg},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        reload();
        writeConfig(configWith({{"Level", "Security", std::to_string(c.level)}}));
        form_->loadset();
        EXPECT_EQ(form_->Slider3.Value(), c.level);
        // The engine's view of the slider must follow the form's, not only the control.
        EXPECT_EQ(form_->engineView().Slider3(), c.level);
        EXPECT_EQ(form_->lblTitle.Caption(), c.title);
        // rfind from position 0 returns 0 only when the caption starts with the expected text.
        EXPECT_EQ(form_->lblDes.Caption().rfind(c.descriptionStart, 0), 0u);
        EXPECT_EQ(form_->ucSlider3.Value(), c.level);
        EXPECT_TRUE(((*form_).*c.entry).Checked());
    }
    // The marks of levels passed through stay.
    form_->Slider3.Value(2);
    form_->Slider3.Value(1);
    EXPECT_TRUE(form_->hg.Checked());
    EXPECT_TRUE(form_->mdm.Checked());
    EXPECT_TRUE(form_->low.Checked());
}

TEST_F(MainWindowTest, PermissionBoxesExcludeEachOther) {
    frmMain& f = *form_;
    f.Visible(true);
    using testing::click;
    // Each click checks one box and clears the other two; the gauge gives 1 for Check1, 2 for
    // Check5 and 3 for Check2.
    click(f.Check1);
    EXPECT_EQ(f.Check1.Value(), 1);
    EXPECT_EQ(f.ucSlider4.Value(), 1);
    click(f.Check5);
    EXPECT_EQ(f.Check1.Value(), 0);
    EXPECT_EQ(f.Check5.Value(), 1);
    EXPECT_EQ(f.ucSlider4.Value(), 2);
    click(f.Check2);
    EXPECT_EQ(f.Check5.Value(), 0);
    EXPECT_EQ(f.ucSlider4.Value(), 3);
    // Clearing the checked box leaves all three clear; the gauge shows that box's mode.
    click(f.Check2);
    // Clearing a box does not reset the gauge, and the engine's view sees Check2 as 0.
    EXPECT_EQ(f.Check1.Value() + f.Check2.Value() + f.Check5.Value(), 0);
    EXPECT_EQ(f.ucSlider4.Value(), 3);
    EXPECT_EQ(f.engineView().Check2(), 0);
}

TEST_F(MainWindowTest, SavesetWritesEveryOptionAndLoadsetReadsThemBack) {
    frmMain& f = *form_;
    f.Slider3.Value(3);
    f.Check3.Value(1);
    f.Check7.Value(0);
    f.Check2.Value(1);
    f.chkAct(1).Value(0);
    f.saveset();
    EXPECT_TRUE(prompter_.boxes.empty());

    const auto text = base::readFile(configFile());
    ASSERT_TRUE(text);
    // Sections come in a fixed order and Product is never written; Check3 maps to Update, Check7
    // to Sound, Check2 to Block and chkAct(1) to Remote_port. Unchanged entries carry designer
    // values, such as Startup=0 from Check4.
    EXPECT_EQ(*text,
              "[Level]\r\nSecurity=3\r\n"
              "[Windows]\r\nStartup=0\r\nUpdate=1\r\nSound=0\r\nLogging=1\r\nAlert=1\r\n"
              "[Permission]\r\nAllow=0\r\nBlock=1\r\nAccept=0\r\n"
              "[Filter]\r\nRemote_address=1\r\nRemote_port=0\r\nLocal_port=1\r\n");

    reload();
    frmMain* again = form_.get();
    again->loadset();
    EXPECT_EQ(again->Slider3.Value(), 3);
    EXPECT_EQ(again->Check3.Value(), 1);
    EXPECT_EQ(again->Check7.Value(), 0);
    EXPECT_EQ(again->Check2.Value(), 1);
    EXPECT_EQ(again->chkAct(1).Value(), 0);
    EXPECT_EQ(again->lblTitle.Caption(), "High Security");
    // The reloaded file has no Product/Version entry, so loadset shows exactly one box.
    EXPECT_EQ(prompter_.boxes.size(), 1u);  // "Product"/"Version" is never written
}

TEST_F(MainWindowTest, AFailedWriteShowsTheBoxAndTheRestIsStillWritten) {
    // Without the Conf folder every write fails: 1 Level, 5 Windows, 3 Permission and 3 Filter
    // entries give 12 boxes, so one failure does not stop the writes after it.
    std::filesystem::remove_all(root_ / "program" / "Conf");
    form_->saveset();
    EXPECT_EQ(prompter_.boxes.size(), 12u);
    for (const auto& b : prompter_.boxes) EXPECT_EQ(b.text, kApiError);
}

TEST_F(MainWindowTest, TheRunValueFollowsCheck4AtExit) {
    // Reads the value named ApplicationTitle under the current user's Run key; a missing key or a
    // missing value both give nullopt.
    auto runValue = []() -> std::optional<std::string> {
        settings::HKey key = 0;
        if (settings::RegOpenKeyEx(settings::HKEY_CURRENT_USER, settings::kRunKeyPath, 0, settings::KEY_READ, key) !=
            settings::ERROR_SUCCESS)
            return std::nullopt;
        std::string data;
        std::uint32_t size = 4096;
        long rc = settings::RegQueryValueEx(key, ApplicationTitle, nullptr, &data, &size);
        settings::RegCloseKey(key);
        if (rc != settings::ERROR_SUCCESS) return std::nullopt;
        return data;
    };
    form_->Check4.Value(1);
    form_->saveset();
    // With Check4 set, saveset writes the running executable's path as the value.
    EXPECT_EQ(runValue(), base::executablePath());

    form_->Check4.Value(0);
    form_->saveset();
    // With Check4 clear, saveset removes the value.
    EXPECT_EQ(runValue(), std::nullopt);
    form_->saveset();  // deleting a value that is not there changes nothing
    EXPECT_EQ(runValue(), std::nullopt);
}

}  // namespace
}  // namespace qv::ui
