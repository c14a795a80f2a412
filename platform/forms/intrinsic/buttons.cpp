/*
 * Gives check boxes, option buttons and command buttons their behaviour. Value setters validate
 * the value, mark the control changed and raise Click. Mouse and key handlers route through these
 * setters, while applyDesign loads design-time properties by writing the fields directly, so
 * loading a form raises no events.
 */
#include "platform/forms/intrinsic/buttons.h"

#include "platform/base/basic_error.h"
#include "platform/base/text.h"
#include "platform/forms/form.h"

namespace qv::forms {

using base::equalsNoCase;

void CheckBox::Value(int v) {
    // The value is checked before anything changes, so a bad value leaves the box as it was.
    if (v < 0 || v > 2) throw base::BasicError(380, "Invalid property value");
    if (v == value_) return;
    value_ = v;
    changed();
    Click();
}

void CheckBox::mouseClick(int button, float, float) {
    if (button != kLeftButton) return;
    // A checked box goes to 0, while an unchecked or grayed one goes to 1.
    Value(value_ == 1 ? 0 : 1);  // raises Click
}

bool CheckBox::applyDesign(const std::string& key, const DesignValue& v) {
    if (equalsNoCase(key, "Caption")) Caption(v.asText());
    else if (equalsNoCase(key, "Alignment")) Alignment(v.asLong());
    else if (equalsNoCase(key, "Value")) {
        int n = v.asLong();
        // Written straight to the field, so loading raises neither changed nor Click.
        if (n < 0 || n > 2) throw DesignError(v.line, "a check box value is 0, 1 or 2");
        value_ = n;
    } else return Control::applyDesign(key, v);
    return true;
}

void OptionButton::Value(bool v) {
    // Clearing touches only this button, which can leave its group with none set, and raises no
    // Click.
    if (!v) {
        if (value_) {
            value_ = false;
            changed();
        }
        return;
    }
    // Others in the group are cleared even when this button is already on; they are marked changed
    // but raise no Click.
    for (Control* c : Parent().Controls()) {
        auto* o = dynamic_cast<OptionButton*>(c);
        if (o != nullptr && o != this && o->Container() == Container() && o->value_) {
            o->value_ = false;
            o->changed();
        }
    }
    // Reselecting the button that is already on raises no Click.
    if (value_) return;
    value_ = true;
    changed();
    Click();
}

void OptionButton::mouseClick(int button, float, float) {
    if (button != kLeftButton) return;
    Value(true);
}

bool OptionButton::applyDesign(const std::string& key, const DesignValue& v) {
    if (equalsNoCase(key, "Caption")) Caption(v.asText());
    else if (equalsNoCase(key, "Alignment")) Alignment(v.asLong());
    else if (equalsNoCase(key, "Value")) value_ = v.asBool();
    else return Control::applyDesign(key, v);
    return true;
}

void CommandButton::mouseClick(int button, float, float) {
    if (button == kLeftButton) Click();
}

void CommandButton::keyDown(int keyCode, int) {
    // These are the key codes for Enter and Space.
    constexpr int kReturn = 13, kSpace = 32;
    if (keyCode == kReturn || keyCode == kSpace) Click();
}

bool CommandButton::applyDesign(const std::string& key, const DesignValue& v) {
    if (equalsNoCase(key, "Caption")) Caption(v.asText());
    else if (equalsNoCase(key, "Default")) Default(v.asBool());
    else if (equalsNoCase(key, "Cancel")) Cancel(v.asBool());
    else if (equalsNoCase(key, "Style")) Style(v.asLong());
    else return Control::applyDesign(key, v);
    return true;
}

}  // namespace qv::forms
