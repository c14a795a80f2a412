// isButton's properties: what setting each does, the defaults of a new control, and how the
// control keeps its properties in its host's property bag. Keys are read and written in
// different orders, and with different defaults for a new control and a loaded one.
#include "controls/button.h"
#include "controls/button_colours.h"

#include "platform/gfx/colour.h"

namespace qv::controls {
namespace {

forms::OleColor sys(int index) { return gfx::sysColour(index); }

// The tooltip colours a load without them gives: the system's tooltip background and text.
forms::OleColor tipBack() { return sys(gfx::kColourInfoBackground); }
forms::OleColor tipText() { return sys(gfx::kColourInfoText); }

}  // namespace

// Tells the host of the change and repaints; it serves setters that need no new layout.
void isButton::repaintAfterSet(const std::string& name) {
    PropertyChanged(name);
    Refresh();
}

// Lays the control out again through UserControl_Resize before repainting, so the paint works from
// the new layout.
void isButton::layOutAfterSet(const std::string& name) {
    PropertyChanged(name);
    UserControl_Resize();
    Refresh();
}

void isButton::Style(std::int32_t v) {
    style_ = v;
    PropertyChanged("Style");
    UserControl_Resize();
    Refresh();
    // Laid out again: the first paint of the new style set its text inset.
    UserControl_Resize();
    Refresh();
}

void isButton::Caption(const std::string& v) {
    caption_ = v;
    layOutAfterSet("Caption");
}

void isButton::Icon(const forms::PictureRef& v) {
    icon_ = v;
    layOutAfterSet("Icon");
}

void isButton::IconAlign(std::int32_t v) {
    iconAlign_ = v;
    layOutAfterSet("IconAlign");
}

void isButton::IconSize(std::int16_t v) {
    iconSize_ = v;
    layOutAfterSet("IconSize");
}

void isButton::CaptionAlign(std::int32_t v) {
    captionAlign_ = v;
    layOutAfterSet("CaptionAlign");
}

void isButton::NonThemeStyle(std::int32_t v) {
    nonThemeStyle_ = v;
    layOutAfterSet("NonThemeStyle");
}

// The enabled state lives in the base control; whatever state_ the control was in drops back to
// kStateNormal, and the repaint comes before the host is told.
void isButton::Enabled(bool v) {
    Control::Enabled(v);
    state_ = kStateNormal;
    Refresh();
    PropertyChanged("Enabled");
}

void isButton::ShowFocus(bool v) {
    showFocus_ = v;
    repaintAfterSet("ShowFocus");
}

void isButton::UseCustomColors(bool v) {
    useCustomColors_ = v;
    repaintAfterSet("UseCustomColors");
}

void isButton::BackColor(forms::OleColor v) {
    backColor_ = v;
    repaintAfterSet("BackColor");
}

void isButton::HighlightColor(forms::OleColor v) {
    highlightColor_ = v;
    repaintAfterSet("HighlightColor");
}

void isButton::FontColor(forms::OleColor v) {
    fontColor_ = v;
    repaintAfterSet("FontColor");
}

void isButton::FontHighlightColor(forms::OleColor v) {
    fontHighlightColor_ = v;
    repaintAfterSet("FontHighlightColor");
}

// Clearing tipTextTaken_ makes WriteProperties save the host's copy of the text rather than
// toolTipText_; CreateToolTip then runs with the new text.
void isButton::ToolTipText(const std::string& v) {
    toolTipText_ = v;
    // The host keeps the text for the tooltip to take.
    Extender().ToolTipText(v);
    tipTextTaken_ = false;
    CreateToolTip();
    PropertyChanged("ToolTipText");
    Refresh();
}

void isButton::ToolTipTitle(const std::string& v) {
    toolTipTitle_ = v;
    repaintAfterSet("TooltipTitle");
}

void isButton::ToolTipIcon(std::int32_t v) {
    toolTipIcon_ = v;
    repaintAfterSet("TooltipIcon");
}

void isButton::ToolTipType(std::int32_t v) {
    toolTipType_ = v;
    repaintAfterSet("ToolTipType");
}

void isButton::ToolTipBackColor(forms::OleColor v) {
    toolTipBackColor_ = v;
    repaintAfterSet("ToolTipBackColor");
}

void isButton::ToolTipForeColor(forms::OleColor v) {
    toolTipForeColor_ = v;
    repaintAfterSet("ToolTipForeColor");
}

// The font belongs to the base control; as in Enabled, the repaint comes before the host is told.
void isButton::Font(const forms::StdFont& v) {
    Control::Font(v);
    Refresh();
    PropertyChanged("Font");
}

void isButton::ButtonType(std::int32_t v) {
    buttonType_ = v;
    repaintAfterSet("ButtonType");
}

// Only the host is told of the change here; no repaint follows.
void isButton::MousePointer(std::int32_t v) {
    Control::MousePointer(v);
    PropertyChanged("MousePointer");
}

void isButton::Value(bool v) {
    value_ = v;
    repaintAfterSet("Value");
}

void isButton::MaskColor(forms::OleColor v) {
    maskColor_ = v;
    repaintAfterSet("MaskColor");
}

void isButton::UseMaskColor(bool v) {
    useMaskColor_ = v;
    repaintAfterSet("UseMaskColor");
}

void isButton::RoundedBordersByTheme(bool v) {
    roundedBordersByTheme_ = v;
    repaintAfterSet("RoundedBordersByTheme");
}

// The change is reported under bRTLText, the key the value is stored under, not under the setter's
// name.
void isButton::RightToLeft(bool v) {
    rightToLeft_ = v;
    repaintAfterSet("bRTLText");
}

// Sets the defaults of a control newly placed on a form. Several differ from what ReadProperties
// falls back on: Style 0 here against 3 on load, and the caption taken from the host's display
// name against "isButton".
void isButton::UserControl_InitProperties() {
    style_ = 0;
    caption_ = Ambient().DisplayName;
    iconSize_ = 16;
    icon_ = nullptr;
    textFlags_ = 17;
    Control::Enabled(true);
    showFocus_ = false;
    useCustomColors_ = false;
    // A new control translates the system colour constants, while ReadProperties falls back on the
    // sys colours directly.
    backColor_ = TranslateColor(forms::kSysButtonFace);
    highlightColor_ = TranslateColor(forms::kSysHighlight);
    fontColor_ = TranslateColor(forms::kSysButtonText);
    fontHighlightColor_ = TranslateColor(forms::kSysButtonText);
    toolTipType_ = 1;
    captionAlign_ = 0;
    iconAlign_ = 1;
    textInset_ = 4;
    // Puts the About box's kept style back to its resting, frameless style.
    saveAboutStyle();
    // A control made at run time (none saved for it) works as a loaded one does.
    setUpHook();
}

void isButton::UserControl_ReadProperties(forms::PropertyBag& bag) {
    // A loaded control starts in the normal state, whatever state_ held before.
    state_ = kStateNormal;
    icon_ = bag.ReadProperty("Icon", forms::PictureRef{});
    style_ = bag.ReadProperty("Style", std::int32_t{3});
    caption_ = bag.ReadProperty("Caption", "isButton");
    iconSize_ = bag.ReadProperty("IconSize", std::int16_t{16});
    captionAlign_ = bag.ReadProperty("CaptionAlign", std::int32_t{0});
    iconAlign_ = bag.ReadProperty("IconAlign", std::int32_t{1});
    nonThemeStyle_ = bag.ReadProperty("iNonThemeStyle", std::int32_t{5});
    // Enabled, Font and MousePointer are held by the base control, so they are set through it
    // rather than kept in fields.
    Control::Enabled(bag.ReadProperty("Enabled", true));
    showFocus_ = bag.ReadProperty("ShowFocus", false);
    useCustomColors_ = bag.ReadProperty("USeCustomColors", false);
    backColor_ = bag.ReadProperty("BackColor", sys(gfx::kColourButtonFace));
    highlightColor_ = bag.ReadProperty("HighlightColor", sys(gfx::kColourHighlight));
    fontColor_ = bag.ReadProperty("FontColor", sys(gfx::kColourButtonText));
    fontHighlightColor_ = bag.ReadProperty("FontHighlightColor", sys(gfx::kColourButtonText));
    // The tooltip text is read twice: once into the host, which keeps it for the tooltip, and once
    // into the control's own field.
    Extender().ToolTipText(bag.ReadProperty("ToolTipText", ""));
    toolTipText_ = bag.ReadProperty("ToolTipText", "");
    tipTextTaken_ = false;
    toolTipTitle_ = bag.ReadProperty("Tooltiptitle", "");
    toolTipIcon_ = bag.ReadProperty("ToolTipIcon", std::int32_t{0});
    toolTipType_ = bag.ReadProperty("ToolTipType", std::int32_t{1});
    toolTipBackColor_ = bag.ReadProperty("ttBackColor", tipBack());
    toolTipForeColor_ = bag.ReadProperty("ttForeColor", tipText());
    // The current font is the fallback, so a bag without a Font key leaves the font as it is.
    Control::Font(bag.ReadProperty("Font", Control::Font()));
    buttonType_ = bag.ReadProperty("ButtonType", std::int32_t{0});
    value_ = bag.ReadProperty("Value", false);
    useMaskColor_ = bag.ReadProperty("UseMaskColor", false);
    maskColor_ = bag.ReadProperty("MaskColor", forms::OleColor{0xC0C0C0});
    Control::MousePointer(bag.ReadProperty("MousePointer", std::int32_t{0}));
    roundedBordersByTheme_ = bag.ReadProperty("RoundedBordersByTheme", true);
    rightToLeft_ = bag.ReadProperty("bRTLText", false);
    // Runs once every value has been read; the layout that follows then works from all of them.
    setUpHook();
    UserControl_Resize();
}

// Writes the same values ReadProperties reads, in a different order. Where a third argument is
// given it is passed as the default, the same as the read side's except Caption's.
void isButton::UserControl_WriteProperties(forms::PropertyBag& bag) {
    bag.WriteProperty("Icon", icon_);
    bag.WriteProperty("Style", style_, std::int32_t{3});
    bag.WriteProperty("Caption", caption_, "");
    bag.WriteProperty("IconSize", iconSize_, std::int16_t{16});
    bag.WriteProperty("IconAlign", iconAlign_, std::int32_t{1});
    bag.WriteProperty("CaptionAlign", captionAlign_, std::int32_t{0});
    bag.WriteProperty("iNonThemeStyle", nonThemeStyle_, std::int32_t{5});
    // Enabled and MousePointer come from the base control through their getters rather than from
    // fields.
    bag.WriteProperty("Enabled", Enabled(), true);
    bag.WriteProperty("ShowFocus", showFocus_, false);
    bag.WriteProperty("USeCustomColors", useCustomColors_, false);
    bag.WriteProperty("BackColor", backColor_, sys(gfx::kColourButtonFace));
    bag.WriteProperty("HighlightColor", highlightColor_, sys(gfx::kColourHighlight));
    bag.WriteProperty("FontColor", fontColor_, sys(gfx::kColourButtonText));
    bag.WriteProperty("FontHighlightColor", fontHighlightColor_, sys(gfx::kColourButtonText));
    // The host's text, or the control's while it keeps it for its tooltip.
    bag.WriteProperty("ToolTipText", tipTextTaken_ ? toolTipText_ : Extender().ToolTipText());
    // Title, icon and type are written with no default given.
    bag.WriteProperty("ToolTipTitle", toolTipTitle_);
    bag.WriteProperty("ToolTipIcon", toolTipIcon_);
    bag.WriteProperty("ToolTipType", toolTipType_);
    bag.WriteProperty("ttBackColor", toolTipBackColor_, tipBack());
    bag.WriteProperty("ttForeColor", toolTipForeColor_, tipText());
    // The font is taken from the base control and written with no default.
    bag.WriteProperty("Font", Control::Font());
    bag.WriteProperty("ButtonType", buttonType_, std::int32_t{0});
    bag.WriteProperty("Value", value_, false);
    bag.WriteProperty("MaskColor", maskColor_, forms::OleColor{0xC0C0C0});
    bag.WriteProperty("UseMaskColor", useMaskColor_, false);
    bag.WriteProperty("MousePointer", MousePointer(), std::int32_t{0});
    bag.WriteProperty("RoundedBordersByTheme", roundedBordersByTheme_, true);
    bag.WriteProperty("bRTLText", rightToLeft_, false);
}

}  // namespace qv::controls
