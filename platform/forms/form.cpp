/*
 * Keeps a form's controls in registration order, loads the form's design when first needed, and
 * runs the Load, Show, Hide and Unload life cycle with its events. Load reads the shared design
 * from the design folder, applies the form's properties and then the controls', creates the
 * windows, and lets each control finish through designApplied, undoing that step on failure.
 * Events run inside a HandlerScope. Loops over the controls work on a copy of the list, because
 * handlers may register or unregister controls while the loop runs.
 */
#include "platform/forms/form.h"

#include <algorithm>

#include "platform/base/convert.h"
#include "platform/base/files.h"
#include "platform/base/program_folder.h"
#include "platform/base/text.h"
#include "platform/forms/control.h"
#include "platform/forms/instances.h"
#include "platform/forms/runtime.h"
#include "platform/forms/start_up_position.h"
#include "platform/gui/window_system.h"

namespace qv::forms {
namespace {

// The setting is a function-local static so it exists on first use. designFolder fills it with the
// program folder's Forms when empty and keeps that value.
std::string& designFolderSetting() {
    static std::string folder;
    return folder;
}

// Counts the containers above a control: 0 for a control placed directly on the form.
int depthOf(const Control* c) {
    int d = 0;
    for (const Control* p = c->Container(); p != nullptr; p = p->Container()) ++d;
    return d;
}

}  // namespace

void setDesignFolder(std::string folder) { designFolderSetting() = std::move(folder); }

const std::string& designFolder() {
    if (designFolderSetting().empty()) designFolderSetting() = base::inProgramFolder("Forms");
    return designFolderSetting();
}

Form::Form(std::string name, std::string designName)
    : name_(std::move(name)), designName_(std::move(designName)) {}

Form::~Form() { destroyWindows(); }

// Negative sizes clamp to 0, and Form_Resize fires only on a loaded form.
void Form::Width(int w) {
    width_ = std::max(w, 0);
    changed();
    if (loaded_) Form_Resize();
}

void Form::Height(int h) {
    height_ = std::max(h, 0);
    changed();
    if (loaded_) Form_Resize();
}

void Form::Move(int left, int top, int width, int height) {
    Left(left);
    Top(top);
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    changed();
    if (loaded_) Form_Resize();
}

// Style 0 has no border and no caption; every other style has 4-pixel borders and a 19-pixel
// caption, or a 16-pixel one from style 4 up.
int Form::borderPixels() const { return BorderStyle() == 0 ? 0 : 4; }

int Form::captionPixels() const {
    if (BorderStyle() == 0) return 0;
    return BorderStyle() >= 4 ? 16 : 19;
}

int Form::ScaleWidth() const { return std::max(0, width_ - pixelsToTwips(2 * borderPixels())); }

// Example: with style 2 the client height is the outer height less 2*4 + 19 = 27 pixels, expressed
// in twips, and never below 0.
int Form::ScaleHeight() const {
    return std::max(0, height_ - pixelsToTwips(2 * borderPixels() + captionPixels()));
}

void Form::Visible(bool v) {
    if (v)
        Show(0);
    else
        Hide();
}

// Loads first if needed. The start-up placement runs only on the first showing, and Form_Activate
// only on a change from hidden to shown. The modal loop starts only when the form is not modal
// already and its handlers have left it loaded.
void Form::Show(int modal) {
    if (!loaded_) Load(*this);
    if (!loaded_) return;  // its Load unloaded it
    bool wasVisible = visible_;
    if (!wasVisible && !placed_) {
        placed_ = true;
        placeAtStartUp(*this);
    }
    visible_ = true;
    changed();
    if (!wasVisible) {
        if (hwnd_ != 0) {
            gui::WindowSystem& ws = gui::windows();
            ws.showWindow(hwnd_, true);
            ws.setForegroundWindow(hwnd_);
        }
        HandlerScope scope;
        notifyShown();
        Form_Activate();
    }
    if (modal != 0 && !modal_ && loaded_) runModal();
}

// Hiding an unloaded form loads it, so its Form_Load runs even though it never shows.
void Form::Hide() {
    if (!loaded_) Load(*this);
    bool wasVisible = visible_;
    visible_ = false;
    changed();
    if (hwnd_ != 0) gui::windows().showWindow(hwnd_, false);
    if (wasVisible) notifyShown();
}

// Checking each copied control against the live list skips any control an earlier handler has
// unregistered.
void Form::notifyShown() {
    HandlerScope scope;
    std::vector<Control*> controls = controls_;
    for (Control* c : controls)
        if (std::find(controls_.begin(), controls_.end(), c) != controls_.end()) c->formShownChanged();
}

// focus_ changes before the two refreshes so each control draws against the new focus; focusMoved
// then reaches every control still registered.
void Form::focusControl(Control* c) {
    if (focus_ == c) return;
    Control* old = focus_;
    focus_ = c;
    // Both draw their focus anew.
    if (old != nullptr) old->Refresh();
    if (c != nullptr) c->Refresh();
    HandlerScope scope;
    std::vector<Control*> controls = controls_;
    for (Control* k : controls)
        if (std::find(controls_.begin(), controls_.end(), k) != controls_.end()) k->focusMoved(old, c);
}

// The index must match exactly, -1 for a control outside an array; the first match in registration
// order wins.
Control* Form::findControl(std::string_view name, int index) const {
    for (Control* c : controls_)
        if (c->Index() == index && base::equalsNoCase(c->Name(), name)) return c;
    return nullptr;
}

void Form::registerControl(Control* c) { controls_.push_back(c); }

// Removes every reference to the control: the focus, the input state and other controls'
// references, and its children move back onto the form.
void Form::unregisterControl(Control* c) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    if (focus_ == c) focus_ = nullptr;
    input_.forget(c);
    for (Control* other : controls_) {
        other->forget(c);
        if (other->Container() == c) other->Container(nullptr);
    }
}

void Form::unregisterArray(void* array) {
    arrays_.erase(std::remove_if(arrays_.begin(), arrays_.end(), [&](auto& a) { return a.array == array; }),
                  arrays_.end());
}

// Properties are applied in file order; Width and Height are stored directly, so no Form_Resize
// fires while the design is read. An unknown key throws with its line.
void Form::applyFormDesign(const DesignEntry& e) {
    using base::equalsNoCase;
    for (auto& p : e.properties) {
        const std::string& k = p.key;
        const DesignValue& v = p.value;
        if (equalsNoCase(k, "Caption")) Caption(v.asText());
        else if (equalsNoCase(k, "Tag")) Tag(v.asText());
        else if (equalsNoCase(k, "Left")) Left(v.asLong());
        else if (equalsNoCase(k, "Top")) Top(v.asLong());
        else if (equalsNoCase(k, "Width")) width_ = std::max(0, v.asLong());
        else if (equalsNoCase(k, "Height")) height_ = std::max(0, v.asLong());
        else if (equalsNoCase(k, "BackColor")) BackColor(static_cast<OleColor>(v.asLong()));
        else if (equalsNoCase(k, "ForeColor")) ForeColor(static_cast<OleColor>(v.asLong()));
        else if (equalsNoCase(k, "BorderStyle")) BorderStyle(v.asLong());
        else if (equalsNoCase(k, "ControlBox")) ControlBox(v.asBool());
        else if (equalsNoCase(k, "ShowInTaskbar")) ShowInTaskbar(v.asBool());
        else if (equalsNoCase(k, "StartUpPosition")) StartUpPosition(v.asLong());
        else if (equalsNoCase(k, "ScaleMode")) ScaleMode(v.asLong());
        else if (equalsNoCase(k, "Enabled")) Enabled(v.asBool());
        else if (equalsNoCase(k, "KeyPreview")) KeyPreview(v.asBool());
        else if (equalsNoCase(k, "FontName")) { auto f = Font(); f.Name = v.asText(); Font(f); }
        else if (equalsNoCase(k, "FontSize")) { auto f = Font(); f.Size = v.asNumber(); Font(f); }
        else if (equalsNoCase(k, "FontBold")) { auto f = Font(); f.Bold = v.asBool(); Font(f); }
        else if (equalsNoCase(k, "Region")) region_ = v.asBytes();
        else throw DesignError(v.line, "form " + name_ + " has no property " + k);
    }
}

// Two passes: the first finds or creates every control and checks its kind, the second applies the
// values, so a Container may name a control further down the file.
void Form::applyControls(const Design& d) {
    // Make every control first (array elements included), so containers can be named in any order.
    std::vector<std::pair<const DesignEntry*, Control*>> placed;
    for (auto& e : d.controls) {
        Control* c = findControl(e.name, e.index);
        // A missing array element is created through the create function of the registered array
        // with that name.
        if (c == nullptr && e.index >= 0) {
            for (auto& a : arrays_)
                if (base::equalsNoCase(a.name, e.name)) c = a.create(a.array, e.index);
        }
        if (c == nullptr) throw DesignError(e.line, "form " + name_ + " has no control " + e.name);
        if (!base::equalsNoCase(c->kind(), e.kind))
            throw DesignError(e.line, e.name + " is a " + std::string(c->kind()) + ", not a " + e.kind);
        placed.emplace_back(&e, c);
    }
    for (auto& [e, c] : placed) {
        c->beginDesign();
        for (auto& p : e->properties) {
            // "Frame1(2)" names element 2 of Frame1, the text after '(' being read through
            // base::Val; the named control must exist and be a container.
            if (base::equalsNoCase(p.key, "Container")) {
                std::string target = p.value.asText();
                int index = -1;
                size_t paren = target.find('(');
                if (paren != std::string::npos) {
                    index = static_cast<int>(base::Val(target.substr(paren + 1)));
                    target = target.substr(0, paren);
                }
                Control* box = findControl(target, index);
                if (box == nullptr || !box->isContainer())
                    throw DesignError(p.value.line, "no container " + p.value.text);
                c->Container(box);
                continue;
            }
            if (!c->applyDesign(p.key, p.value))
                throw DesignError(p.value.line, e->kind + " " + e->name + " has no property " + p.key);
        }
    }
}

// loading_ makes a nested Load during loading return at once. A design error clears loading_ and
// propagates, leaving the form unloaded though some values may already be set.
void Load(Form& f) {
    if (f.loaded_ || f.loading_) return;
    f.loading_ = true;
    try {
        if (!f.designName_.empty()) {
            const std::shared_ptr<const Design> d =
                loadSharedDesign(base::joinPath(designFolder(), f.designName_ + ".qvf"));
            f.applyFormDesign(d->form);
            f.applyControls(*d);
        }
    } catch (...) {
        f.loading_ = false;
        throw;
    }
    // The windows first: a user control reaches its own as it reads its properties.
    f.createWindows();
    std::vector<Control*> controls = f.controls_;
    try {
        for (Control* c : controls) c->designApplied();
    } catch (...) {
        // A control refused its values (a user control's ReadProperties): the form stays
        // unloaded, and what the others started (timers) stops again.
        for (Control* c : controls) c->formUnloading();
        f.destroyWindows();
        f.loading_ = false;
        throw;
    }
    f.loading_ = false;
    f.loaded_ = true;
    // loaded_ is already true, so Form_Load may Unload the form itself; Show checks loaded_ again
    // for that case.
    HandlerScope scope;
    f.Form_Load();
}

// Returns true only when this call finished the unload. Either handler can stop it by setting
// cancel or by unloading the form itself, which the loaded_ checks catch.
bool Form::unloadSteps(int mode) {
    if (!loaded_) return false;
    HandlerScope scope;
    int cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel != 0 || !loaded_) return false;
    Form_Unload(cancel);
    if (cancel != 0 || !loaded_) return false;
    std::vector<Control*> controls = controls_;
    for (Control* c : controls) c->formUnloading();
    const bool wasVisible = visible_;
    visible_ = false;
    if (wasVisible) notifyShown();
    loaded_ = false;
    destroyWindows();
    // Counted as a change so anything comparing change counts sees the unload.
    ++changes_;
    detail::formUnloaded(*this);
    return true;
}

bool Unload(Form& f) { return f.unloadSteps(kFormCode); }

// Passes the control-menu code instead of the code Unload uses, so Form_QueryUnload can tell a
// close by the person from a close by code.
void Form::closeByUser() { unloadSteps(kFormControlMenu); }

Control* Form::controlAt(int x, int y) const {
    const int tx = pixelsToTwips(x), ty = pixelsToTwips(y);
    Control* best = nullptr;
    int bestDepth = -1;
    bool bestWindowed = false;
    // Example: of two windowless controls at the same depth the later one wins, but a windowless
    // control never replaces a windowed one found earlier at that depth.
    for (Control* c : controls_) {
        if (!c->shownOnForm() || !c->takesMouse() || !c->containsFormPoint(tx, ty)) continue;
        int depth = depthOf(c);
        bool w = c->windowed();
        // Deeper wins; at the same depth windowed controls lie above windowless ones, and the
        // later control above the earlier.
        if (depth > bestDepth || (depth == bestDepth && (w || !bestWindowed))) {
            best = c;
            bestDepth = depth;
            bestWindowed = w;
        }
    }
    return best;
}

}  // namespace qv::forms
