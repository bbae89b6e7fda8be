// The Renderer drawing frames through cameras: what shows where, what covers
// what, what is left out, and the offscreen raster under it.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/software_raster.h"
#include "tests/engine/render/render_scene.h"

namespace ts {
namespace {

using test::kBackground;
using test::near;
using test::pixel;
using test::RenderScene;
using test::Rgba;

constexpr Rgba kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// The square picture is one unit across, so scale (2, 1) at centre (2, 1) covers x 1 to 3 and y
// 0.5 to 1.5, which is pixels 178 to 214 by 63 to 81. The probes sit just either side of those
// edges: x 1.1 lands in column 179, x 0.8 in column 174.
TEST(RenderFrame, SpriteShowsWhereItIsAndTheBackgroundElsewhere) {
    RenderScene scene;
    SpriteRenderer* s = scene.sprite({2, 1, 0}, Color(1, 0, 0));
    s->transform().setLocalScale({2, 1, 1});  // 2 × 1 units
    const Image frame = scene.frame();
    ASSERT_EQ(frame.width, RenderScene::kWidth);
    EXPECT_TRUE(near(scene.at(frame, 2, 1), kRed));
    EXPECT_TRUE(near(scene.at(frame, 1.1f, 1.4f), kRed));      // inside its corner
    EXPECT_TRUE(near(scene.at(frame, 0.8f, 1), kBackground));  // left of it
    EXPECT_TRUE(near(scene.at(frame, 2, 1.7f), kBackground));  // above it
    EXPECT_TRUE(near(scene.at(frame, -5, -3), kBackground));
    // Bounds are in world units with scale and position applied, and compared exactly: (2, 1)
    // minus and plus half of 2 × 1.
    EXPECT_EQ(s->bounds().min, Vec2(1, 0.5f));
    EXPECT_EQ(s->bounds().max, Vec2(3, 1.5f));

    // Turned a quarter turn it stands 1 wide and 2 tall.
    s->transform().setLocalEulerAngles({0, 0, 90});
    // The turned sprite covers x 1.5 to 2.5 and y 0 to 2. Both probes change their answer with the
    // turn: (2, 1.8) was above the flat sprite and (2.8, 1) was inside it, so a rotation that is
    // ignored fails twice.
    const Image turned = scene.frame();
    EXPECT_TRUE(near(scene.at(turned, 2, 1.8f), kRed));
    EXPECT_TRUE(near(scene.at(turned, 2.8f, 1), kBackground));
}

// Sorting order is compared first, then distance from the camera, then creation. The camera stands
// at z -10, so a smaller z is nearer: in "order over depth" red at z -5 is the nearer one, yet
// blue wins with order 1 against 0.
TEST(RenderFrame, SortingOrderThenDepthThenCreationDecideWhatCovers) {
    struct Case {
        const char* name;
        int redOrder;
        float redZ;
        int blueOrder;
        float blueZ;
        Rgba top;
    };
    // Red is created before blue; both cover the origin.
    const Case cases[] = {
        {"all equal: the later one", 0, 0, 0, 0, kBlue},
        {"higher sorting order", 1, 0, 0, 0, kRed},
        {"nearer, same order", 0, -1, 0, 0, kRed},
        {"order over depth", 0, -5, 1, 5, kBlue},
        {"farther loses", 0, 0, 0, 2, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so that no sprites of earlier cases are left to cover the
        // probe.
        RenderScene scene;
        // Creation order matters here: red has to come first, or the "all equal" case would expect
        // the wrong colour.
        SpriteRenderer* red = scene.sprite({0, 0, c.redZ}, Color(1, 0, 0));
        SpriteRenderer* blue = scene.sprite({0.3f, 0, c.blueZ}, Color(0, 0, 1));
        red->sortingOrder = c.redOrder;
        blue->sortingOrder = c.blueOrder;
        // Red spans x -0.5 to 0.5 and blue -0.2 to 0.8, so x 0.1 lies in both and shows whichever
        // was drawn last.
        EXPECT_TRUE(near(scene.at(scene.frame(), 0.1f, 0), c.top));
    }
}

TEST(RenderFrame, HiddenUnlessLiveAndInTheCullingMask) {
    RenderScene scene;
    SpriteRenderer* s = scene.sprite({0, 0, 0}, Color(1, 0, 0));
    // Draws a new frame on each call, so a change made just before it has to take effect within
    // that one frame. Any colour other than red counts as hidden.
    auto shows = [&] { return near(scene.at(scene.frame(), 0, 0), kRed); };
    EXPECT_TRUE(shows());
    s->gameObject().setActive(false);
    EXPECT_FALSE(shows());
    s->gameObject().setActive(true);
    s->setEnabled(false);
    EXPECT_FALSE(shows());
    s->setEnabled(true);
    s->gameObject().setLayer(5);
    // The mask is a set of layer bits; this one keeps the other layers and drops layer 5, where
    // the sprite has just been moved. Putting the full mask back shows it again, so the layer
    // alone was not what hid it.
    scene.camera->cullingMask = ~Layers::bit(5);
    EXPECT_FALSE(shows());
    scene.camera->cullingMask = kAllLayers;
    EXPECT_TRUE(shows());
    // The sprite pointer must not be used past this call; the checks below go through the scene
    // alone.
    scene.world.destroy(&s->gameObject());
    EXPECT_FALSE(shows());  // from the frame it is destroyed in
    EXPECT_FALSE(shows());
}

// Two cameras look at the same world. The red sprite spans x -0.5 to 0.5 and the blue one 0 to 1,
// so x -0.3 is red alone and x 0.2 is where they overlap.
TEST(RenderFrame, CamerasDrawInDepthOrderEachWithItsOwnLayers) {
    RenderScene scene;
    SpriteRenderer* world = scene.sprite({0, 0, 0}, Color(1, 0, 0));
    SpriteRenderer* overlay = scene.sprite({0.5f, 0, 0}, Color(0, 0, 1));
    overlay->gameObject().setLayer(5);
    // Within one camera, order -100 would put blue under red. Blue still ends on top because its
    // camera has the greater depth and draws later.
    overlay->sortingOrder = -100;  // sorting does not reach across cameras
    scene.camera->cullingMask = Layers::bit(0);
    GameObject* go = scene.world.createObject("overlay camera");
    auto* top = go->addComponent<Camera>();
    top->depth = 1;
    // Without this the second camera would clear the output before drawing, and the red sprite and
    // the background of the first camera would be gone.
    top->clearFlags = Camera::ClearFlags::Nothing;
    top->cullingMask = Layers::bit(5);
    top->orthographicSize = 5;
    (void)world;

    const Image frame = scene.frame();
    EXPECT_TRUE(near(scene.at(frame, -0.3f, 0), kRed));
    EXPECT_TRUE(near(scene.at(frame, 0.2f, 0), kBlue));  // the later camera covers
    EXPECT_TRUE(near(scene.at(frame, 3, 3), kBackground));
}

TEST(RenderFrame, LineRunsThroughItsPointsInWorldOrLocalSpace) {
    RenderScene scene;
    GameObject* go = scene.world.createObject("line");
    auto* line = go->addComponent<LineRenderer>();
    line->positions = {{-3, 0, 0}, {3, 0, 0}, {3, 3, 0}};
    // A width of 0.4 reaches 0.2 to each side of the path, so the probe at (0, 0.5) is clear of
    // the first segment.
    line->startWidth = line->endWidth = 0.4f;
    line->startColor = line->endColor = Color(1, 0, 0);
    Image frame = scene.frame();
    EXPECT_TRUE(near(scene.at(frame, -2, 0), kRed));
    EXPECT_TRUE(near(scene.at(frame, 3, 2), kRed));
    EXPECT_TRUE(near(scene.at(frame, 0, 0.5f), kBackground));
    EXPECT_TRUE(near(scene.at(frame, 0, 1.5f), kBackground));  // on the closing side, not a loop yet

    // Closing the loop adds a segment from (3, 3) back to (-3, 0). Its midpoint is (0, 1.5), the
    // very point that showed background a frame earlier.
    line->loop = true;
    frame = scene.frame();
    EXPECT_TRUE(near(scene.at(frame, 0, 1.5f), kRed));

    line->useWorldSpace = false;
    // In local space the points follow the object, so the first segment moves from y 0 to y -2.
    // The two probes at x -2 check that it arrived there and that it left its old place.
    go->transform().setPosition({0, -2, 0});
    frame = scene.frame();
    EXPECT_TRUE(near(scene.at(frame, -2, -2), kRed));
    EXPECT_TRUE(near(scene.at(frame, -2, 0), kBackground));
}

TEST(Renderer, HeadlessFramesDrawNothingButCaptureDoes) {
    RenderScene scene;
    scene.renderer.setDevice(nullptr);
    scene.sprite({0, 0, 0}, Color(1, 0, 0));
    scene.world.frame(1.0 / 60);  // no device: nothing to draw into, and no crash
    // A capture brings its own size and needs no device set. At 160 × 90 the camera's 10 units of
    // height give 9 pixels a unit, so the square is 9 pixels wide around the centre (80, 45).
    const Image shot = scene.renderer.capture(160, 90);
    ASSERT_EQ(shot.width, 160);
    ASSERT_EQ(shot.height, 90);
    EXPECT_TRUE(near(pixel(shot, 80, 45), kRed));
    EXPECT_TRUE(near(pixel(shot, 5, 5), kBackground));
}

TEST(Renderer, OverlaysDrawAfterTheCamerasInTheirOrder) {
    RenderScene scene;
    scene.sprite({0, 0, 0}, Color(1, 0, 0));
    std::vector<int> drawn;
    // Registered first but with the higher order, so the expected {1, 2} can't come from
    // registration order. The returned id is what removeOverlay takes.
    const int late = scene.renderer.addOverlay(2, [&](RenderDevice& d) {
        drawn.push_back(2);
        // Both overlays fill pixels 150 to 170 by 80 to 100, which covers the red sprite in the
        // middle. The centre pixel therefore tells which of the three was drawn last.
        d.fillRect(150, 80, 20, 20, Color(0, 0, 1));
    });
    scene.renderer.addOverlay(1, [&](RenderDevice& d) {
        drawn.push_back(1);
        d.fillRect(150, 80, 20, 20, Color(0, 1, 0));
    });
    Image frame = scene.frame();
    EXPECT_EQ(drawn, (std::vector<int>{1, 2}));
    EXPECT_TRUE(near(pixel(frame, 160, 90), kBlue));

    scene.renderer.removeOverlay(late);
    frame = scene.frame();
    EXPECT_TRUE(near(pixel(frame, 160, 90), {0, 255, 0, 255}));
}

TEST(Camera, RenderToImageKeepsATransparentBackground) {
    RenderScene scene;
    scene.sprite({0, 0, 0}, Color(1, 0, 0, 0.5f));
    scene.camera->backgroundColor = Color::clear();
    const Image icon = scene.camera->renderToImage(64, 64);
    ASSERT_EQ(icon.width, 64);
    EXPECT_EQ(pixel(icon, 2, 2).a, 0);
    // Colour is kept apart from alpha: half transparent red reads back as 255 with alpha 128. If
    // the image held colour multiplied by alpha, red would be about 128.
    EXPECT_TRUE(near(pixel(icon, 32, 32), {255, 0, 0, 128}));
}

TEST(RenderDevice, DrawsIntoAWindowOnAMachineWithoutAGpu) {
    // SDL's dummy video driver: windows with a plain surface, and no accelerated renderer.
    const char* before = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // Copied because SDL may free the string behind the pointer when the hint is set again below.
    const std::string saved = before ? before : "";
    // SDL picks its video driver when the subsystem starts, so the hint has to be set before
    // SDL_InitSubSystem.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 64, 32, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        // The device lives in its own block so that it is destroyed before the window it draws
        // into.
        auto device = RenderDevice::createForWindow(window);
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->width(), 64);
        EXPECT_EQ(device->height(), 32);
        device->beginFrame(Color(0, 0, 1));
        device->fillRect(0, 0, 32, 32, Color(1, 0, 0));
        device->endFrame();
        const Image frame = device->readPixels();
        EXPECT_TRUE(near(pixel(frame, 10, 10), kRed));
        EXPECT_TRUE(near(pixel(frame, 50, 10), kBlue));
        // The frame reached the window.
        SDL_Surface* shown = SDL_GetWindowSurface(window);
        ASSERT_NE(shown, nullptr);
        // The cast to Uint32 below holds only for 4-byte pixels. The pitch is in bytes, so a
        // quarter of it is the length of a row in pixels: with a pitch of 256, pixel (10, 10) is
        // at index 650.
        ASSERT_EQ(shown->format->BytesPerPixel, 4);
        Uint8 r = 0, g = 0, b = 0;
        SDL_GetRGB(static_cast<const Uint32*>(shown->pixels)[10 * shown->pitch / 4 + 10], shown->format, &r,
                   &g, &b);
        EXPECT_EQ(r, 255);
        EXPECT_EQ(b, 0);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (saved.empty()) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, saved.c_str());
    }
}

// --- the raster under the offscreen device ---------------------------------------------

struct Target {
    // Member order matters: the size is initialised first because the pixel vector is sized from
    // it, and the raster is then handed a raw pointer into that vector, which must not be resized
    // afterwards.
    int size;
    std::vector<std::uint32_t> pixels;
    SoftwareRaster raster;
    explicit Target(int size_ = 96) : size(size_), pixels(static_cast<size_t>(size * size), 0xff000000u) {
        raster.setTarget(pixels.data(), size, size, size);
    }
};

// White at half alpha over opaque black gives 128. A pixel blended twice would come out near 191
// and one left out would stay 0, so a seam shows either way.
TEST(SoftwareRaster, ShapesThatShareAnEdgeBlendOnceAcrossIt) {
    // Translucent white: a pixel drawn twice, or missed, shows as a different grey.
    const Color half = Color::white().withAlpha(0.5f);
    struct Case {
        const char* name;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    auto v = [&](float x, float y) { return Vertex{{x, y}, half, {}}; };
    // The inner edges are the quad's diagonal, the fan's four spokes, and the side between two
    // quads. That side lies at x 47.5, exactly through the centres of pixel column 47, where both
    // neighbours could claim a pixel or neither.
    const Case cases[] = {
        {"quad as two triangles",
         {v(10.3f, 10.7f), v(80.6f, 12.2f), v(77.1f, 83.9f), v(12.4f, 81.5f)},
         {0, 1, 2, 0, 2, 3}},
        {"fan around a centre",
         {v(48.2f, 47.6f), v(10, 10), v(86, 10), v(86, 86), v(10, 86)},
         {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1}},
        {"two quads side by side",
         {v(10, 10), v(47.5f, 10), v(47.5f, 86), v(10, 86), v(85, 10), v(85, 86)},
         {0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Target t;
        t.raster.drawTriangles(nullptr, c.vertices, c.indices);
        // Pixels are read only after the flush, here and in the band test below.
        t.raster.flush();
        const std::uint32_t middle = t.pixels[48 * 96 + 48];
        EXPECT_EQ(middle >> 24, 255u);
        EXPECT_NEAR(static_cast<int>(middle & 255), 128, 1);
        // Pixels 20 to 75 lie inside the outer outline of each case, so only the shared edges can
        // make a difference.
        for (int y = 20; y < 76; ++y) {
            for (int x = 20; x < 76; ++x)
                ASSERT_EQ(t.pixels[static_cast<size_t>(y * 96 + x)], middle) << x << "," << y;
        }
    }
}

TEST(SoftwareRaster, PixelsDoNotDependOnHowManyBandsDrawThem) {
    // Textured, tinted, turned and clipped shapes, drawn on one thread and in bands.
    Image image;
    image.width = 5;
    image.height = 3;
    // A fixed seed, and geometry built once outside the lambda, give both runs the same input.
    Random random(3);
    for (int i = 0; i < 15 * 4; ++i)
        image.rgba.push_back(static_cast<uint8_t>(random.range(0, 256)));
    const RasterTexture texture = RasterTexture::fromImage(image);
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < 300; ++i) {
        // Centres reach 20 pixels past the 512-pixel target and corners up to 60 more, so shapes
        // also cross its borders.
        const Vec2 centre{random.range(-20.0f, 532.0f), random.range(-20.0f, 532.0f)};
        for (int k = 0; k < 3; ++k) {
            indices.push_back(static_cast<int>(vertices.size()));
            vertices.push_back({centre + Vec2{random.range(-60.0f, 60.0f), random.range(-60.0f, 60.0f)},
                                Color(random.value(), random.value(), random.value(), random.value()),
                                {random.value(), random.value()}});
        }
    }
    const RectI clip{5, 70, 400, 333};
    auto draw = [&](int bands) {
        Target t(512);
        t.raster.setMaxBands(bands);
        t.raster.fill(0xff204060u);
        // 300 triangles make 900 indices, split into 150 triangles textured and unclipped, then
        // 150 plain and clipped. Indices simply count up, so the first half needs only the first
        // 450 vertices, while the second half points past them and gets the whole list.
        t.raster.drawTriangles(&texture, std::span(vertices).first(450), std::span(indices).first(450));
        t.raster.setClip(&clip);
        t.raster.drawTriangles(nullptr, vertices, std::span(indices).subspan(450));
        t.raster.flush();
        return t.pixels;
    };
    // Exact equality, with no tolerance: a rounding difference at a band border would fail.
    EXPECT_EQ(draw(1), draw(8));
}

}  // namespace
}  // namespace ts
