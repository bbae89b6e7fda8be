#pragma once
// TextInput: a one-line text field. A tap selects it (a press anywhere else, or
// Return, deselects it); while selected it takes the text typed each frame
// (Input::inputString) at the caret, up to `maxLength` characters, and Backspace,
// Delete, Left, Right, Home and End edit and move as usual. Return raises
// onSubmit. Starting and stopping the platform's text input (the on-screen
// keyboard, IME) is the platform's job: it asks anyTextInputSelected() each frame.
#include <string>

#include "engine/core/event.h"
#include "engine/render/color.h"
#include "engine/ui/widget.h"

namespace ts {

class TextInput : public Widget {
public:
    TextInput();

    // Raised with the new value after each edit by the player (not by setValue).
    Event<const std::string&> onChange;
    // Raised with the value when the player presses Return.
    Event<const std::string&> onSubmit;

    const std::string& value() const { return value_; }
    // Cut to the maximum length; the caret goes to the end.
    void setValue(std::string value);
    // Characters (code points) allowed; 0: any number.
    int maxLength() const { return maxLength_; }
    void setMaxLength(int characters);
    // The caret, in characters from the start.
    int caret() const { return caret_; }
    void setCaret(int position);

    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string text) { placeholder_ = std::move(text); }
    void setFontSize(float size) { fontSize_ = size; }
    void setTextColor(Color c) { textColor_ = c; }
    void setPlaceholderColor(Color c) { placeholderColor_ = c; }
    // Space between the rect's left and right edges and the text, canvas units.
    void setPadding(float units) { padding_ = units; }

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

    // Whether any text input of the world is selected (the platform shows the
    // keyboard while it is), and which.
    static bool anyTextInputSelected(World& world) { return selectedInput(world) != nullptr; }
    static TextInput* selectedInput(World& world);

    std::string displayText() const override { return value_; }
    const char* typeName() const override { return "TextInput"; }
    void update() override;
    void onDisable() override;
    void draw(UiDraw& d) override;

protected:
    bool handlesPress() const override { return true; }
    bool selectable() const override { return true; }
    void onSelected(bool selected) override;

private:
    // Inserts at the caret what fits; true when anything went in.
    bool insert(const std::string& text);

    std::string value_;
    std::string placeholder_;
    int maxLength_ = 0;
    int caret_ = 0;
    float fontSize_ = 36;
    Color textColor_ = Color::hex(0x20242c);
    Color placeholderColor_ = Color::hex(0x20242c, 0.45f);
    float padding_ = 16;
    bool selected_ = false;
    double selectedAt_ = 0;  // real time, for the caret's blink
};

}  // namespace ts
