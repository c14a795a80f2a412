#pragma once
// Enter and Escape on a form, as a dialog takes them: Enter in a control that does not keep it
// for itself clicks the form's Default button (a command button with the focus clicks itself,
// a multi-line text box types a new line), and Escape anywhere clicks its Cancel button.
namespace qv::forms {

class Control;

// A key going down in the control with the focus. True when a button took it: its Click has
// run by then, and may have unloaded the form.
bool pressDialogButton(Control& focus, int keyCode);

}  // namespace qv::forms
