// tumblestick_vehicle_breaks: plays demo runs, as `tumblestick --demo --headless --seed S
// --level L --vehicle V` plays them, and prints every vehicle-part tear of each run, so the
// spread of tear forces and their points can be measured (scripts/vehicle_breaks.py
// gathers the table of docs/VEHICLES.md from it).
//
//   tumblestick_vehicle_breaks --vehicles 0,5,7 --levels 0-40 --seeds 1-5
//
// Each run prints the demo's own tally line (JSON) and, after it, one line per tear:
//   break <vehicle> <level> <seed> <frame> <part> <physics force> <reported force> <mass> <points>
// The physics force is the reaction the engine broke the joint at; the reported force is
// what the part hands to the score (in the vehicle force unit); the points are what the
// run's score actually gained (nothing once the run is over).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/app_info.h"
#include "engine/store/storage.h"
#include "game/content/catalogue.h"
#include "game/game.h"
#include "game/props/vehicle.h"
#include "game/run/demo_run.h"
#include "game/run/game_controller.h"

namespace {

using namespace ts;
using namespace ts::game;

struct Tear {
    std::uint64_t frame;
    std::string part;
    float physicsForce, reportedForce, mass;
    std::int64_t points;
};

// Sits beside a VehiclePart and hears the same tear after it (components on an object
// are told in the order they were added), so the score has already moved.
class TearLog : public Component {
public:
    std::vector<Tear>* tears = nullptr;
    std::int64_t* lastScore = nullptr;

    void onJointBreak(float physicsForce) override {
        GameController* gc = GameController::instance();
        const std::int64_t score = gc ? gc->score.vehicleScore : 0;
        const Rigidbody* body = getComponent<Rigidbody>();
        tears->push_back({world().time().frameCount(), gameObject().name(), physicsForce,
                          VehiclePart::toGame(physicsForce), body ? body->mass() : 0, score - *lastScore});
        *lastScore = score;
    }
};

// "3", "0-40" or "1,4,9-12".
std::vector<int> parseList(const std::string& text) {
    std::vector<int> out;
    size_t at = 0;
    while (at < text.size()) {
        size_t comma = text.find(',', at);
        if (comma == std::string::npos)
            comma = text.size();
        const std::string item = text.substr(at, comma - at);
        const size_t dash = item.find('-', 1);
        const int from = std::stoi(item.substr(0, dash));
        const int to = dash == std::string::npos ? from : std::stoi(item.substr(dash + 1));
        for (int i = from; i <= to; ++i)
            out.push_back(i);
        at = comma + 1;
    }
    return out;
}

void playRun(int vehicle, int level, int seed) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("tumblestick-vehicle-breaks-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::vector<Tear> tears;
    std::int64_t lastScore = 0;
    {
        World world(static_cast<std::uint64_t>(seed));
        world.system<Storage>().open(DataFolder(dir));
        AppInfo& app = world.system<AppInfo>();
        app.headless = true;
        world.system<Input>().setScreenSize({1280, 720});
        registerAll();
        ensureAppObjects(world);
        DemoSettings settings;
        settings.level = level;
        settings.vehicle = vehicle;
        startDemo(world, settings);
        const Vehicle* heard = nullptr;
        for (int frame = 0; frame < 60 * 120 && !app.quitRequested; ++frame) {
            const GameController* gc = GameController::instance();
            const Vehicle* v = gc ? gc->currentVehicle.get() : nullptr;
            if (v && v != heard) {
                heard = v;
                for (const Ref<VehiclePart>& part : v->parts) {
                    auto* log = part->gameObject().addComponent<TearLog>();
                    log->tears = &tears;
                    log->lastScore = &lastScore;
                }
            }
            world.frame(1.0 / 60.0);
        }
        std::fflush(stdout);
    }
    std::filesystem::remove_all(dir);
    for (const Tear& t : tears) {
        std::printf("break %d %d %d %llu %s %.9g %.9g %.9g %lld\n", vehicle, level, seed,
                    static_cast<unsigned long long>(t.frame), t.part.c_str(), t.physicsForce, t.reportedForce,
                    t.mass, static_cast<long long>(t.points));
    }
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    std::string vehicles = "0-17", levels = "0-40", seeds = "1-3";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--vehicles") {
            vehicles = argv[i + 1];
        } else if (flag == "--levels") {
            levels = argv[i + 1];
        } else if (flag == "--seeds") {
            seeds = argv[i + 1];
        } else {
            std::fprintf(stderr, "usage: %s [--vehicles LIST] [--levels LIST] [--seeds LIST]\n", argv[0]);
            return 2;
        }
    }
    for (int v : parseList(vehicles)) {
        for (int l : parseList(levels)) {
            for (int s : parseList(seeds))
                playRun(v, l, s);
        }
    }
    return 0;
}
