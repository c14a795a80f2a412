/*
 * Shows a message box as a form and returns the button it was answered with. messageBox shares an
 * int with the form, preset to the request's default button, and reads it back once Show(1)
 * returns. The form builds its icon, its text and one command button per requested button, lays
 * them out in pixels and places the window. A click writes that button and unloads; the close box
 * writes the Escape answer, or keeps the box open when there is none.
 */
#include "platform/forms/msgbox_window.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/forms/dialog_place.h"
#include "platform/forms/file_dialog_window.h"
#include "platform/forms/form.h"
#include "platform/forms/instances.h"
#include "platform/forms/intrinsic/buttons.h"
#include "platform/forms/intrinsic/label.h"
#include "platform/forms/intrinsic/shapes.h"
#include "platform/forms/msgbox_layout.h"
#include "platform/gfx/device_context.h"
#include "platform/gfx/picture.h"
#include "platform/gui/window_system.h"

namespace qv::forms {
namespace {

using namespace msgbox_layout;
// Layout is worked out in pixels and converted to twips for Move.
constexpr int kTw = kTwipsPerPixel;

const char* captionOf(int button) {
    // Buttons outside this list get an empty caption; the ampersand marks the access key of every
    // button but OK and Cancel.
    switch (button) {
        case vbOK: return "OK";
        case vbCancel: return "Cancel";
        case vbAbort: return "&Abort";
        case vbRetry: return "&Retry";
        case vbIgnore: return "&Ignore";
        case vbYes: return "&Yes";
        case vbNo: return "&No";
        default: return "";
    }
}

// The style's icon: a red disc with "x", a blue disc with "?" or "i", a yellow triangle with "!".
PictureRef iconOf(int icon) {
    // Style 0 gives no picture, so layOut hides the image and starts the text at the margin.
    if (icon == 0) return nullptr;
    // The mask starts white and the shape is painted black on it, while the image's background is
    // black. Drawn by drawIcon (AND with the mask, then XOR with the image), the shape is opaque
    // and the corners keep what lies beneath.
    gfx::Canvas image(kIconSize, kIconSize, 0), mask(kIconSize, kIconSize, gfx::rgb(255, 255, 255));
    gfx::DeviceContext ic(image), mc(mask);
    ic.selectPen({gfx::PenStyle::Solid, 1, 0});
    mc.selectPen({gfx::PenStyle::Solid, 1, 0});
    mc.selectBrush(gfx::Brush::solid(0));
    gfx::Rect glyph{0, 0, kIconSize, kIconSize};
    const char* mark = icon == vbCritical ? "x" : icon == vbQuestion ? "?" : icon == vbExclamation ? "!" : "i";
    gfx::Colour ink = gfx::rgb(255, 255, 255);
    if (icon == vbExclamation) {
        const gfx::Point tri[] = {{15, 1}, {30, 30}, {1, 30}};
        ic.selectBrush(gfx::Brush::solid(gfx::rgb(255, 255, 0)));
        ic.polygon(tri);
        mc.polygon(tri);
        // The mark moves 8 pixels down into the wide lower part of the triangle and is drawn black
        // on the yellow.
        glyph.top += 8;
        ink = 0;
    } else {
        ic.selectBrush(gfx::Brush::solid(icon == vbCritical ? gfx::rgb(255, 0, 0) : gfx::rgb(0, 0, 255)));
        ic.ellipse(1, 1, 31, 31);
        mc.ellipse(1, 1, 31, 31);
    }
    ic.selectFont(gfx::Font{"MS Sans Serif", 14, true});
    ic.setBkMode(gfx::BackgroundMode::Transparent);
    ic.setTextColour(ink);
    ic.drawText(mark, glyph, gfx::dt::kCenter | gfx::dt::kVCenter | gfx::dt::kSingleLine | gfx::dt::kNoPrefix);
    return gfx::Picture::icon(std::move(image), std::move(mask));
}

class frmMsgBox : public Form {
public:
    frmMsgBox(const MessageBoxRequest& r, std::shared_ptr<int> result)
        : Form("frmMsgBox"), request_(r), answer_(std::move(result)) {
        BorderStyle(3);
        ShowInTaskbar(false);
        Caption(r.title);
        lblText.Caption(r.text);
        lblText.UseMnemonic(false);
        imgIcon.Picture(iconOf(r.icon()));
        for (int b : r.buttons()) {
            auto cmd = std::make_unique<CommandButton>(*this, "cmd" + std::to_string(b));
            cmd->Caption(captionOf(b));
            cmd->Default(b == r.defaultButton());
            // Only the button that Escape answers is marked Cancel.
            cmd->Cancel(b == cancelAnswer());
            cmd->Click = [this, b] { answerWith(b); };
            buttons_.push_back(std::move(cmd));
        }
        layOut();
    }

    void Form_Load() override { setTopmost(true); }
    void Form_Activate() override {
        for (auto& b : buttons_)
            if (b->Default()) b->SetFocus();
    }
    // The close box answers as Escape does; a box that Escape cannot answer stays open.
    void Form_QueryUnload(int& cancel, int mode) override {
        // Only the close box is handled here; any other mode leaves the answer as written.
        if (mode != kFormControlMenu) return;
        if (cancelAnswer() == 0) {
            cancel = 1;
            return;
        }
        *answer_ = cancelAnswer();
    }

private:
    // What Escape answers: Cancel, or OK on a box with OK alone; 0 for none.
    int cancelAnswer() const {
        const auto b = request_.buttons();
        // OK with Cancel answers Cancel and OK alone answers OK. Yes with No gives 0, so the close
        // box is refused.
        if (std::find(b.begin(), b.end(), vbCancel) != b.end()) return vbCancel;
        return b.size() == 1 && b.front() == vbOK ? vbOK : 0;
    }

    void answerWith(int button) {
        *answer_ = button;
        Unload(*this);
    }

    void layOut() {
        gfx::Canvas probe(1, 1);
        gfx::DeviceContext dc(probe);
        dc.selectFont(gfx::Font{Font().Name, Font().Size});
        gfx::Rect text{0, 0, kMaxTextWidth, 0};
        // Measures the text wrapped at 400 pixels in the form's font on a throwaway canvas;
        // kCalcRect fills in the extent without drawing.
        dc.drawText(request_.text, text, gfx::dt::kWordBreak | gfx::dt::kNoPrefix | gfx::dt::kCalcRect);
        const bool icon = imgIcon.Picture() != nullptr;
        const int textLeft = kMargin + (icon ? kIconSize + kMargin : 0);
        // Text shorter than the icon is centred against it: 13 high beside a 32-pixel icon gives a
        // top of 12 + 19 / 2 = 21.
        const int textTop = kMargin + std::max(0, (icon ? kIconSize : 0) - int(text.height())) / 2;
        const int count = int(buttons_.size());
        // With two buttons the row is 2 * 81 - 6 = 156 wide, so the window is at least 180.
        const int width = std::max(textLeft + int(text.width()) + kMargin, rowWidth(count) + 2 * kMargin);
        // The buttons go one margin below whichever ends lower, the text or the icon.
        const int buttonsTop = std::max(textTop + int(text.height()), icon ? kMargin + kIconSize : 0) + kMargin;
        const int height = buttonsTop + kButtonHeight + kMargin;
        imgIcon.Visible(icon);
        imgIcon.Move(kMargin * kTw, kMargin * kTw, kIconSize * kTw, kIconSize * kTw);
        lblText.Move(textLeft * kTw, textTop * kTw, (int(text.width()) + 1) * kTw, int(text.height()) * kTw);
        for (int i = 0; i < count; ++i) {
            const gfx::Rect r = buttonRect(width, height, i, count);
            buttons_[std::size_t(i)]->Move(r.left * kTw, r.top * kTw, kButtonWidth * kTw, kButtonHeight * kTw);
        }
        placeDialog(*this, width, height);
    }

    MessageBoxRequest request_;
    std::shared_ptr<int> answer_;
    Image imgIcon{*this, "imgIcon"};
    Label lblText{*this, "lblText"};
    std::vector<std::unique_ptr<CommandButton>> buttons_;
};

}  // namespace

int WindowPrompter::messageBox(const MessageBoxRequest& r) {
    // The default button is returned when the form unloads without writing an answer. Sharing the
    // int keeps it alive for both the caller and the form.
    auto answer = std::make_shared<int>(r.defaultButton());
    New<frmMsgBox>(r, answer).Show(1);
    return *answer;
}

std::optional<std::string> WindowPrompter::fileDialog(const FileDialogRequest& r) { return showFileDialog(r); }

}  // namespace qv::forms
