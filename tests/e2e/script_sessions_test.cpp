// Scripted sessions through the built binary, headless, as CI and acceptance checks run them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Result {
    int code = -1;
    std::string output;
};

// `flags`: more of the command line, such as a language; `workDir`: the folder it runs in, where
// a script's screenshots of relative names land (the test's own when empty).
Result runScript(const fs::path& script, const fs::path& dataDir, const std::string& flags = "",
                 const fs::path& workDir = {}) {
    const fs::path log = dataDir / "run.log";
    fs::create_directories(dataDir);
    const std::string cmd = (workDir.empty() ? "" : "cd " + workDir.string() + " && ") +
                            std::string(TS_BINARY) + " --headless --seed 1 " + flags + " --data-dir " +
                            dataDir.string() + " --script " + script.string() + " >" + log.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    Result r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    r.output.assign(std::istreambuf_iterator<char>(in), {});
    return r;
}

fs::path scratch(const std::string& name) {
    return fs::temp_directory_path() / ("ts-script-" + name + "-" + std::to_string(::getpid()));
}

std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The scratch folder, emptied and made.
fs::path freshScratch(const std::string& name) {
    const fs::path data = scratch(name);
    fs::remove_all(data);
    fs::create_directories(data);
    return data;
}

// Runs `commands` in a fresh folder, then dumps the state and reads it back; null (with a
// failure reported) when the script did not pass.
nlohmann::json runToState(const std::string& name, const std::string& commands) {
    const fs::path data = freshScratch(name);
    const fs::path script = data / (name + ".script"), state = data / "state.json";
    std::ofstream(script) << commands << "dump-state " << state.string() << "\n";
    const Result r = runScript(script, data);
    nlohmann::json json;
    if (r.code != 0) {
        ADD_FAILURE() << r.output;
    } else {
        std::ifstream in(state);
        json = nlohmann::json::parse(in);
    }
    fs::remove_all(data);
    return json;
}

TEST(ScriptSessions, EveryCommittedScriptPasses) {
    const fs::path dir = fs::path(TS_SOURCE_DIR) / "tests/e2e/scripts";
    int ran = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".script")
            continue;
        SCOPED_TRACE(entry.path().filename().string());
        const fs::path data = scratch(entry.path().stem().string());
        fs::remove_all(data);
        const Result r = runScript(entry.path(), data);
        EXPECT_EQ(r.code, 0) << r.output;
        fs::remove_all(data);
        ++ran;
    }
    EXPECT_GT(ran, 0);
}

TEST(ScriptSessions, AFailingExpectExitsOneNamingTheLine) {
    const fs::path data = freshScratch("failing");
    const fs::path script = data / "wrong.script";
    std::ofstream(script)
        << "scene sandbox\nwait 0.2\ntap tapButton\nexpect text tapCount \"5\"\ntap tapButton\n";
    const Result r = runScript(script, data);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.output.find("wrong.script:4: expected text of tapCount \"5\", found \"1\""),
              std::string::npos)
        << r.output;

    std::ofstream(script) << "scene sandbox\ntap noSuchWidget\n";
    const Result unknown = runScript(script, data);
    EXPECT_EQ(unknown.code, 1);
    EXPECT_NE(unknown.output.find("wrong.script:2: no visible widget 'noSuchWidget'"), std::string::npos)
        << unknown.output;

    // A file check: a missing file, and a file without the text asked for.
    std::ofstream(data / "note.txt") << "packId 2";
    std::ofstream(script) << "scene sandbox\nexpect file note.txt \"packId 2\"\nexpect file none.json\n";
    const Result missing = runScript(script, data);
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(
        missing.output.find("wrong.script:3: expected the file none.json in the data folder, found none"),
        std::string::npos)
        << missing.output;
    std::ofstream(script) << "scene sandbox\nexpect file note.txt \"packId 1\"\n";
    const Result without = runScript(script, data);
    EXPECT_EQ(without.code, 1);
    EXPECT_NE(without.output.find("wrong.script:2: expected the file note.txt to hold \"packId 1\""),
              std::string::npos)
        << without.output;
    fs::remove_all(data);
}

TEST(ScriptSessions, APathThatIsNotAScriptFileIsRefusedSayingWhatItIs) {
    const fs::path data = freshScratch("notafile");
    const fs::path empty = data / "empty.script";
    std::ofstream(empty) << "# nothing yet\n";
    struct Case {
        fs::path script;
        std::string says;
    };
    const Case cases[] = {
        {data, data.string() + ": cannot read the script: a folder, not a file"},
        {"/dev/null", "/dev/null: cannot read the script: not a regular file (a pipe, a device or a socket)"},
        {empty, empty.string() + ": the script has no commands"},
        {data / "missing.script", (data / "missing.script").string() + ": cannot read the script: missing"},
    };
    for (const Case& c : cases) {
        const Result r = runScript(c.script, data / "run");
        EXPECT_EQ(r.code, 1) << c.script;
        EXPECT_EQ(r.output, c.says + "\n");
    }
    fs::remove_all(data);
}

// A number the check lets through runs as written, however small.
TEST(ScriptSessions, ATinyNumberRuns) {
    const fs::path data = freshScratch("tiny");
    const fs::path script = data / "tiny.script";
    std::ofstream(script)
        << "set-pref Volume float 1e-40\nscene sandbox\npress 1e-40 5\nmove 3 1e-40\nrelease\n"
        << "wait 1e-40\nexpect pref Volume 0\n";
    const Result r = runScript(script, data);
    EXPECT_EQ(r.code, 0) << r.output;
    fs::remove_all(data);
}

// A stored or typed text that is not UTF-8 reaches every dump with U+FFFD for each bad byte.
TEST(ScriptSessions, DumpsWriteTextThatIsNotUtf8) {
    const fs::path data = freshScratch("utf8");
    const fs::path script = data / "utf8.script";
    const fs::path prefs = data / "prefs.json", ui = data / "ui.json", state = data / "state.json";
    std::ofstream(script) << "set-pref UserDisplayName string \"Ada\xff\"\nscene menu\nwait 0.5\n"
                          << "tap HideGift\ntap ShowEditNamePanel\ntype \"Tom\xfe\"\n"
                          << "dump-prefs " << prefs.string() << "\ndump-ui " << ui.string() << "\ndump-state "
                          << state.string() << "\n";
    const Result r = runScript(script, data);
    ASSERT_EQ(r.code, 0) << r.output;
    for (const fs::path& file : {prefs, ui, state})
        EXPECT_TRUE(nlohmann::json::accept(readText(file))) << file;
    const std::string prefsText = readText(prefs), uiText = readText(ui);
    EXPECT_NE(prefsText.find("\"UserDisplayName\": \"Ada\xEF\xBF\xBD\""), std::string::npos) << prefsText;
    EXPECT_NE(uiText.find("Tom\xEF\xBF\xBD"), std::string::npos);
    fs::remove_all(data);
}

TEST(ScriptSessions, PrefsAndDumpsReachTheFiles) {
    const fs::path data = freshScratch("prefs");
    const fs::path script = data / "prefs.script";
    std::ofstream(script)
        << "set-pref Coin int 250\nset-pref Name string \"Ada Lovelace\"\nset-pref Volume float 0.5\n"
        << "expect pref Coin 250\nexpect pref Volume 0.5\n"
        << "dump-prefs " << (data / "prefs.json").string() << "\n"
        << "dump-ui " << (data / "ui.json").string() << "\n";
    const Result r = runScript(script, data);
    ASSERT_EQ(r.code, 0) << r.output;
    std::ifstream prefs(data / "prefs.json");
    const std::string text((std::istreambuf_iterator<char>(prefs)), {});
    EXPECT_NE(text.find("\"Coin\": 250"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Name\": \"Ada Lovelace\""), std::string::npos) << text;
    EXPECT_TRUE(fs::exists(data / "ui.json"));
    EXPECT_TRUE(fs::exists(data / "prefs.sqlite"));
    fs::remove_all(data);
}

TEST(ScriptSessions, ARunEndsInPostgameWithBucketsAddingUpToTheTotal) {
    const auto json = runToState("run",
                                 "set-pref dev.adMode string nofill\nscene gameplay\nwait 0.5\n"
                                 "hold dismount 0.5\nwait 40\nexpect state POSTGAME\n");
    ASSERT_FALSE(json.is_null());
    EXPECT_EQ(json["state"], "POSTGAME");
    const auto& s = json["score"];
    const long long sum = s["damage"].get<long long>() + s["air"].get<long long>() +
                          s["flip"].get<long long>() + s["bonebreak"].get<long long>() +
                          s["vehicle"].get<long long>() + s["dismember"].get<long long>();
    EXPECT_GT(s["total"].get<long long>(), 0);
    EXPECT_EQ(s["total"].get<long long>(), sum);
    EXPECT_EQ(json["doll"]["id"], 0);
}

// A player buys a vehicle in the run's list, rides it off the cliff, lets go of it and
// sees the tally: the wreck scores.
TEST(ScriptSessions, AVehicleChosenInTheListScoresItsWreck) {
    const auto json =
        runToState("vehicle",
                   "set-pref dev.adMode string nofill\nset-pref Coin int 100000\nscene gameplay\n"
                   "wait 0.5\ntap selectVehicles\nwait 0.3\ntap VEHICLE0/card\nwait 0.3\n"
                   "tap OnYesButton\nwait 0.3\ntap VEHICLE0/card\nwait 0.5\nexpect state PREGAME_READY\n"
                   "hold dismount 0.56\nexpect visible Eject\nwait 2\ntap Eject\nwait 40\n"
                   "expect state POSTGAME\n");
    ASSERT_FALSE(json.is_null());
    EXPECT_EQ(json["vehicle"], 0);
    EXPECT_GT(json["score"]["vehicle"].get<long long>(), 0);
    EXPECT_LT(json["coins"].get<long long>(), 100000 + json["tally"]["coins"].get<long long>())
        << "the price was paid";
}

// The languages of the packs, and `run` played once in each, side by side: the results in that order.
constexpr const char* kLanguages[] = {"en", "de", "es", "it", "ru", "zh"};

template <class Run>
std::vector<Result> inEveryLanguage(Run run) {
    std::vector<std::future<Result>> runs;
    for (const char* lang : kLanguages)
        runs.push_back(std::async(std::launch::async, [lang, &run] { return run(std::string(lang)); }));
    std::vector<Result> results;
    for (auto& r : runs)
        results.push_back(r.get());
    return results;
}

// Every row of the level list reads in full in every language, in a 1280×720 and a 1920×1080
// window: no name, price, hint or advert caption of a row runs past its box.
TEST(ScriptSessions, TheLevelListReadsInFullInEveryLanguage) {
    const std::vector<Result> results = inEveryLanguage([](const std::string& lang) {
        const fs::path data = freshScratch("levelfit-" + lang);
        const fs::path script = data / "fit.script";
        std::ofstream(script) << "scene menu\nwait 0.5\ntap ShowLevels\nwait 0.5\n"
                              << "screenshot " << (data / "small.png").string() << " 1280 720\n"
                              << "screenshot " << (data / "large.png").string() << " 1920 1080\n";
        Result r = runScript(script, data, "--lang " + lang);
        fs::remove_all(data);
        return r;
    });
    for (size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(kLanguages[i]);
        const Result& r = results[i];
        EXPECT_EQ(r.code, 0) << r.output;
        std::istringstream lines(r.output);
        for (std::string line; std::getline(lines, line);) {
            if (line.find("is too long") == std::string::npos)
                continue;
            for (const char* label :
                 {"labelName:", "labelPrice:", "lbWatchVideoFreeTrail:", "priceButtonPrice:"})
                EXPECT_EQ(line.find(label), std::string::npos) << line;
        }
    }
}

// Every screen in every language (the session make screens runs): at each screen the session
// fails when a text runs past its box, and the engine's warning of a text that does not fit even
// at its smallest size must not be logged either.
TEST(ScriptSessions, EveryScreenKeepsItsTextsInTheirBoxesInEveryLanguage) {
    const fs::path script = fs::path(TS_SOURCE_DIR) / "tests/e2e/screens/every_screen.script";
    const std::vector<Result> results = inEveryLanguage([&script](const std::string& lang) {
        const fs::path data = freshScratch("screens-" + lang);
        Result r = runScript(script, data / "data", "--lang " + lang, data);
        fs::remove_all(data);
        return r;
    });
    for (size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(kLanguages[i]);
        EXPECT_EQ(results[i].code, 0) << results[i].output;
        EXPECT_EQ(results[i].output.find("is too long for its"), std::string::npos) << results[i].output;
    }
}

// Two sessions on one data folder: the first start gives the player a name, shown on the menu's
// tag and the rank board; the second start finds it stored and keeps it.
TEST(ScriptSessions, AFirstStartStoresAGeneratedNameAndTheNextStartKeepsIt) {
    const fs::path data = freshScratch("name");
    const fs::path first = data / "first.script", second = data / "second.script",
                   prefs = data / "prefs.json";
    std::ofstream(first) << "scene menu\nwait 0.5\ntap HideGift\ndump-prefs " << prefs.string() << "\n";
    const Result r1 = runScript(first, data);
    ASSERT_EQ(r1.code, 0) << r1.output;
    const std::string name = nlohmann::json::parse(readText(prefs)).value("UserDisplayName", std::string());
    ASSERT_FALSE(name.empty());
    // The second session checks the name as stored, as the tag and on the board (a generated
    // name is plain words, so quoting it is all a script line needs).
    const std::string quoted = nlohmann::json(name).dump();
    std::ofstream(second) << "scene menu\nwait 0.5\ntap HideGift\nexpect pref UserDisplayName " << quoted
                          << "\nexpect text userName " << quoted << "\ntap ShowRank\nexpect text playerName "
                          << quoted << "\n";
    const Result r2 = runScript(second, data);
    EXPECT_EQ(r2.code, 0) << r2.output;
    fs::remove_all(data);
}

// Two sessions on one data folder: the first sets every setting through the settings panel, the
// second finds each one stored and in force: the menu in the language chosen, the panel showing
// what was set, and the run launched by the key the launch was given (and no longer by Space).
TEST(ScriptSessions, EverySettingSetInThePanelIsKeptAndInForceAtTheNextStart) {
    const fs::path data = freshScratch("settings");
    const fs::path first = data / "first.script", second = data / "second.script";
    std::ofstream(first)
        << "set-pref dev.adMode string nofill\n"
           "scene menu\nwait 0.5\ntap CollectReward\nwait 1.2\n"
           "tap ShowSlowAndVolumeButton\nwait 0.4\ntap ShowSettings\nframes 2\n"
           "expect visible settingsPanel\n"
           "tap settingsSfxDown\ntap settingsSfxDown\ntap settingsMusic\n"
           "tap settingsSound\ntap settingsSlow\n"
           // the system's, English, Deutsch, Español, Italiano, then Russian
           "tap settingsLanguage\ntap settingsLanguage\ntap settingsLanguage\n"
           "tap settingsLanguage\ntap settingsLanguage\n"
           "expect text settingsLanguageLabel \"Русский\"\n"
           "expect text settingsPanelTitle \"Настройки\"\n"
           "tap settingsScale125\ntap settingsGore\ntap settingsShake\ntap settingsPatterns\n"
           "tap settingsKeyLaunch\nkey Q\nexpect text settingsKeyLaunchLabel \"Q\"\n"
           "tap HideSettings\nwait 0.5\n"
           // the menu opened again, in Russian
           "expect text lbtap \"Нажмите, чтобы начать\"\n";
    const Result r1 = runScript(first, data);
    ASSERT_EQ(r1.code, 0) << r1.output;

    std::ofstream(second)
        << "set-pref dev.adMode string nofill\n"
           "expect pref settings.sfxVolume 90\nexpect pref settings.musicVolume 50\n"
           "expect pref Sound 0\nexpect pref Slow 0\nexpect pref settings.language ru\n"
           "expect pref settings.uiScale 125\nexpect pref settings.gore 0\n"
           "expect pref settings.cameraShake 0\nexpect pref settings.hazardPattern 1\n"
           "expect pref settings.key.launch Q\n"
           "scene menu\nwait 1.2\nexpect text lbtap \"Нажмите, чтобы начать\"\n"
           "tap ShowSlowAndVolumeButton\nwait 0.4\ntap ShowSettings\nframes 2\n"
           "expect text settingsSfxValue \"90 %\"\nexpect text settingsMusicValue \"50 %\"\n"
           "expect text settingsGoreLabel \"Скрывать\"\n"
           "expect text settingsKeyLaunchLabel \"Q\"\n"
           "scene gameplay\nwait 0.5\nexpect state PREGAME_READY\n"
           "key Space\nexpect state PREGAME_READY\nkey Q\nexpect state SIMULATING\n";
    const Result r2 = runScript(second, data);
    EXPECT_EQ(r2.code, 0) << r2.output;
    fs::remove_all(data);
}

}  // namespace
