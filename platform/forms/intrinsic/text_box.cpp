/*
 * Edits a text box's text through its selection. Assigning Text moves the caret back inside the
 * new text, clears the selection and raises the change notification. SelText splices a string over
 * the selection and puts the caret after it. typeText raises KeyPress for each typed byte, then
 * applies it as Backspace, Enter or a plain character within MaxLength.
 */
#include "platform/forms/intrinsic/text_box.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/gui/messages.h"

namespace qv::forms {

void TextBox::Text(const std::string& t) {
    // MaxLength limits typing only; code may set any text.
    if (t == text_) return;
    text_ = t;
    // The caret is kept inside a shorter text: with the caret at 10, new text "abc" leaves it at
    // 3.
    selStart_ = std::min(selStart_, static_cast<int>(text_.size()));
    selLength_ = 0;
    changed();
    Change();
}

void TextBox::SelStart(int s) {
    selStart_ = std::clamp(s, 0, static_cast<int>(text_.size()));
    selLength_ = 0;
}

void TextBox::SelLength(int n) {
    selLength_ = std::clamp(n, 0, static_cast<int>(text_.size()) - selStart_);
}

std::string TextBox::SelText() const { return text_.substr(selStart_, selLength_); }

void TextBox::SelText(const std::string& s) {
    // The caret position is worked out before Text resets the selection, so it can land after the
    // inserted string. For "hello" with start 1, length 3 and s "X", t is "hXo" and the caret ends
    // at 2.
    std::string t = text_.substr(0, selStart_) + s + text_.substr(selStart_ + selLength_);
    int caret = selStart_ + static_cast<int>(s.size());
    Text(t);
    selStart_ = std::min(caret, static_cast<int>(text_.size()));
    selLength_ = 0;
}

void TextBox::typeText(const std::string& keys) {
    for (char ch : keys) {
        // The cast through unsigned char turns bytes above 127 into 128 to 255 rather than
        // negative keys.
        int key = static_cast<unsigned char>(ch);
        KeyPress(key);
        // A handler can set the key to 0 to drop it. A locked or disabled box still raises
        // KeyPress but edits nothing.
        if (key == 0 || Locked() || !Enabled()) continue;
        if (key == 8) {
            // With no selection, Backspace selects the character before the caret and deletes it.
            // At the start of the text SelText("") leaves the text equal, so Change is not raised.
            if (selLength_ == 0 && selStart_ > 0) {
                --selStart_;
                selLength_ = 1;
            }
            SelText("");
            continue;
        }
        if (key == 13) {
            if (!MultiLine()) continue;
            // Enter inserts two bytes, so both must fit once the selection is gone. With MaxLength
            // 10, nine characters and nothing selected, 9 + 2 > 10 drops it.
            if (MaxLength() > 0 && static_cast<int>(text_.size()) - selLength_ + 2 > MaxLength()) continue;
            SelText("\r\n");
            continue;
        }
        // A character that replaces a selection may fill a full box: with MaxLength 5, "abcde" and
        // 2 selected, 5 - 2 + 1 = 4 lets it in.
        if (MaxLength() > 0 && static_cast<int>(text_.size()) - selLength_ + 1 > MaxLength()) continue;
        SelText(std::string(1, static_cast<char>(key)));
    }
}

int TextBox::defaultPointer() const { return gui::IDC_IBEAM; }

bool TextBox::applyDesign(const std::string& key, const DesignValue& v) {
    using base::equalsNoCase;
    // The design text is stored directly, bypassing Text(), so loading raises no Change and leaves
    // the selection alone.
    if (equalsNoCase(key, "Text")) text_ = v.asText();
    else if (equalsNoCase(key, "MultiLine")) MultiLine(v.asBool());
    else if (equalsNoCase(key, "Locked")) Locked(v.asBool());
    else if (equalsNoCase(key, "MaxLength")) MaxLength(v.asLong());
    else if (equalsNoCase(key, "PasswordChar")) PasswordChar(v.asText());
    else if (equalsNoCase(key, "ScrollBars")) ScrollBars(v.asLong());
    else if (equalsNoCase(key, "Alignment")) Alignment(v.asLong());
    else if (equalsNoCase(key, "BorderStyle")) BorderStyle(v.asLong());
    else return Control::applyDesign(key, v);
    return true;
}

}  // namespace qv::forms
