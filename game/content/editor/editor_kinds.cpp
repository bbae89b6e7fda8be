/*
 * Holds the table of placeable kinds and builds the template and picture names from an index. The
 * row number is the link between them: row 7, the barrel, goes with "Item/Item7", "editor/object7"
 * and "editor/kind7".
 */
#include "game/content/editor/editor_kinds.h"

namespace ts::game {

// The table is built on the first call and then shared, so the returned reference stays valid.
// Rows are filled by position, and fields left off the end take the defaults in EditorKind. The
// ramp, 6 × 3 with a run factor of 3, has a 2 × 1 twin; a saved scale of 1.5 becomes 4.5 in the
// run, and both sides measure 9 × 4.5.
const std::vector<EditorKind>& editorKinds() {
    using OM = ObjectMap;
    // No name is part of another: the overlap lists drop a neighbour's entry by the first name
    // that contains it.
    static const std::vector<EditorKind> kinds = {
        {"Block", "editor_kind0", OM::BOTH_SCALE_ROTATE, {10, 1}, 10, true, true},
        {"Ramp", "editor_kind1", OM::BOTH_SCALE_ROTATE, {6, 3}, 3, false, true, 3},
        {"Wall", "editor_kind2", OM::BOTH_SCALE_ROTATE, {1, 8}, 1, true, false},
        {"BouncyPad", "editor_kind3", OM::ONLY_ROTATE, {2.4f, 0.6f}},
        {"SteamVent", "editor_kind4", OM::ONLY_ROTATE, {1.8f, 0.6f}},
        {"BoxingGlove", "editor_kind5", OM::ONLY_ROTATE, {1.6f, 1.4f}},
        {"BounceBall", "editor_kind6", OM::ONLY_SCALE, {1.4f, 1.4f}, 1, false, true, 3},
        {"Barrel", "editor_kind7", OM::NONE_SCALE_ROTATE, {0.9f, 1.3f}},
        {"Crusher", "editor_kind8", OM::ONLY_ROTATE, {2, 3}},
        {"Saw", "editor_kind9", OM::ONLY_SCALE, {2.4f, 2.4f}, 1, false, true, 3, 0, 1, 0},
        {"Kegs", "editor_kind10", OM::NONE_SCALE_ROTATE, {3, 2.6f}},
        {"Spinner", "editor_kind11", OM::ONLY_SCALE, {6, 0.6f}, 1, false, true, 3, 0, 0, 1},
        {"Sweeper", "editor_kind12", OM::ONLY_ROTATE, {5, 1}},
        {"Trampoline", "editor_kind13", OM::BOTH_SCALE_ROTATE, {4, 0.8f}, 1, false, true, 3},
        {"Bomb", "editor_kind14", OM::NONE_SCALE_ROTATE, {1.2f, 1.2f}, 1, false, true, 3, 1},
        {"Spikes", "editor_kind15", OM::BOTH_SCALE_ROTATE, {3, 0.8f}, 1, true, true, 3, 2},
        {"Catapult", "editor_kind16", OM::ONLY_ROTATE, {2, 1.2f}, 1, false, true, 3, 3},
    };
    return kinds;
}

// The index isn't checked against the table here, so a name alone doesn't prove that the kind
// exists.
std::string playTemplateName(int kind) {
    return "Item/Item" + std::to_string(kind);
}

std::string editorTemplateName(int kind) {
    return "editor/object" + std::to_string(kind);
}

std::string editorDollTemplateName(int doll) {
    return "editor/doll" + std::to_string(doll);
}

std::string editorKindPicture(int kind) {
    return "editor/kind" + std::to_string(kind);
}

std::string editorDollPicture(int doll) {
    return "editor/dollpic" + std::to_string(doll);
}

}  // namespace ts::game
