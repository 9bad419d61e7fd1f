/*
 * Puts the headings panel onto its window and ties its boxes to a company record. The heading
 * texts go through texts_, while fonts_ holds, for each box with a font, the record members for
 * its text, font name, size and italic switch together with the font on show. The first five
 * entries of fonts_ are the headings in a fixed order, and addFontBox appends further boxes after
 * them; storeFonts and focused use Headings to tell the two kinds apart. fill reads a record into
 * the boxes and save writes the headings back, while chooseFont updates the focused box's font and
 * the record at once.
 */
#include "admin/HeadingsPanel.h"

#include "core/log/ErrorConvention.h"
#include "core/text/LetterCase.h"

namespace kestrane {

namespace {

using R = LandlordRecord;

// An italic switch text: "True" or "False", letter case ignored; none for any other text.
std::optional<bool> italicOf(const std::string& text) {
    // Trimmed and compared without case: " TRUE " gives true, while "yes" or an empty text gives
    // none.
    const std::string t = trimmed(text);
    if (sameIgnoringCase(t, "true")) return true;
    if (sameIgnoringCase(t, "false")) return false;
    return std::nullopt;
}

}  // namespace

// The five heading FontBoxes are listed in the order Name, Address, Other 1 to 3, so indices 0 to
// 4 are always the headings; each font stays empty until fill.
HeadingsPanel::HeadingsPanel(Window& w, const char* closeButtonName)
    : Frame6(w, "Frame6"),
      lblCompany(w, "lblCompany"),
      CompanyCbo(w, "CompanyCbo"),
      lblName(w, "lblName"),
      LandlordName(w, "LandlordName"),
      lblAddress(w, "lblAddress"),
      LandlordAddr(w, "LandlordAddr"),
      lblOther(w, "lblOther", 3),
      LandlordOther1(w, "LandlordOther1"),
      LandlordOther2(w, "LandlordOther2"),
      LandlordOther3(w, "LandlordOther3"),
      SaveCmd2(w, "SaveCmd2"),
      closeButton(w, closeButtonName),
      w_(w),
      fonts_{FontBox{&LandlordName, &R::HeadingName, &R::HeadingNameFont, &R::HeadingNameSize, &R::HeadingNameItalic, {}},
             FontBox{&LandlordAddr, &R::HeadingAddress, &R::HeadingAddressFont, &R::HeadingAddressSize,
                     &R::HeadingAddressItalic, {}},
             FontBox{&LandlordOther1, &R::HeadingOther1, &R::HeadingOther1Font, &R::HeadingOther1Size,
                     &R::HeadingOther1Italic, {}},
             FontBox{&LandlordOther2, &R::HeadingOther2, &R::HeadingOther2Font, &R::HeadingOther2Size,
                     &R::HeadingOther2Italic, {}},
             FontBox{&LandlordOther3, &R::HeadingOther3, &R::HeadingOther3Font, &R::HeadingOther3Size,
                     &R::HeadingOther3Italic, {}}} {
    Frame6.setCaption("Enter Headings which will appear on Bills.");
    lblCompany.setCaption("Company");
    CompanyCbo.setStyle(forms::ComboStyle::DropDownList);
    CompanyCbo.setLocked(true);
    lblName.setCaption("Name");
    lblAddress.setCaption("Address");
    for (auto& l : lblOther) l.setCaption("Other");
    // The window's own close button, found by the name passed in, goes inside the frame with the
    // panel's controls.
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &lblCompany, &CompanyCbo, &lblName, &LandlordName, &lblAddress, &LandlordAddr, &lblOther[0], &LandlordOther1,
             &lblOther[1], &LandlordOther2, &lblOther[2], &LandlordOther3, &SaveCmd2, &closeButton})
        c->setContainer(&Frame6);
    // These names identify a box in textProblem messages; the three Other boxes share the caption
    // "Other", so they get numbered names instead.
    texts_.text(LandlordName, &R::HeadingName).named(lblName)
        .text(LandlordAddr, &R::HeadingAddress).named(lblAddress)
        .text(LandlordOther1, &R::HeadingOther1).named("Other 1")
        .text(LandlordOther2, &R::HeadingOther2).named("Other 2")
        .text(LandlordOther3, &R::HeadingOther3).named("Other 3");
}

void HeadingsPanel::addFontBox(forms::TextBox& box, std::string R::*text, std::string R::*name, float R::*size,
                               std::string R::*italic) {
    fonts_.push_back(FontBox{&box, text, name, size, italic, {}});
}

void HeadingsPanel::useFontMenu(forms::MenuItem& menu) {
    menu_ = &menu;
    menu.setEnabled(false);
    // Each handler captures its index, so focus on box i makes entry i the one the font menu acts
    // on.
    for (std::size_t i = 0; i < fonts_.size(); ++i) fonts_[i].box->onGotFocus = [this, i] { focused(static_cast<int>(i)); };
    // Controls that already have a focus action keep it; every other control clears the selection
    // with -1.
    for (forms::Control* c : w_.controls())
        if (!c->onGotFocus && dynamic_cast<forms::MenuItem*>(c) == nullptr) c->onGotFocus = [this] { focused(-1); };
}

void HeadingsPanel::focused(int index) {
    fontBox_ = index;
    // Focus on heading 2 locks headings 0, 1, 3 and 4; focus on a further box locks all five, and
    // -1 unlocks them all.
    for (std::size_t i = 0; i < Headings; ++i) fonts_[i].box->setLocked(index >= 0 && static_cast<int>(i) != index);
    if (menu_ != nullptr) menu_->setEnabled(index >= 0);
}

void HeadingsPanel::showCompany(const std::string& name) {
    CompanyCbo.clear();
    CompanyCbo.addItem(name);
    CompanyCbo.setListIndex(0);
}

void HeadingsPanel::fill(const LandlordRecord& record) {
    texts_.fill(record);
    // The further boxes' texts belong to the window's own table.
    for (FontBox& f : fonts_) {
        f.font.name = trimmed(record.*f.name);
        f.font.size = record.*f.size;
        // The record holds no bold switch, so bold is always off.
        f.font.bold = false;
        // With an unreadable switch the font keeps its previous italic setting, and a
        // type-mismatch error is logged under Form_Load.
        if (auto italic = italicOf(record.*f.italic)) f.font.italic = *italic;
        else w_.session.log.error(w_.operation("Form_Load"), err::TypeMismatch, errorDescription(err::TypeMismatch));
        f.box->setFont(f.font);
    }
}

void HeadingsPanel::save(LandlordRecord& record) const {
    texts_.save(record);
    // Only the five headings; further boxes are stored through saveFurtherFonts.
    storeFonts(record, 0, Headings);
}

void HeadingsPanel::storeFonts(LandlordRecord& record, std::size_t first, std::size_t last) const {
    // The bound keeps last within fonts_.
    for (std::size_t i = first; i < last && i < fonts_.size(); ++i) {
        const FontBox& f = fonts_[i];
        record.*f.name = f.font.name;
        record.*f.size = static_cast<float>(f.font.size);
        // A switch that already says the same keeps its text ("false" stays "false").
        if (italicOf(record.*f.italic) != f.font.italic) record.*f.italic = f.font.italic ? "True" : "False";
    }
}

void HeadingsPanel::chooseFont(LandlordRecord& record) {
    // With no font box focused the menu does nothing.
    if (fontBox_ < 0) return;
    FontBox& f = fonts_[static_cast<std::size_t>(fontBox_)];
    const auto chosen = w_.ui().chooseFont(f.font);
    // A cancelled dialog leaves the box and the record unchanged.
    if (!chosen) return;
    f.font = *chosen;
    f.box->setFont(f.font);
    // The box's current text is stored along with the chosen name and size; the italic switch
    // waits for save.
    record.*f.text = f.box->text();
    record.*f.name = chosen->name;
    record.*f.size = static_cast<float>(chosen->size);
}

}  // namespace kestrane
