/*
 * A one-line text field. The caret counts characters while value_ holds UTF-8 bytes, so edits
 * convert positions with utf8::offsetOf to avoid splitting a character. Selection is requested
 * through the world's UiPointer, and onSelected keeps the flag that update and draw check. While
 * selected, update applies typed text first, then the editing keys, and raises its events last.
 */
#include "engine/ui/text_input.h"

#include <algorithm>
#include <cmath>

#include "engine/core/utf8.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_pointer.h"

namespace ts {
namespace {

struct Keys {
    KeyCode backspace = keyFromName("Backspace"), del = keyFromName("Delete");
    KeyCode left = keyFromName("Left"), right = keyFromName("Right");
    KeyCode home = keyFromName("Home"), end = keyFromName("End");
    KeyCode enter = keyFromName("Return"), keypadEnter = keyFromName("Keypad Enter");
};
const Keys& keys() {
    // Key names are looked up once, on first use.
    static const Keys k;
    return k;
}

}  // namespace

TextInput::TextInput() : Widget(true) {
    setSize({480, 80});
}

void TextInput::setValue(std::string value) {
    value_.clear();
    caret_ = 0;
    // Going through insert applies the same filtering and length limit as typing, and leaves the
    // caret at the end. onChange isn't raised.
    insert(value);
}

void TextInput::setMaxLength(int characters) {
    // Zero or less means no limit.
    maxLength_ = std::max(0, characters);
    if (maxLength_ > 0 && utf8::length(value_) > maxLength_) {
        value_.resize(utf8::offsetOf(value_, maxLength_));
        caret_ = std::min(caret_, maxLength_);
    }
}

void TextInput::setCaret(int position) {
    caret_ = std::clamp(position, 0, utf8::length(value_));
}

bool TextInput::insert(const std::string& text) {
    // Control characters (line breaks, tabs) never go into a one-line field, and what does is
    // well-formed: ill-formed bytes come in as U+FFFD.
    std::string clean;
    for (const char32_t c : utf8::decode(text)) {
        if (c >= 0x20 && c != 0x7f)
            utf8::append(clean, c);
    }
    const int length = utf8::length(value_);
    // With a limit of 10 and 8 characters present, a paste of 5 has room for 2: its first two go
    // in and the caret moves by 2.
    int room = maxLength_ > 0 ? maxLength_ - length : utf8::length(clean);
    if (room <= 0 || clean.empty())
        return false;
    room = std::min(room, utf8::length(clean));
    clean.resize(utf8::offsetOf(clean, room));
    // The insertion point comes from the old caret, so the caret must advance afterwards.
    value_.insert(utf8::offsetOf(value_, caret_), clean);
    caret_ += room;
    return true;
}

void TextInput::setSelected(bool selected) {
    if (selected) {
        world().system<UiPointer>().select(this);
    } else if (UiPointer* pointer = world().findSystem<UiPointer>(); pointer && pointer->selected() == this) {
        // Reached only if this field holds the selection, so disabling one field doesn't deselect
        // another.
        pointer->select(nullptr);
    }
}

TextInput* TextInput::selectedInput(World& world) {
    const UiPointer* pointer = world.findSystem<UiPointer>();
    // The cast gives null when the selected widget is not a text input.
    return pointer ? dynamic_cast<TextInput*>(pointer->selected()) : nullptr;
}

void TextInput::onSelected(bool selected) {
    selected_ = selected;
    if (selected) {
        caret_ = utf8::length(value_);
        selectedAt_ = world().time().realtimeSinceStartup();
    }
}

void TextInput::onDisable() {
    setSelected(false);
}

void TextInput::update() {
    if (!selected_)
        return;
    const Input* input = world().findSystem<Input>();
    if (!input)
        return;
    const Keys& k = keys();
    bool changed = insert(input->inputString());
    const int length = utf8::length(value_);
    if (input->getKeyDown(k.backspace) && caret_ > 0) {
        // Erases the bytes between two character positions: in "aé" with the caret at 2, bytes 1
        // to 3, both bytes of the é.
        const size_t from = utf8::offsetOf(value_, caret_ - 1);
        value_.erase(from, utf8::offsetOf(value_, caret_) - from);
        --caret_;
        changed = true;
    }
    if (input->getKeyDown(k.del) && caret_ < length) {
        const size_t from = utf8::offsetOf(value_, caret_);
        value_.erase(from, utf8::offsetOf(value_, caret_ + 1) - from);
        changed = true;
    }
    if (input->getKeyDown(k.left))
        setCaret(caret_ - 1);
    if (input->getKeyDown(k.right))
        setCaret(caret_ + 1);
    if (input->getKeyDown(k.home))
        setCaret(0);
    if (input->getKeyDown(k.end))
        setCaret(utf8::length(value_));
    // Several edits in one frame raise onChange once; moving the caret alone raises nothing.
    if (changed) {
        selectedAt_ = world().time().realtimeSinceStartup();  // the caret shows while typing
        onChange.raise(value_);
    }
    if (input->getKeyDown(k.enter) || input->getKeyDown(k.keypadEnter)) {
        // Copied first, so onSubmit gets the text as it was at the key press. Deselecting comes
        // before the event, so a handler can select a field again without that being undone.
        const std::string submitted = value_;
        setSelected(false);
        onSubmit.raise(submitted);
    }
}

void TextInput::draw(UiDraw& d) {
    if (d.scale <= 0)
        return;
    const UiRect r = localRect();
    const UiRect box{r.x + padding_, r.y, std::max(0.0f, r.w - 2 * padding_), r.h};
    const bool placeholder = value_.empty();
    const std::string& text = placeholder ? placeholder_ : value_;
    TextStyle style;
    // Text is measured and rendered in output pixels, so the measured width is divided by the
    // scale to return to canvas units.
    style.size = fontSize_ * d.scale;
    style.align = TextAlign::Left;
    // Keep the caret in view: long text slides left.
    float caretX = 0;
    if (!placeholder && caret_ > 0) {
        caretX = d.device.measureText(value_.substr(0, utf8::offsetOf(value_, caret_)), style).x / d.scale;
    }
    // With a box 400 wide and the caret at 460, the text slides left by 60 and the caret sits on
    // the box's right edge.
    const float shift = std::max(0.0f, caretX - box.w);
    d.clipTo(r);
    if (!text.empty()) {
        if (const Picture* pic = d.device.textPicture(text, style)) {
            Color c = placeholder ? placeholderColor_ : textColor_;
            c.a *= d.alpha;
            // The box starts shift further left and is wider by as much, so its right edge stays
            // in place.
            drawTextPicture(d, *pic, {box.x - shift, box.y, box.w + shift, box.h}, TextAlign::Left,
                            VerticalAlign::Middle, c);
        }
    }
    const double since = world().time().realtimeSinceStartup() - selectedAt_;
    // The caret shows for the first 0.55 s of each second since selectedAt_: at 2.3 s it is
    // visible, at 2.7 s hidden.
    if (selected_ && std::fmod(since, 1.0) < 0.55) {
        Color c = textColor_;
        c.a *= d.alpha;
        const float h = fontSize_ * 1.15f;
        // The caret is at least 3 canvas units wide and at least 1.5 output pixels: at scale 0.25
        // that makes 6 units.
        d.quad(nullptr, {box.x + caretX - shift, r.center().y - h * 0.5f, std::max(3.0f, 1.5f / d.scale), h},
               c);
    }
    d.restoreClip();
}

}  // namespace ts
