/*
 * Types into a text field through the same taps, keys and text events a player would produce, and
 * checks its value, caret and selection. Text reaches the field only while it is selected, so the
 * tests tap its centre or call setSelected before they edit. Field records what onChange and
 * onSubmit report, which lets a test check the notifications as well as the final value.
 */
#include "engine/ui/text_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/ui_scene.h"

namespace ts {
namespace {

// The callbacks capture this, so a Field has to stay where it was built.
struct Field : test::UiScene {
    TextInput* field = add<TextInput>("name", nullptr, {960, 300}, {600, 80});
    std::vector<std::string> changes, submits;
    Field() {
        field->onChange.subscribe([this](const std::string& v) { changes.push_back(v); });
        field->onSubmit.subscribe([this](const std::string& v) { submits.push_back(v); });
        frames();
    }
};

TEST(TextInput, ATapSelectsAndAPressElsewhereDeselects) {
    Field ui;
    ui.type("ignored");
    EXPECT_EQ(ui.field->value(), "") << "not selected: typing goes nowhere";
    EXPECT_FALSE(TextInput::anyTextInputSelected(ui.world));
    ui.tap({960, 300});
    EXPECT_TRUE(ui.field->isSelected());
    EXPECT_EQ(TextInput::selectedInput(ui.world), ui.field);
    ui.tap({200, 900});
    EXPECT_FALSE(ui.field->isSelected());
    EXPECT_FALSE(TextInput::anyTextInputSelected(ui.world));
}

TEST(TextInput, TypingHonoursMaximumLengthAndBackspace) {
    Field ui;
    ui.field->setMaxLength(5);
    ui.tap({960, 300});
    ui.type("ab");
    ui.type("cdefg");
    EXPECT_EQ(ui.field->value(), "abcde") << "what does not fit is dropped";
    ui.type("x");
    EXPECT_EQ(ui.field->value(), "abcde");
    ui.key("Backspace");
    ui.key("Backspace");
    EXPECT_EQ(ui.field->value(), "abc");
    EXPECT_EQ(ui.field->caret(), 3);
    // Characters, not bytes: "ё" and "中" take one place each, and Backspace removes one whole.
    ui.type("ё中\tz");
    EXPECT_EQ(ui.field->value(), "abcё中") << "the tab is dropped, then the field is full";
    ui.key("Backspace");
    EXPECT_EQ(ui.field->value(), "abcё");
    // One entry for each call that altered the value, however many characters it brought; the "x"
    // typed into the full field reports nothing.
    EXPECT_EQ(ui.changes, (std::vector<std::string>{"ab", "abcde", "abcd", "abc", "abcё中", "abcё"}));
}

TEST(TextInput, IllFormedBytesComeInAsReplacementCharacters) {
    Field ui;
    ui.tap({960, 300});
    ui.type("a\xe4\xb8z\xc0\x80");  // a cut-short character, then an overlong NUL
    // The bytes e4 b8 begin a three-byte character that z cuts short, and together they become one
    // replacement. c0 cannot start a character and 80 cannot stand alone, so they become one each.
    EXPECT_EQ(ui.field->value(), "a\ufffdz\ufffd\ufffd") << "each ill-formed part is one character";
    ui.key("Backspace");
    ui.key("Backspace");
    EXPECT_EQ(ui.field->value(), "a\ufffdz");
    // The value is five bytes long by now, as U+FFFD takes three in UTF-8, but the caret counts
    // characters.
    EXPECT_EQ(ui.field->caret(), 3);
}

TEST(TextInput, CaretKeysEditWhereTheCaretIs) {
    Field ui;
    ui.field->setValue("helo");
    ui.tap({960, 300});
    EXPECT_EQ(ui.field->caret(), 4) << "selecting puts the caret at the end";
    ui.key("Left");
    // The caret stands at 3, between "hel" and "o", so the new letter goes there and not at the
    // end.
    ui.type("l");
    EXPECT_EQ(ui.field->value(), "hello");
    ui.key("Home");
    ui.key("Delete");
    ui.key("Backspace");  // nothing before the caret
    EXPECT_EQ(ui.field->value(), "ello");
    EXPECT_EQ(ui.field->caret(), 0);
}

TEST(TextInput, ReturnSubmitsAndDeselects) {
    Field ui;
    ui.tap({960, 300});
    ui.type("Bob");
    ui.key("Return");
    EXPECT_EQ(ui.submits, (std::vector<std::string>{"Bob"}));
    EXPECT_FALSE(ui.field->isSelected());
    ui.type("!");
    // Return has deselected the field, so the "!" is lost.
    EXPECT_EQ(ui.field->value(), "Bob");

    // Hiding a selected field deselects it, so the platform can put its keyboard away.
    ui.field->setSelected(true);
    EXPECT_TRUE(TextInput::anyTextInputSelected(ui.world));
    ui.field->gameObject().setActive(false);
    ui.frames();
    EXPECT_FALSE(TextInput::anyTextInputSelected(ui.world));
}

}  // namespace
}  // namespace ts
