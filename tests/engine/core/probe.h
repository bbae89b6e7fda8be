#pragma once
// Test helpers for the core: a component that writes every handler it receives
// into a shared journal, so a test can read back the order things happened in.
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace ts::test {

inline constexpr double kFrame = 1.0 / 60.0;

// Declare it before the World: the world's teardown still writes onDisable and onDestroy.
using Journal = std::vector<std::string>;

class Probe : public Component {
public:
    explicit Probe(Journal& journal, std::string who = "") : journal_(journal), who_(std::move(who)) {}

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void onGUI() override { note("onGUI"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

    void note(const std::string& what) { journal_.push_back(who_.empty() ? what : who_ + ":" + what); }

private:
    Journal& journal_;
    std::string who_;
};

// Counts destructions; put one in a routine's frame to see when its locals go.
struct DestructionCounter {
    int* count;
    explicit DestructionCounter(int* c) : count(c) {}
    DestructionCounter(const DestructionCounter&) = delete;
    DestructionCounter& operator=(const DestructionCounter&) = delete;
    ~DestructionCounter() { ++*count; }
};

}  // namespace ts::test
