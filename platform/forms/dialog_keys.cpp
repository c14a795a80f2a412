#include "platform/forms/dialog_keys.h"

#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/hosting/user_control.h"
#include "platform/forms/intrinsic/buttons.h"
#include "platform/gui/messages.h"

namespace qv::forms {

bool pressDialogButton(Control& focus, int keyCode) {
    const bool enter = keyCode == gui::VK_RETURN;
    if ((!enter && keyCode != gui::VK_ESCAPE) || focus.keepsKey(keyCode)) return false;
    // A button of ours that can be a default one is the default while it has the focus.
    if (auto* u = dynamic_cast<UserControl*>(&focus); enter && u != nullptr && u->DefaultCancel()) {
        u->accessKeyPress(keyCode);
        return true;
    }
    // The form the control shows in, for a control inside a user control too.
    Form& form = focus.Parent().topForm();
    for (Control* c : std::vector<Control*>(form.Controls())) {
        if (!c->shownOnForm() || !c->enabledOnForm()) continue;
        if (auto* b = dynamic_cast<CommandButton*>(c); b != nullptr && (enter ? b->Default() : b->Cancel())) {
            b->Click();
            return true;
        }
        if (auto* u = dynamic_cast<UserControl*>(c); enter && u != nullptr && u->Default() && u->DefaultCancel()) {
            u->accessKeyPress(keyCode);
            return true;
        }
    }
    return false;
}

}  // namespace qv::forms
