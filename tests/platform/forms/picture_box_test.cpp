// PictureBox as a drawing surface: scales, the drawing methods and their draw modes, pictures
// from the design and AutoSize.
#include "platform/forms/intrinsic/picture_box.h"

#include <gtest/gtest.h>

#include "platform/base/basic_error.h"
#include "platform/forms/form.h"
#include "platform/forms/picture.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/colour.h"
#include "platform/gfx/picture.h"
#include "platform/gfx/png_io.h"
#include "tests/platform/gui/temp_dir.h"

namespace qv::forms {
namespace {

// Draws on a borderless PictureBox of 100 by 20 pixels, cleared to white with a red fore colour,
// and checks the result pixel by pixel on its surface. Tests set a scale, draw lines, boxes,
// points and text, then count or read pixels; count walks every pixel of the surface. Other tests
// feed the box design data, turn on AutoSize, and load a picture by name from a temporary design
// folder that is put back at the end.
constexpr uint32_t kRed = gfx::rgb(255, 0, 0);
constexpr uint32_t kWhite = gfx::rgb(255, 255, 255);

class PictureBoxTest : public ::testing::Test {
protected:
    PictureBoxTest() {
        pic.BorderStyle(0);
        // 1500 / 100 and 300 / 20 both give 15 twips per pixel.
        pic.Move(0, 0, 1500, 300);  // 100 by 20 pixels inside
        pic.BackColor(kWhite);
        pic.ForeColor(kRed);
        pic.Cls();
    }
    int count(uint32_t colour) const {
        int n = 0;
        for (uint32_t p : pic.surface().pixels()) n += p == colour;
        return n;
    }
    // The form is declared first because the picture box is built with it.
    Form form{"frmPic"};
    PictureBox pic{form, "picProgress"};
};

TEST_F(PictureBoxTest, AFilledBoxInAProgramScaleCoversBothCornersAndClipsAtTheEdges) {
    ASSERT_EQ(pic.surface().width(), 100);
    ASSERT_EQ(pic.surface().height(), 20);
    pic.ScaleWidth(100);  // a scale of the program's own: 0..100 across
    EXPECT_EQ(pic.ScaleMode(), 0);
    EXPECT_DOUBLE_EQ(pic.ScaleHeight(), 300) << "the height keeps the twips it had";
    // A progress bar at 40 %: from outside the top left to beyond the bottom.
    pic.Line(-10, -10, 40, pic.ScaleHeight() + 75, -1, 2);
    // With 100 units across 100 pixels each unit is a pixel; the box is clipped to columns 0 to
    // 40, both ends included, over all 20 rows: 41 * 20 pixels.
    EXPECT_EQ(count(kRed), 41 * 20);
    EXPECT_EQ(pic.Point(40, 0), kRed);
    EXPECT_EQ(pic.Point(41.5, 0), kWhite);
    EXPECT_EQ(pic.Point(200, 0), -1) << "outside the box";
    // Taken before Cls, the picture still holds the red of column 40 on the last row afterwards.
    PictureRef kept = pic.Image();
    pic.Cls();
    EXPECT_EQ(count(kRed), 0);
    EXPECT_DOUBLE_EQ(pic.CurrentX, 0);
    EXPECT_EQ(kept->image().pixel(40, 19), kRed) << "a picture taken keeps what was drawn";
}

TEST_F(PictureBoxTest, LinesLeaveOutTheirEndPointAndDrawModesCombineWithTheSurface) {
    pic.ScaleMode(3);
    pic.Line(0, 0, 10, 0);
    // Ten pixels, 0 to 9: the end point at x = 10 is left out, yet CurrentX moves to it.
    EXPECT_EQ(count(kRed), 10);
    EXPECT_DOUBLE_EQ(pic.CurrentX, 10);
    pic.DrawMode(7);  // xor pen: a second pass takes the first back off
    pic.Line(0, 5, 10, 5);
    EXPECT_EQ(pic.surface().pixel(0, 5), kWhite ^ kRed);
    pic.Line(0, 5, 10, 5);
    EXPECT_EQ(pic.surface().pixel(0, 5), kWhite);
    pic.Line(0, 0, 10, 0);
    EXPECT_EQ(count(kRed), 0) << "red xor red is black";
    pic.DrawMode(6);  // invert
    pic.PSet(50, 5);
    // Inverting white gives 0.
    EXPECT_EQ(pic.surface().pixel(50, 5), 0u);
    pic.DrawMode(13);
    // Only the outline turns red: both corners do, while the middle point (25, 6) keeps the white.
    pic.Line(20, 2, 29, 11, -1, 1);  // outline only
    EXPECT_EQ(pic.surface().pixel(20, 2), kRed);
    EXPECT_EQ(pic.surface().pixel(29, 11), kRed);
    EXPECT_EQ(pic.surface().pixel(25, 6), kWhite);
    EXPECT_THROW(pic.DrawMode(17), base::BasicError);
    EXPECT_THROW(pic.ScaleWidth(0), base::BasicError);
    EXPECT_THROW(pic.ScaleMode(2), base::BasicError);
}

TEST_F(PictureBoxTest, PrintMovesDownOneLineAndMeasuresInTheScale) {
    pic.ScaleMode(3);
    pic.CurrentX = 5;
    const double h = pic.TextHeight("Ag");
    EXPECT_GT(h, 5);
    EXPECT_GT(pic.TextWidth("Ag"), 5);
    pic.Print("Ag");
    // Print sets CurrentX back to 0 and moves CurrentY down by one text height, the h measured
    // before.
    EXPECT_DOUBLE_EQ(pic.CurrentX, 0);
    EXPECT_DOUBLE_EQ(pic.CurrentY, h);
    EXPECT_GT(count(kRed), 0) << "the text is drawn in the fore colour";
}

TEST_F(PictureBoxTest, DesignDataBecomesAOnePixelHighPictureAndAutoSizeTakesItsSize) {
    DesignValue data;
    data.kind = DesignValue::Kind::Bytes;
    data.text = std::string("\x30\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00", 12);
    ASSERT_TRUE(pic.applyDesign("Data", data));
    ASSERT_NE(pic.Picture(), nullptr);
    // The 12 bytes give a picture 3 pixels wide and 1 high, and bitmapBits with a length of 12
    // returns the same bytes.
    EXPECT_EQ(pic.Picture()->width(), 3);
    EXPECT_EQ(pic.Picture()->height(), 1);
    EXPECT_EQ(gfx::bitmapBits(pic.Picture()->image(), 12),
              std::vector<uint8_t>(data.text.begin(), data.text.end()))
        << "the bytes come back out of the pixels";

    pic.BorderStyle(1);
    pic.AutoSize(true);
    // AutoSize takes the picture's size plus 4 pixels of border: 3 + 4 = 7 pixels, 105 twips; the
    // client area starts 30 twips, 2 pixels, in.
    EXPECT_EQ(pic.Width(), (3 + 4) * 15);
    EXPECT_EQ(pic.Height(), (1 + 4) * 15);
    EXPECT_EQ(pic.clientOffsetX(), 30);
}

// Each form loading a design picture gets a picture of its own; a file changed on disk is read
// again.
TEST_F(PictureBoxTest, EachLoadOfADesignPictureIsAPictureOfItsOwnAndAChangedFileIsReadAgain) {
    gui::testing::TempDir dir;
    const std::string before = designFolder();
    setDesignFolder(dir.str());
    ASSERT_TRUE(gfx::writePng(gfx::Canvas(3, 2, kRed), dir / "face.png"));
    DesignValue name;
    name.kind = DesignValue::Kind::Text;
    name.text = "face.png";
    const PictureRef first = loadDesignPicture(name), second = loadDesignPicture(name);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->handle(), second->handle());
    // A picture's handle leads back to that very picture.
    EXPECT_EQ(gfx::findPicture(second->handle()), second);
    EXPECT_EQ(first->image(), second->image());
    EXPECT_EQ(first->image().pixel(2, 1), kRed);

    ASSERT_TRUE(gfx::writePng(gfx::Canvas(4, 1, kWhite), dir / "face.png"));
    // The file was rewritten, so this load reads it again instead of reusing the earlier picture.
    const PictureRef changed = loadDesignPicture(name);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->width(), 4);
    EXPECT_EQ(changed->image().pixel(3, 0), kWhite);
    EXPECT_EQ(first->width(), 3) << "a picture loaded before keeps what it had";
    // Puts back the design folder saved at the start.
    setDesignFolder(before);
}

}  // namespace
}  // namespace qv::forms
