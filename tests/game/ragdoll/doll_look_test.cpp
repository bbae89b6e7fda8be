// The dolls as the player sees them: every doll draws, and no two look alike.
// With TS_DOLL_SHEET=FILE.png set, the sheet is also written out for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/store/png.h"
#include "tests/game/ragdoll/ragdoll_scene.h"

namespace ts::game {
namespace {

using test::RagdollScene;

constexpr int kCell = 240;  // pixels across one doll's cell, 2 units

struct Sheet {
    Image image;
    int dolls = 0;
};

// Every doll in a pose, side by side, 2 units apart.
Sheet dollSheet(const std::string& prefix, int pose, float tumble, float lookAt = 1.05f) {
    RagdollScene scene(3);
    const int n = dollCount();
    for (int id = 0; id < n; ++id) {
        Doll* d = scene.doll(id, {2.0f * static_cast<float>(id), 0, 0}, prefix, 0);
        d->loadPose(prefix, pose);
        if (tumble != 0)
            d->transform().setEulerAngles({0, 0, tumble});
    }
    GameObject* cam = scene.world.createObject("camera");
    cam->transform().setPosition({static_cast<float>(n - 1), lookAt, -10});
    Camera* camera = cam->addComponent<Camera>();
    camera->orthographicSize = 1.25f;
    camera->backgroundColor = Color::hex(0xbfe3f2);
    scene.frames(1);
    return {scene.world.system<Renderer>().capture(kCell * n, static_cast<int>(kCell * 1.25f)), n};
}

// Writes the sheet in two halves (easier to look at).
void maybeWrite(const Image& image, const std::string& suffix) {
    const char* path = std::getenv("TS_DOLL_SHEET");
    if (!path)
        return;
    for (int half = 0; half < 2; ++half) {
        Image part;
        part.width = image.width / 2;
        part.height = image.height;
        for (int y = 0; y < image.height; ++y) {
            const auto* row = &image.rgba[static_cast<size_t>((y * image.width + half * part.width) * 4)];
            part.rgba.insert(part.rgba.end(), row, row + part.width * 4);
        }
        const auto png = encodePng(part);
        std::ofstream(std::string(path) + suffix + std::to_string(half) + ".png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
}

// The mean colour of a doll's cell, ignoring the sky.
struct CellStats {
    double r = 0, g = 0, b = 0;
    int inked = 0;
};
CellStats stats(const Image& img, int cell) {
    CellStats s;
    const uint8_t* sky = img.rgba.data();
    for (int y = 0; y < img.height; ++y) {
        for (int x = cell * kCell; x < (cell + 1) * kCell; ++x) {
            const uint8_t* p = &img.rgba[static_cast<size_t>((y * img.width + x) * 4)];
            if (std::abs(p[0] - sky[0]) + std::abs(p[1] - sky[1]) + std::abs(p[2] - sky[2]) < 30)
                continue;
            ++s.inked;
            s.r += p[0];
            s.g += p[1];
            s.b += p[2];
        }
    }
    if (s.inked) {
        s.r /= s.inked;
        s.g /= s.inked;
        s.b /= s.inked;
    }
    return s;
}

TEST(DollLooks, EveryDollDrawsAndNoTwoLookAlike) {
    const Sheet sheet = dollSheet("NoVehicle", 0, 0);
    maybeWrite(sheet.image, "stand");
    maybeWrite(dollSheet("SportBike", 0, 0, 0.4f).image, "bike");
    maybeWrite(dollSheet("Car", 1, 0, 0.4f).image, "car");
    maybeWrite(dollSheet("NoVehicle", 1, -40).image, "tilt");
    std::vector<CellStats> cells;
    for (int i = 0; i < sheet.dolls; ++i) {
        cells.push_back(stats(sheet.image, i));
        // A standing doll fills a fair share of its cell.
        EXPECT_GT(cells.back().inked, kCell * kCell / 30) << "doll " << i;
    }
    for (int i = 0; i < sheet.dolls; ++i) {
        for (int j = i + 1; j < sheet.dolls; ++j) {
            const double d = std::abs(cells[i].r - cells[j].r) + std::abs(cells[i].g - cells[j].g) +
                             std::abs(cells[i].b - cells[j].b) +
                             std::abs(cells[i].inked - cells[j].inked) * 300.0 / (kCell * kCell);
            EXPECT_GT(d, 12) << "dolls " << i << " and " << j << " look alike";
        }
    }
}

}  // namespace
}  // namespace ts::game
