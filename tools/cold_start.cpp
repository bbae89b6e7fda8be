// tumblestick_coldstart: how long a cold start takes to show the main menu, and how much memory
// the game holds by then. Each sample is a new process on a new, empty data folder, started the
// way `tumblestick --headless` starts (the saved data, the catalogue and its language packs,
// then the menu scene), with an offscreen 1280×720 device in place of the window, so that the
// menu's first frame is really drawn: its pictures rasterised, its texts set.
//
//   tumblestick_coldstart [--runs N]
//
// Prints one line per sample and then the median:
//   run <i>: <ms from exec to the menu's first frame drawn> ms (in main <ms>: data <ms>,
//   catalogue <ms>, scene <ms>, first frame <ms>), peak RSS <MB> MB; level list opened in <ms>,
//   peak RSS then <MB> MB
// The last two are Play tapped at once after that frame: the level list's first opening, up to
// its first frame drawn.
// The time from exec counts the loader and the libraries as well as the game's own start.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/app_info.h"
#include "engine/render/render_system.h"
#include "engine/store/storage.h"
#include "game/content/catalogue.h"
#include "game/game.h"
#include "game/menu/level_panel.h"
#include "game/menu/level_pictures.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;  // CLOCK_MONOTONIC: one clock for every process

double ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

long long nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// One cold start in this process; writes "<drawn ns> <main> <data> <catalogue> <scene> <frame> <rss kB>"
// to `out`.
int child(const fs::path& dataDir, bool settle, FILE* out) {
    const Clock::time_point start = Clock::now();
    ts::World world(1);
    world.system<ts::Storage>().open(ts::DataFolder(dataDir));
    ts::AppInfo& app = world.system<ts::AppInfo>();
    app.headless = true;
    world.system<ts::Input>().setScreenSize({1280, 720});
    world.system<ts::Renderer>().setDevice(ts::RenderDevice::createOffscreen(1280, 720));
    const Clock::time_point data = Clock::now();

    ts::game::registerAll();
    ts::game::ensureAppObjects(world);
    const Clock::time_point catalogue = Clock::now();

    world.loadScene(ts::game::defaultScene(), true);
    const Clock::time_point scene = Clock::now();
    world.frame(1.0 / 60.0);  // updates, then draws the menu into the device
    const Clock::time_point drawn = Clock::now();
    const long long drawnNs = nowNs();
    if (world.sceneName() != "menu") {
        std::fprintf(stderr, "coldstart: the first scene is '%s', not the menu\n", world.sceneName().c_str());
        return 1;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // A frame that came out (nearly) black drew nothing of the menu: no figure for it.
    const ts::Image image = world.system<ts::Renderer>().device()->readPixels();
    size_t lit = 0;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        lit += image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2] > 60;
    if (lit * 2 < image.rgba.size() / 4) {
        std::fprintf(stderr, "coldstart: the menu's first frame is mostly black\n");
        return 1;
    }
    // Settled: the menu stands while its level pictures are taken ahead, one a frame; the
    // slowest of those frames is the hitch the player might see.
    double slowestFrame = 0;
    int settleFrames = 0;
    if (settle) {
        const ts::game::LevelPicturePrefetch* prefetch =
            world.findObjectOfType<ts::game::LevelPicturePrefetch>();
        while (prefetch && !prefetch->done() && settleFrames < 600) {
            const Clock::time_point f = Clock::now();
            world.frame(1.0 / 60.0);
            slowestFrame = std::max(slowestFrame, ms(Clock::now() - f));
            ++settleFrames;
        }
    }
    // Then Play: the level list's first opening builds its rows (and photographs the levels not
    // yet taken).
    const Clock::time_point tap = Clock::now();
    if (ts::game::LevelPanel* levels = world.findObjectOfType<ts::game::LevelPanel>())
        levels->ShowLevels();
    world.frame(1.0 / 60.0);
    const Clock::time_point listed = Clock::now();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    std::fprintf(out, "%lld %.3f %.3f %.3f %.3f %.3f %ld %.3f %ld %d %.3f\n", drawnNs, ms(drawn - start),
                 ms(data - start), ms(catalogue - data), ms(scene - catalogue), ms(drawn - scene),
                 usage.ru_maxrss, ms(listed - tap), after.ru_maxrss, settleFrames, slowestFrame);
    std::fflush(out);
    // Leave at once, as the measure is taken: tearing the world down is not part of a start.
    std::_Exit(0);
}

struct Sample {
    double fromExec = 0, inMain = 0, data = 0, catalogue = 0, scene = 0, frame = 0;
    double rssMb = 0;
    double levelList = 0, levelListRssMb = 0;  // Play tapped: the list's first frame
    int settleFrames = 0;                      // settled: frames until every picture was taken
    double slowestFrame = 0;                   // settled: the slowest of those frames
};

bool sample(const char* self, int index, bool settle, Sample& s) {
    const fs::path dir = fs::temp_directory_path() /
                         ("ts-coldstart-" + std::to_string(::getpid()) + "-" + std::to_string(index));
    fs::remove_all(dir);
    int pipeFd[2];
    if (pipe(pipeFd) != 0)
        return false;
    const long long spawned = nowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeFd[0]);
        dup2(pipeFd[1], 3);
        execl(self, self, settle ? "--child-settled" : "--child", dir.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(pipeFd[1]);
    FILE* in = fdopen(pipeFd[0], "r");
    long long drawnNs = 0;
    long rssKb = 0, listRssKb = 0;
    const int got = std::fscanf(in, "%lld %lf %lf %lf %lf %lf %ld %lf %ld %d %lf", &drawnNs, &s.inMain,
                                &s.data, &s.catalogue, &s.scene, &s.frame, &rssKb, &s.levelList, &listRssKb,
                                &s.settleFrames, &s.slowestFrame);
    std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    fs::remove_all(dir);
    if (got != 11 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    s.fromExec = static_cast<double>(drawnNs - spawned) / 1e6;
    s.rssMb = static_cast<double>(rssKb) / 1024;
    s.levelListRssMb = static_cast<double>(listRssKb) / 1024;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && (std::string(argv[1]) == "--child" || std::string(argv[1]) == "--child-settled")) {
        FILE* out = fdopen(3, "w");
        return out ? child(argv[2], std::string(argv[1]) == "--child-settled", out) : 1;
    }
    int runs = 5;
    if (argc == 3 && std::string(argv[1]) == "--runs")
        runs = std::max(1, std::atoi(argv[2]));
    const std::string self = fs::canonical("/proc/self/exe").string();
    std::vector<Sample> samples;
    for (int i = 0; i < runs; ++i) {
        Sample s;
        if (!sample(self.c_str(), i, false, s)) {
            std::fprintf(stderr, "coldstart: run %d failed\n", i + 1);
            return 1;
        }
        std::printf(
            "run %d: %.1f ms (in main %.1f: data %.1f, catalogue %.1f, scene %.1f, first frame %.1f), "
            "peak RSS %.1f MB; level list opened in %.1f ms, peak RSS then %.1f MB\n",
            i + 1, s.fromExec, s.inMain, s.data, s.catalogue, s.scene, s.frame, s.rssMb, s.levelList,
            s.levelListRssMb);
        Sample settled;
        if (!sample(self.c_str(), i, true, settled)) {
            std::fprintf(stderr, "coldstart: run %d (settled) failed\n", i + 1);
            return 1;
        }
        std::printf(
            "       settled: pictures taken ahead over %d frames, the slowest %.1f ms; level list "
            "opened in %.1f ms, peak RSS then %.1f MB\n",
            settled.settleFrames, settled.slowestFrame, settled.levelList, settled.levelListRssMb);
        samples.push_back(s);
    }
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.fromExec < b.fromExec; });
    const Sample& m = samples[samples.size() / 2];
    std::printf("median: %.1f ms from exec to the menu drawn, peak RSS %.1f MB\n", m.fromExec, m.rssMb);
    return 0;
}
