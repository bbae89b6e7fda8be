/*
 * Builds the looks of the ten dolls: costume colours, painters for faces and details, decorations,
 * and some physical values that differ from the defaults. Each builder function fills one record
 * and registers the pictures of its own decorations as it goes. The first call of the public
 * function runs all the builders, then registers the part pictures from the finished costumes, and
 * later calls return the same list. The painters work in part units with the doll facing +x, on
 * top of the base body, so their coordinates depend on the sizes used there.
 */
#include "game/content/dolls/doll_looks.h"

#include <vector>

namespace ts::game::dolls {
namespace {

using K = PartKind;

Color hex(std::uint32_t rgb) {
    return Color::hex(rgb);
}

// A disc split in four, two quarters of each colour: the test-dummy target.
void roundel(const Painter& p, Vec2 c, float r, Color a, Color b) {
    // The outlined disc goes first, in the first colour. The wedges have no outline, so they leave
    // the ink around the rim intact.
    p.circle(c, r, a);
    // Starting at 0 and at 180 degrees gives two opposite quarters, and the disc shows through in
    // the other two.
    for (float from : {0.0f, 180.0f}) {
        std::vector<Vec2> wedge = VectorCanvas::arc(c, {r, r}, from, from + 90);
        // The centre as first corner makes a slice of the disc. The arc's points alone would close
        // with a straight chord and miss the middle.
        wedge.insert(wedge.begin(), c);
        p.c.fillPolygon(wedge, b);
    }
}

// Horizontal bands across a box (a striped singlet).
void stripes(const Painter& p, float halfWidth, float from, float to, float band, Color color) {
    // Stepping by two bands leaves a gap as wide as the stripe, and the last stripe is cut at
    // `to`. From 0 to 0.25 with bands of 0.055, stripes start at 0, 0.11 and 0.22, the last ending
    // at 0.25 rather than 0.275. The band must be above zero or the loop would not end.
    for (float y = from; y < to; y += 2 * band)
        p.flatBox({-halfWidth, y}, {halfWidth, std::min(y + band, to)}, 0.01f, color);
}

// --- 0: the plain stickman ------------------------------------------------------------------

DollLook stickman() {
    DollLook d;
    d.id = 0;
    d.itemName = "Stickman";
    d.price = 0;
    // Selects the white line body, so the costume's colours stay unused and the two tints below
    // give the doll its colour.
    d.costume.stick = true;
    d.mainColor = hex(0x25262e);
    d.alterColor = hex(0x555966);
    d.oldDoll = true;
    // A stick head is registered without a face, so the eye comes as a decoration of its own.
    registerUnitPicture("doll0/eye", {{-0.05f, -0.05f}, {0.05f, 0.05f}}, [](const Painter& p) {
        p.dot({0, 0}, 0.04f, Color::white());
        p.dot({0.012f, 0.004f}, 0.02f, hex(0x111111));
    });
    d.decorations.push_back({"Head", "doll0/eye", {0.085f, 0.25f}, 0, 6});
    return d;
}

// --- 1: the crash-test dummy -------------------------------------------------------------------

DollLook dummy() {
    DollLook d;
    d.id = 1;
    d.itemName = "Buckle";
    d.price = 1500;
    const Color yellow = hex(0xf6c700), black = hex(0x2b2b30);
    Costume& k = d.costume;
    // One yellow shell for the whole body; neck, hands and feet follow in black.
    k.head = k.chest = k.belly = k.hip = k.upperArm = k.forearm = k.thigh = k.shin = yellow;
    k.neck = k.hand = k.foot = black;
    // The colours are captured by value because this painter is stored in the costume and runs
    // after the builder has returned.
    k.details = [yellow, black](const Painter& p, K kind, bool) {
        switch (kind) {
            case K::Head:
                roundel(p, {-0.03f, 0.24f}, 0.075f, yellow, black);
                // The seam starts at the crown of the base head, whose centre at 0.22 and radius
                // of 0.185 put the top at 0.405.
                p.line({0.0f, 0.405f}, {0.0f, 0.33f}, 0.02f, black);
                break;
            case K::Chest:
                roundel(p, {0.0f, 0.2f}, 0.06f, yellow, black);
                // Half of the default torso width is 0.145, so the band spans the chest without
                // painting over its outline.
                p.flatBox({-0.145f, -0.03f}, {0.145f, 0.02f}, 0.02f, black);
                break;
            case K::Hip:
                roundel(p, {0.0f, -0.005f}, 0.07f, yellow, black);
                break;
            case K::Arm:
                // A very short limb with rounded ends reads as a joint pad. At 0.12 it is a little
                // wider than the 0.11 arm, so it seems to wrap around it.
                p.limb({0, -0.02f}, {0, -0.05f}, 0.12f, black);
                break;
            case K::Forearm:
                p.limb({0, 0.0f}, {0, -0.03f}, 0.11f, black);
                p.limb({0, -0.27f}, {0, -0.29f}, 0.105f, black);
                break;
            case K::Shin:
                p.limb({0, 0.0f}, {0, -0.04f}, 0.13f, black);
                break;
            case K::Thigh:
                p.line({0.02f, -0.1f}, {0.02f, -0.34f}, 0.018f, black);
                break;
            // Spine and foot have no extra details and keep the plain base shape.
            default:
                break;
        }
    };
    d.partJointBreakForce = 22000;  // built to be crashed
    return d;
}

// --- 2: the astronaut ------------------------------------------------------------------------------

DollLook astronaut() {
    DollLook d;
    d.id = 2;
    d.itemName = "Orbit";
    d.price = 2500;
    const Color suit = hex(0xeef1f5), grey = hex(0xaab2bf), orange = hex(0xff7a1a);
    Costume& k = d.costume;
    k.head = suit;
    k.neck = grey;
    k.chest = k.belly = k.hip = k.upperArm = k.forearm = k.thigh = k.shin = suit;
    k.hand = hex(0xd3d8e0);
    k.foot = hex(0xb6bdc8);
    // The bands in the details below are sized for these limbs. The thigh comes to 0.125 * 1.18 =
    // 0.1475 and its band is 0.15, so a thicker limb would need wider bands.
    k.limbWidth = 0.125f;
    k.torsoWidth = 0.31f;
    // This function is set but paints nothing, which suppresses the base face. Leaving the field
    // empty would bring the eye and mouth back.
    k.face = [](const Painter&) {};
    k.details = [suit, grey, orange](const Painter& p, K kind, bool) {
        switch (kind) {
            case K::Head:
                p.limb({0, 0.04f}, {0, 0.07f}, 0.16f, grey);  // collar ring
                // With its outline the helmet reaches 0.235 from its centre and hides the base
                // head, which reaches 0.205. It also covers the top of the collar ring, so the
                // ring has to come first.
                p.circle({0, 0.23f}, 0.215f,
                         Paint::radial({0.07f, 0.32f}, 0.3f, Color::white(), hex(0xc9ced8)));
                p.ellipse({0.075f, 0.235f}, {0.135f, 0.115f},
                          Paint::linear({0.0f, 0.35f}, {0.15f, 0.12f}, hex(0xffe08a), hex(0xb8741a)));
                // Painted straight on the canvas, because the painter's own ellipse would put a
                // ring of ink around the glint.
                p.c.fillEllipse({0.11f, 0.29f}, {0.04f, 0.02f}, Color(1, 1, 1, 0.75f));
                p.dot({-0.15f, 0.32f}, 0.022f, orange);
                break;
            case K::Chest:
                p.box({0.0f, 0.1f}, {0.12f, 0.22f}, 0.02f, grey);
                p.dot({0.03f, 0.16f}, 0.016f, hex(0xe63946));
                p.dot({0.06f, 0.16f}, 0.016f, hex(0x2ec4b6));
                p.dot({0.09f, 0.16f}, 0.016f, hex(0x3a86ff));
                p.flatBox({-0.13f, 0.27f}, {0.0f, 0.3f}, 0.01f, orange);
                break;
            case K::Arm:
                p.limb({0, -0.1f}, {0, -0.14f}, 0.13f, orange);
                break;
            case K::Forearm:
                p.limb({0, -0.24f}, {0, -0.28f}, 0.13f, grey);
                break;
            case K::Thigh:
                // The orange and grey bands go around the limb as short, slightly wider limbs, so
                // they get an outline of their own.
                p.limb({0, -0.14f}, {0, -0.19f}, 0.15f, orange);
                break;
            case K::Shin:
                p.limb({0, -0.28f}, {0, -0.4f}, 0.14f, grey);
                break;
            case K::Hip:
                p.flatBox({-0.145f, 0.03f}, {0.145f, 0.07f}, 0.01f, grey);
                break;
            default:
                (void)suit;
                break;
        }
    };
    registerUnitPicture("doll2/backpack", {{-0.1f, -0.2f}, {0.1f, 0.2f}}, [grey](const Painter& p) {
        // With its outline the pack is 0.1 by 0.19 from the centre, which fills the frame's width
        // exactly. A wider pack needs a wider frame.
        p.box({-0.08f, -0.17f}, {0.08f, 0.17f}, 0.04f,
              Paint::linear({-0.08f, 0}, {0.08f, 0}, hex(0xc5ccd6), Color::white()));
        for (float y : {-0.08f, 0.0f, 0.08f})
            p.line({-0.04f, y}, {0.04f, y}, 0.016f, grey);
    });
    // The negative x puts the pack at the doll's back, since the doll faces +x.
    d.decorations.push_back({"Chest", "doll2/backpack", {-0.17f, 0.19f}, 0, 1});
    d.idleClip = "doll/breath";
    d.partMass = 5.5f;
    // This is 72 times the part mass (5.5 * 72 = 396). The ninja, strongman, elf and hoplite keep
    // the same ratio, so change the two values together to keep the push in proportion.
    d.pushForce = 396;
    return d;
}

// --- 3: the masked wrestler -------------------------------------------------------------------------

DollLook wrestler() {
    DollLook d;
    d.id = 3;
    d.itemName = "El Trueno";
    d.price = 4000;
    // Drawn a shade brighter than it shows: its colours tint it down, and a hit
    // flashes it up to the full brightness.
    d.redDoll = true;
    d.mainColor = Color(0.86f, 0.86f, 0.86f, 1);
    d.alterColor = Color(0.68f, 0.68f, 0.7f, 1);
    const Color red = hex(0xff3d3d), gold = hex(0xffd23f), skin = hex(0xf4b783);
    Costume& k = d.costume;
    // Red on the head reads as the mask, and on hips, legs and feet as tights; the rest is bare
    // skin.
    k.head = red;
    k.neck = k.chest = k.belly = k.upperArm = k.forearm = k.hand = skin;
    k.hip = k.thigh = k.shin = k.foot = red;
    k.limbWidth = 0.12f;
    k.face = [gold, skin](const Painter& p) {
        p.ellipse({0.09f, 0.26f}, {0.055f, 0.04f}, Color::white());
        p.dot({0.1f, 0.26f}, 0.022f, hex(0x1d1b22));
        // A patch of skin forms the mouth opening in the mask, and the mouth itself must follow or
        // the patch would cover it.
        p.flat({{0.06f, 0.14f}, {0.17f, 0.15f}, {0.16f, 0.1f}, {0.08f, 0.09f}}, skin);
        p.line({0.1f, 0.125f}, {0.15f, 0.13f}, 0.014f, hex(0x1d1b22));
        // The lightning bolt over the brow, and its trim around the eye.
        p.polygon(
            {{-0.1f, 0.38f}, {0.02f, 0.33f}, {0.0f, 0.31f}, {0.16f, 0.3f}, {0.02f, 0.36f}, {0.04f, 0.38f}},
            gold);
        // Comes after the bolt, whose lower edge passes through the top of this ring, so the trim
        // around the eye stays whole.
        p.c.strokeCircle({0.09f, 0.26f}, 0.065f, 0.018f, gold);
    };
    k.details = [red, gold, skin](const Painter& p, K kind, bool) {
        switch (kind) {
            case K::Head:
                p.line({-0.17f, 0.28f}, {-0.05f, 0.25f}, 0.02f, Color::white());
                break;
            case K::Chest:
                p.line({0.0f, 0.2f}, {0.13f, 0.2f}, 0.014f, hex(0xc07a50));
                p.line({0.02f, 0.27f}, {0.0f, 0.2f}, 0.014f, hex(0xc07a50));
                break;
            case K::Spine:
                // Two short creases on the front half of the belly, drawn without ink so they stay
                // soft.
                for (float y : {0.08f, 0.16f})
                    p.line({0.03f, y}, {0.1f, y}, 0.012f, hex(0xc07a50));
                break;
            case K::Hip:
                p.flatBox({-0.145f, 0.02f}, {0.145f, 0.09f}, 0.02f, gold);
                // The buckle overlaps the belt and so is painted after it.
                p.box({0.02f, 0.0f}, {0.13f, 0.11f}, 0.03f,
                      Paint::radial({0.07f, 0.06f}, 0.08f, Color::white(), gold));
                break;
            case K::Thigh:
                // A flat shape without an outline, so the bolt looks printed on the tights rather
                // than attached.
                p.flat({{0.06f, -0.05f},
                        {0.02f, -0.2f},
                        {0.05f, -0.22f},
                        {0.0f, -0.38f},
                        {0.06f, -0.2f},
                        {0.03f, -0.18f}},
                       gold);
                break;
            case K::Shin:
                for (float y : {-0.08f, -0.16f, -0.24f})
                    p.line({0.02f, y}, {0.06f, y - 0.03f}, 0.014f, Color::white());
                // The knee trim is wider than the shin, which is 0.12 * 1.06 = 0.127, so it laps
                // over both sides.
                p.limb({0, -0.0f}, {0, -0.02f}, 0.13f, gold);
                break;
            case K::Forearm:
                p.limb({0, -0.24f}, {0, -0.29f}, 0.12f, red);
                break;
            default:
                (void)skin;
                break;
        }
    };
    return d;
}

// --- 4: the cowboy (lasso) --------------------------------------------------------------------------

DollLook cowboy() {
    DollLook d;
    d.id = 4;
    d.itemName = "Dusty";
    d.price = 6000;
    const Color skin = hex(0xf0c08a), hat = hex(0x7b4a22), band = hex(0x3a2412), shirt = hex(0xd9a85b);
    const Color vest = hex(0x6b3f1d), jeans = hex(0x3b5b92), boot = hex(0x6b3f1d), gold = hex(0xf2c14e);
    Costume& k = d.costume;
    k.head = k.neck = k.hand = skin;
    k.chest = k.belly = k.upperArm = k.forearm = shirt;
    k.hip = k.thigh = k.shin = jeans;
    k.foot = boot;
    // The copying capture takes just the colours the body uses, and it must copy because they are
    // locals of this builder.
    k.details = [=](const Painter& p, K kind, bool) {
        switch (kind) {
            case K::Head:
                // Stubble, the bandana and the hat.
                for (float x : {0.06f, 0.09f, 0.12f, 0.15f})
                    p.dot({x, 0.12f + (x - 0.06f) * 0.2f}, 0.008f, hex(0x9a6b45));
                // The bandana's lower corner falls below the head's pivot, onto the neck, and
                // stays inside the head frame, which starts at -0.06.
                p.polygon({{-0.06f, 0.07f}, {0.17f, 0.1f}, {0.06f, -0.04f}}, hex(0xc0262d));
                p.dot({0.06f, 0.05f}, 0.01f, Color::white());
                p.dot({0.1f, 0.07f}, 0.01f, Color::white());
                // The hat is built from the crown down: crown, dent, band and then the brim, which
                // hides the crown's lower edge.
                p.box({-0.15f, 0.35f}, {0.13f, 0.55f}, 0.07f,
                      Paint::linear({0, 0.55f}, {0, 0.35f}, hex(0x93602f), hat));
                p.flat({{-0.06f, 0.55f}, {0.04f, 0.55f}, {-0.01f, 0.51f}}, hex(0x5e3618));
                p.flatBox({-0.15f, 0.365f}, {0.13f, 0.405f}, 0.01f, band);
                // The brim with its outline runs from -0.34 to 0.32 and so touches the left side
                // of the head frame. A wider hat would be cut off unless the frame grows too.
                p.ellipse({-0.01f, 0.36f}, {0.31f, 0.045f},
                          Paint::linear({0, 0.4f}, {0, 0.32f}, hex(0x93602f), hat));
                break;
            case K::Chest:
                // The two halves of the vest leave a gap from -0.03 to 0.03 at the hem, where the
                // shirt shows through.
                p.flat({{0.03f, -0.03f}, {0.145f, -0.03f}, {0.145f, 0.3f}, {0.09f, 0.36f}, {0.06f, 0.2f}},
                       vest);
                p.flat({{-0.145f, -0.03f}, {-0.03f, -0.03f}, {-0.05f, 0.36f}, {-0.145f, 0.3f}}, vest);
                p.dot({0.09f, 0.1f}, 0.014f, gold);
                break;
            case K::Spine:
                p.flatBox({0.03f, 0.0f}, {0.11f, 0.27f}, 0.02f, vest);
                break;
            case K::Hip:
                p.flatBox({-0.145f, 0.03f}, {0.145f, 0.09f}, 0.01f, hex(0x5a3416));
                p.box({0.06f, 0.025f}, {0.14f, 0.095f}, 0.015f, gold);
                break;
            case K::Forearm:
                p.limb({0, -0.02f}, {0, -0.06f}, 0.12f, hex(0xc99646));
                break;
            case K::Shin:
                // The boot shaft covers the lower shin down to its end at -0.42. At 0.13 it is
                // wider than the shin's 0.117, so no jeans show beside it.
                p.limb({0, -0.2f}, {0, -0.42f}, 0.13f,
                       Paint::linear({-0.06f, 0}, {0.06f, 0}, hex(0x85522a), boot));
                p.line({0.0f, -0.24f}, {0.05f, -0.3f}, 0.012f, hex(0xd9a85b));
                break;
            case K::Foot:
                // The heel is below the sole, and with its outline it reaches -0.135, close to the
                // foot frame's limit of -0.14.
                p.box({-0.08f, -0.115f}, {-0.01f, -0.075f}, 0.01f, hex(0x3a2412));
                p.c.strokeCircle({-0.1f, -0.065f}, 0.03f, 0.012f, gold);
                break;
            default:
                break;
        }
    };
    registerUnitPicture("doll4/lasso", {{-0.14f, -0.14f}, {0.14f, 0.14f}}, [](const Painter& p) {
        const Color rope = hex(0xc9a26b);
        // Three rings, each inked first and then roped with a thinner stroke. The ink of a ring
        // overlaps the rope of the one before it, which draws the dark lines between the coils.
        // The painter's circle would not do here because it fills the middle.
        for (float r : {0.11f, 0.09f, 0.07f}) {
            p.c.strokeCircle({0, 0}, r, 0.03f, p.ink);
            p.c.strokeCircle({0, 0}, r, 0.016f, rope);
        }
        p.line({0.06f, -0.08f}, {0.1f, -0.13f}, 0.016f, rope);
    });
    d.decorations.push_back({"Hip", "doll4/lasso", {-0.12f, -0.06f}, 0, 6});
    return d;
}

// --- 5: the pirate (grappling hook) ---------------------------------------------------------------

DollLook pirate() {
    DollLook d;
    d.id = 5;
    d.itemName = "Captain Barnacle";
    d.price = 7000;
    const Color skin = hex(0xe8b48a), coat = hex(0xa61e2a), black = hex(0x1f1d24), gold = hex(0xf2c14e);
    const Color beard = hex(0x2a1c14), breeches = hex(0x5c3b26);
    Costume& k = d.costume;
    k.head = k.neck = k.hand = skin;
    k.chest = k.belly = k.upperArm = k.forearm = coat;
    k.hip = k.thigh = breeches;
    k.shin = k.foot = black;
    k.face = [black, beard](const Painter& p) {
        // The patch over the eye, its strap, a fierce brow and the beard.
        p.line({0.16f, 0.3f}, {-0.17f, 0.27f}, 0.018f, black);
        // The patch covers the strap that passes behind it, so the strap is drawn first.
        p.ellipse({0.095f, 0.255f}, {0.045f, 0.04f}, black);
        p.line({0.05f, 0.32f}, {0.14f, 0.3f}, 0.02f, black);
        p.polygon(
            {{0.0f, 0.2f}, {0.19f, 0.17f}, {0.17f, 0.08f}, {0.1f, 0.02f}, {0.04f, 0.06f}, {-0.03f, 0.12f}},
            beard);
        // The curls sink towards the chin's front, following the beard: 0.094 high at x = 0.06 and
        // 0.07 at x = 0.14.
        for (float x : {0.06f, 0.1f, 0.14f})
            p.c.strokeCircle({x, 0.07f + (0.14f - x) * 0.3f}, 0.018f, 0.01f, hex(0x4a3424));
        // The mouth lies within the beard's area and would vanish if it were painted before it.
        p.line({0.1f, 0.16f}, {0.16f, 0.155f}, 0.015f, hex(0x8a4a3a));
    };
    // This is the one costume that reads `left`, so its two forearms differ. In the other dolls
    // the left and right pictures of a part look alike.
    k.details = [=](const Painter& p, K kind, bool left) {
        switch (kind) {
            case K::Head:
                // The brim and crown are one outlined shape, wider than the head on both sides but
                // still within the head frame.
                p.polygon({{-0.28f, 0.35f}, {0.27f, 0.36f}, {0.21f, 0.46f}, {0.02f, 0.57f}, {-0.2f, 0.47f}},
                          black);
                p.line({-0.27f, 0.365f}, {0.26f, 0.375f}, 0.02f, gold);
                // Skull first, then the crossed bones, and the eyes last, because the bones cross
                // right where the eyes sit.
                p.dot({0.0f, 0.45f}, 0.035f, Color::white());
                p.line({-0.05f, 0.4f}, {0.05f, 0.5f}, 0.014f, Color::white());
                p.line({-0.05f, 0.5f}, {0.05f, 0.4f}, 0.014f, Color::white());
                p.dot({-0.012f, 0.455f}, 0.008f, black);
                p.dot({0.012f, 0.455f}, 0.008f, black);
                break;
            case K::Chest:
                p.flat({{0.0f, 0.36f}, {0.145f, 0.36f}, {0.1f, 0.2f}}, Color::white());
                // The three buttons follow the coat's front edge and are spaced 0.09 apart.
                for (float y : {0.24f, 0.15f, 0.06f})
                    p.circle({0.11f, y}, 0.016f, gold);
                p.line({0.07f, 0.33f}, {0.07f, -0.02f}, 0.012f, hex(0x6e121b));
                break;
            case K::Spine:
                p.dot({0.11f, 0.15f}, 0.016f, gold);
                break;
            case K::Hip:
                p.flatBox({-0.145f, 0.03f}, {0.145f, 0.09f}, 0.01f, black);
                p.box({0.05f, 0.025f}, {0.13f, 0.095f}, 0.012f, gold);
                break;
            case K::Forearm:
                // The white cuff is added on both sides, before the part that belongs to the far
                // arm alone.
                p.limb({0, -0.22f}, {0, -0.28f}, 0.13f, Color::white());
                if (left) {
                    // The hook in place of the far hand.
                    p.box({-0.05f, -0.34f}, {0.05f, -0.29f}, 0.015f, black);
                    // The same path is stroked twice, wide in ink and then narrow in steel, which
                    // leaves 0.012 of ink along either side. Both point lists must stay equal, or
                    // the outline would drift off the hook. Its lowest point with ink is about
                    // -0.465, just inside the forearm frame.
                    p.c.strokePolyline(
                        std::vector<Vec2>{
                            {0.0f, -0.34f}, {0.0f, -0.4f}, {0.03f, -0.44f}, {0.07f, -0.43f}, {0.08f, -0.39f}},
                        0.05f, p.ink);
                    p.c.strokePolyline(
                        std::vector<Vec2>{
                            {0.0f, -0.34f}, {0.0f, -0.4f}, {0.03f, -0.44f}, {0.07f, -0.43f}, {0.08f, -0.39f}},
                        0.026f, hex(0xd7dde5));
                }
                break;
            case K::Shin:
                // At 0.16 this is much wider than the shin's 0.117, so it stands out like the
                // turned-down top of a boot.
                p.limb({0, -0.02f}, {0, -0.08f}, 0.16f, hex(0x3b2a1e));
                break;
            case K::Foot:
                p.dot({0.1f, -0.03f}, 0.018f, gold);
                break;
            default:
                break;
        }
    };
    registerUnitPicture("doll5/coattails", {{-0.16f, -0.2f}, {0.16f, 0.2f}}, [coat](const Painter& p) {
        // The left corner at -0.14 plus the outline meets the frame's edge at -0.16, so there is
        // no room to widen the tails on that side.
        p.polygon({{-0.1f, 0.17f}, {0.1f, 0.17f}, {0.04f, -0.18f}, {-0.05f, -0.12f}, {-0.14f, -0.17f}}, coat);
        p.line({-0.03f, 0.15f}, {-0.05f, -0.1f}, 0.012f, hex(0x6e121b));
    });
    d.decorations.push_back({"Hip", "doll5/coattails", {-0.09f, -0.16f}, 0, 4});
    return d;
}

// --- 6: the ninja (exploding blades) ------------------------------------------------------------------

DollLook ninja() {
    DollLook d;
    d.id = 6;
    d.itemName = "Kage";
    d.price = 8000;
    const Color black = hex(0x24252d), fold = hex(0x3b3d48), red = hex(0xd62839), skin = hex(0xe7b58e);
    Costume& k = d.costume;
    // With the whole body in one colour, the lighter fold lines in the details are what give the
    // parts their shape.
    k.head = k.neck = k.chest = k.belly = k.hip = k.upperArm = k.forearm = k.hand = k.thigh = k.shin =
        k.foot = black;
    k.face = [skin](const Painter& p) {
        // The slit is a patch of skin on the black hood. Eye and brow go on top of it, in that
        // order.
        p.flatBox({0.0f, 0.215f}, {0.19f, 0.295f}, 0.035f, skin);
        p.ellipse({0.1f, 0.255f}, {0.035f, 0.026f}, Color::white());
        p.dot({0.112f, 0.255f}, 0.017f, hex(0x1d1b22));
        p.line({0.05f, 0.3f}, {0.15f, 0.28f}, 0.02f, hex(0x1d1b22));
    };
    k.details = [=](const Painter& p, K kind, bool) {
        switch (kind) {
            case K::Head:
                // The band lies flat across the brow. Its two tails follow with outlines and trail
                // towards -x, behind the head.
                p.flat({{-0.19f, 0.3f}, {0.18f, 0.31f}, {0.17f, 0.36f}, {-0.17f, 0.36f}}, red);
                p.polygon({{-0.17f, 0.345f}, {-0.33f, 0.42f}, {-0.3f, 0.37f}, {-0.18f, 0.32f}}, red);
                p.polygon({{-0.17f, 0.33f}, {-0.32f, 0.3f}, {-0.28f, 0.27f}, {-0.17f, 0.31f}}, red);
                break;
            case K::Chest:
                // Two crossing folds suggest a wrapped jacket; the longer one runs the full height
                // of the chest.
                p.line({-0.1f, 0.34f}, {0.1f, 0.02f}, 0.02f, fold);
                p.line({0.1f, 0.34f}, {0.0f, 0.18f}, 0.02f, fold);
                break;
            case K::Hip:
                p.flatBox({-0.145f, 0.0f}, {0.145f, 0.08f}, 0.02f, red);
                // The loose end of the sash hangs down the front of the hip and starts on top of
                // the sash, so it is painted after it.
                p.polygon({{0.06f, 0.04f}, {0.14f, -0.12f}, {0.1f, -0.13f}}, red);
                break;
            case K::Forearm:
                // The wraps drop by 0.03 from back to front, so they look wound around the arm
                // instead of stacked.
                for (float y : {-0.08f, -0.14f, -0.2f, -0.26f})
                    p.line({-0.05f, y}, {0.05f, y - 0.03f}, 0.014f, fold);
                break;
            case K::Shin:
                for (float y : {-0.22f, -0.28f, -0.34f})
                    p.line({-0.055f, y}, {0.055f, y - 0.03f}, 0.014f, fold);
                break;
            case K::Foot:
                p.line({0.13f, -0.01f}, {0.13f, -0.1f}, 0.012f, fold);
                break;
            default:
                break;
        }
    };
    d.partMass = 4.5f;
    // The lighter body takes a smaller push, 4.5 * 72 = 324.
    d.pushForce = 324;
    // Set for this doll alone; the other looks keep the default of their type.
    d.springForce = 44;
    return d;
}

// --- 7: the strongman (double score) ---------------------------------------------------------------

DollLook strongman() {
    DollLook d;
    d.id = 7;
    d.itemName = "Big Bruno";
    d.price = 10000;
    const Color skin = hex(0xe7a77b), red = hex(0xd7263d), cream = hex(0xfff1dc), black = hex(0x22222a);
    const Color leather = hex(0x7a4a26), tache = hex(0x2b1a10);
    Costume& k = d.costume;
    k.head = k.neck = k.upperArm = k.forearm = k.hand = k.thigh = skin;
    k.chest = k.belly = cream;
    k.hip = k.foot = black;
    k.shin = skin;
    // The heaviest limbs of the set. The thigh becomes 0.171 wide, or 0.211 with its outline, and
    // the thigh frame is 0.24 across, so little room is left to go thicker.
    k.limbWidth = 0.145f;
    k.torsoWidth = 0.35f;
    k.face = [tache](const Painter& p) {
        p.dot({0.095f, 0.265f}, 0.022f, hex(0x1d1b22));
        p.line({0.05f, 0.31f}, {0.14f, 0.315f}, 0.024f, tache);
        // The handlebar moustache, curled at both ends.
        p.polygon({{0.09f, 0.2f},
                   {0.2f, 0.2f},
                   {0.22f, 0.16f},
                   {0.15f, 0.17f},
                   {0.11f, 0.175f},
                   {0.04f, 0.16f},
                   {-0.01f, 0.18f},
                   {0.03f, 0.2f}},
                  tache);
        // The curls sit on the tips of the moustache and use bare strokes, so they join it without
        // an ink line between.
        p.c.strokeCircle({0.225f, 0.195f}, 0.025f, 0.018f, tache);
        p.c.strokeCircle({-0.015f, 0.2f}, 0.025f, 0.018f, tache);
        // A translucent highlight on the bald head, painted on the canvas directly to avoid an
        // outline.
        p.c.fillEllipse({-0.05f, 0.33f}, {0.06f, 0.03f}, Color(1, 1, 1, 0.45f));
    };
    k.details = [=](const Painter& p, K kind, bool) {
        // Half of the torso width less 0.02, or 0.155, which keeps the stripes clear of the
        // chest's edge. The 0.35 repeats the width set above, so the two must change together.
        const float half = 0.35f * 0.5f - 0.02f;
        switch (kind) {
            case K::Chest:
                // Red stripes begin at 0, 0.11 and 0.22, and the cream base colour makes the bands
                // between them.
                stripes(p, half, 0.0f, 0.33f, 0.055f, red);
                // Comes after the stripes because it has to cover part of the top one.
                p.limb({0.02f, 0.36f}, {0.08f, 0.3f}, 0.05f, skin);  // a bare shoulder
                break;
            case K::Spine:
                // The belly is narrower than the chest, 0.35 * 0.82 = 0.287 across, so its stripes
                // take a smaller half width.
                stripes(p, 0.13f, 0.0f, 0.25f, 0.055f, red);
                break;
            case K::Arm:
                // The bulge of the upper arm extends to 0.11 with its outline, which is exactly
                // the side of the arm frame.
                p.ellipse({0.03f, -0.17f}, {0.06f, 0.1f}, skin);
                break;
            case K::Forearm:
                p.limb({0, -0.22f}, {0, -0.29f}, 0.16f, leather);
                break;
            case K::Shin:
                p.limb({0, -0.18f}, {0, -0.42f}, 0.16f, black);
                // The laces lie on the black boot and so follow it; the cream makes them stand
                // out.
                for (float y : {-0.22f, -0.28f, -0.34f})
                    p.line({0.0f, y}, {0.06f, y + 0.02f}, 0.012f, cream);
                break;
            case K::Hip:
                p.flatBox({-0.145f, 0.05f}, {0.145f, 0.09f}, 0.01f, leather);
                break;
            default:
                break;
        }
    };
    d.partMass = 6;
    d.partJointBreakForce = 24000;  // tough as they come
    // The heaviest doll also gets the strongest push, 6 * 72 = 432.
    d.pushForce = 432;
    return d;
}

// --- 8: the elf archer (arrow shower) ------------------------------------------------------------------

DollLook elf() {
    DollLook d;
    d.id = 8;
    d.itemName = "Fern";
    d.price = 12000;
    const Color skin = hex(0xf3cfa6), hood = hex(0xb5562b), leather = hex(0x8a5a3c), braid = hex(0x3b2416);
    const Color tunic = hex(0x2f5d50), dark = hex(0x5a3a22), paint = hex(0x3fb8af);
    Costume& k = d.costume;
    k.head = k.neck = k.hand = skin;
    k.chest = k.belly = tunic;
    k.hip = leather;
    k.upperArm = tunic;
    k.forearm = leather;
    k.thigh = k.shin = hex(0x6b4a2e);
    k.foot = dark;
    k.details = [=](const Painter& p, K kind, bool) {
        switch (kind) {
            case K::Head:
                // A braid from under a round hood, and two stripes of paint on the cheek.
                for (float t = 0; t < 1; t += 0.25f)
                    p.circle({-0.2f - 0.04f * t, 0.18f - 0.2f * t}, 0.04f, braid);
                // The hood is painted over the top of the braid, so the four beads, which run down
                // from (-0.2, 0.18) to (-0.23, 0.03), seem to come out from beneath it. It leaves
                // the front of the face open for the base eye and mouth.
                p.polygon({{-0.21f, 0.08f},
                           {-0.23f, 0.28f},
                           {-0.15f, 0.41f},
                           {0.0f, 0.45f},
                           {0.14f, 0.4f},
                           {0.2f, 0.3f},
                           {0.11f, 0.34f},
                           {0.02f, 0.32f},
                           {-0.04f, 0.22f},
                           {-0.04f, 0.08f}},
                          Paint::linear({0, 0.45f}, {0, 0.08f}, hex(0xd06a36), hood));
                p.line({-0.04f, 0.12f}, {-0.06f, 0.3f}, 0.012f, hex(0x8a3c1c));
                // Two thin stripes below the eye, which the base face puts at a height of 0.255.
                p.line({0.06f, 0.205f}, {0.14f, 0.2f}, 0.016f, paint);
                p.line({0.07f, 0.18f}, {0.13f, 0.175f}, 0.016f, paint);
                break;
            case K::Chest:
                p.flatBox({-0.145f, 0.28f}, {0.145f, 0.36f}, 0.04f, hood);
                // The strap runs across the chest from the back shoulder to the front hip, and the
                // clasp at (0, 0.165) is its exact midpoint. Moving either end means moving the
                // clasp.
                p.line({-0.12f, 0.33f}, {0.12f, 0.0f}, 0.025f, dark);
                p.dot({0.0f, 0.165f}, 0.02f, hex(0xe9c46a));
                break;
            case K::Hip:
                p.flatBox({-0.145f, 0.03f}, {0.145f, 0.08f}, 0.01f, dark);
                // The skirt of the tunic flares wider than the hip and ends at -0.18 with its
                // outline, inside the frame's -0.2.
                p.polygon({{-0.15f, -0.04f}, {0.15f, -0.04f}, {0.17f, -0.16f}, {-0.16f, -0.16f}}, tunic);
                break;
            case K::Forearm:
                for (float y : {-0.1f, -0.16f, -0.22f})
                    p.line({-0.045f, y}, {0.045f, y - 0.02f}, 0.012f, dark);
                break;
            case K::Foot:
                p.polygon({{0.15f, -0.01f}, {0.27f, 0.03f}, {0.21f, -0.06f}}, dark);
                p.limb({0, -0.0f}, {0, 0.04f}, 0.13f, dark);
                break;
            default:
                break;
        }
    };
    registerUnitPicture("doll8/quiver", {{-0.12f, -0.24f}, {0.12f, 0.3f}}, [leather, dark](const Painter& p) {
        // The arrows come before the quiver, so its body hides the lower ends of the shafts.
        for (float x : {-0.03f, 0.0f, 0.03f}) {
            // Multiplying x by 1.6 at the top spreads the shafts: the outer ones go from 0.03 to
            // 0.048 from the middle.
            p.line({x, 0.1f}, {x * 1.6f, 0.24f}, 0.012f, hex(0xe9dcc0));
            // The feathers end at 0.28, and their outline uses up the rest of the frame at 0.3.
            // The test for the middle arrow can compare exactly because x is taken straight from
            // the list and not computed; that arrow gets the red feathers.
            p.polygon({{x * 1.6f - 0.025f, 0.2f}, {x * 1.6f, 0.28f}, {x * 1.6f + 0.025f, 0.2f}},
                      x == 0 ? hex(0xd62839) : Color::white());
        }
        p.box({-0.06f, -0.21f}, {0.06f, 0.12f}, 0.04f, Paint::linear({-0.06f, 0}, {0.06f, 0}, leather, dark));
        p.line({-0.06f, 0.07f}, {0.06f, 0.07f}, 0.016f, dark);
    });
    d.decorations.push_back({"Chest", "doll8/quiver", {-0.15f, 0.17f}, -20, 1});
    d.partMass = 4.5f;
    d.pushForce = 324;
    return d;
}

// --- 9: the hoplite (shield shower) ----------------------------------------------------------------

DollLook hoplite() {
    DollLook d;
    d.id = 9;
    d.itemName = "Leon";
    d.price = 15000;
    const Color bronze = hex(0xc8922e), lightBronze = hex(0xf0c35a), red = hex(0xb01e27),
                skin = hex(0xd9a070);
    const Color leather = hex(0x7a4a26);
    Costume& k = d.costume;
    // The head itself is bronze, so the base circle serves as the helmet and needs no shape of its
    // own.
    k.head = bronze;
    k.neck = k.upperArm = k.hand = k.thigh = skin;
    k.chest = k.belly = bronze;
    k.hip = leather;
    k.forearm = skin;
    k.shin = bronze;
    k.foot = skin;
    k.face = [](const Painter& p) {
        // A T-shaped slit in the helmet's cheek guards.
        p.line({0.04f, 0.265f}, {0.19f, 0.265f}, 0.035f, hex(0x1d1b22));
        // The upright of the T starts just above the bar's middle line, so the two strokes join
        // without a notch.
        p.line({0.15f, 0.27f}, {0.15f, 0.12f}, 0.03f, hex(0x1d1b22));
        // The gleam of the eye goes last, since the dark slit would otherwise cover it.
        p.dot({0.09f, 0.265f}, 0.01f, Color::white());
    };
    k.details = [=](const Painter& p, K kind, bool) {
        switch (kind) {
            case K::Head:
                p.c.fillEllipse({-0.01f, 0.33f}, {0.1f, 0.05f}, Color(1, 1, 1, 0.35f));
                // The crest's back corner at -0.32 plus the outline meets the head frame's edge at
                // -0.34, and its top reaches 0.66 of the available 0.7.
                p.polygon({{0.14f, 0.37f},
                           {0.12f, 0.52f},
                           {0.0f, 0.64f},
                           {-0.18f, 0.64f},
                           {-0.32f, 0.5f},
                           {-0.3f, 0.3f},
                           {-0.2f, 0.42f},
                           {0.0f, 0.44f}},
                          red);
                for (float x : {-0.2f, -0.1f, 0.0f})
                    p.line({x, 0.46f}, {x - 0.04f, 0.6f}, 0.012f, hex(0x7a1117));
                // The holder covers the foot of the crest, so it is painted after the crest and
                // its strands.
                p.box({-0.04f, 0.38f}, {0.02f, 0.46f}, 0.01f, lightBronze);
                break;
            case K::Chest:
                p.c.strokePolyline(std::vector<Vec2>{{-0.02f, 0.26f}, {0.04f, 0.2f}, {0.13f, 0.2f}}, 0.016f,
                                   hex(0x8a5f1a));
                p.line({-0.14f, 0.36f}, {0.0f, 0.3f}, 0.03f, leather);
                break;
            case K::Spine:
                for (float y : {0.07f, 0.15f})
                    p.line({0.02f, y}, {0.1f, y}, 0.014f, hex(0x8a5f1a));
                break;
            case K::Hip:
                // Gives five strips, at -0.12, -0.06, 0, 0.06 and 0.12. The limit of 0.14 lies
                // well between the last one and the next step at 0.18, so rounding in the sum
                // cannot add or lose a strip.
                for (float x = -0.12f; x < 0.14f; x += 0.06f) {
                    p.box({x, -0.2f}, {x + 0.045f, 0.04f}, 0.015f, leather);
                    p.dot({x + 0.022f, -0.17f}, 0.012f, lightBronze);
                }
                // The belt covers the upper ends of the strips, which reach up to 0.04, so it has
                // to be painted after them.
                p.flatBox({-0.145f, 0.02f}, {0.145f, 0.09f}, 0.02f, bronze);
                break;
            case K::Forearm:
                // The guard is 0.13 wide against a forearm of about 0.101, so it stands proud of
                // the skin on both sides.
                p.limb({0, -0.1f}, {0, -0.27f}, 0.13f,
                       Paint::linear({-0.06f, 0}, {0.06f, 0}, lightBronze, bronze));
                break;
            case K::Shin:
                p.line({0.03f, -0.05f}, {0.03f, -0.36f}, 0.012f, lightBronze);
                break;
            case K::Foot:
                // Three slanted straps over the bare foot, drawn without ink so that they lie flat
                // on it.
                for (float x : {0.0f, 0.08f, 0.16f})
                    p.line({x, -0.005f}, {x + 0.02f, -0.1f}, 0.02f, leather);
                break;
            default:
                break;
        }
    };
    registerUnitPicture("doll9/cape", {{-0.2f, -0.45f}, {0.2f, 0.45f}}, [red](const Painter& p) {
        // The cape's left corner and its outline take up the frame to -0.2, and its height fits
        // with 0.01 to spare at either end.
        p.polygon({{-0.05f, 0.42f},
                   {0.1f, 0.42f},
                   {0.14f, -0.2f},
                   {0.05f, -0.42f},
                   {-0.08f, -0.35f},
                   {-0.18f, -0.4f},
                   {-0.12f, 0.1f}},
                  Paint::linear({-0.18f, 0}, {0.14f, 0}, hex(0x7a1117), red));
        for (float x : {-0.06f, 0.04f})
            p.line({x, 0.35f}, {x - 0.03f, -0.3f}, 0.014f, hex(0x6a0f14));
    });
    registerUnitPicture(
        "doll9/shield", {{-0.24f, -0.24f}, {0.24f, 0.24f}}, [bronze, lightBronze, red](const Painter& p) {
            // The red disc stays visible as a rim around the smaller bronze one laid over it.
            p.circle({0, 0}, 0.2f, red);
            p.circle({0, 0}, 0.165f, Paint::radial({-0.05f, 0.06f}, 0.22f, lightBronze, bronze));
            // The path is left open, so the emblem is a pointed stroke with two legs and not a
            // closed triangle.
            p.c.strokePolyline(std::vector<Vec2>{{-0.08f, -0.09f}, {0.0f, 0.09f}, {0.08f, -0.09f}}, 0.035f,
                               red);
        });
    d.decorations.push_back({"Chest", "doll9/cape", {-0.13f, -0.06f}, 8, 1});
    d.decorations.push_back({"LeftHand", "doll9/shield", {0.05f, -0.3f}, 0, 3});
    d.partMass = 5.5f;
    // Same mass and push as the astronaut, 5.5 and 396.
    d.pushForce = 396;
    d.partJointBreakForce = 21000;
    return d;
}

}  // namespace

std::span<const DollLook> dollLooks() {
    // The language runs this initialiser once, on the first call, so the pictures are registered a
    // single time. The vector then lives until the program ends, which keeps the returned span
    // valid.
    static const std::vector<DollLook> looks = [] {
        registerSharedDollPictures();
        // The order matters: each doll's position equals its id, from the stickman at 0 to the
        // hoplite at 9. A new doll belongs at the end, with the next id. The builders run from
        // left to right and register their decorations on the way.
        std::vector<DollLook> all = {stickman(), dummy(), astronaut(), wrestler(), cowboy(),
                                     pirate(),   ninja(), strongman(), elf(),      hoplite()};
        // Runs over the finished looks, so the costumes are complete when they are copied into the
        // picture callbacks.
        for (const DollLook& look : all)
            registerPartPictures(look.id, look.costume);
        return all;
    }();
    return looks;
}

}  // namespace ts::game::dolls
