/*
 * Groups rule cases into named suites and gives the case code short ways to write resource
 * amounts. Each case is a plain function pointer, so its lambda cannot capture anything and takes
 * all its state from the `UnitTests` it receives.
 */
#pragma once

#include "rules/checks/unit_tests.h"

namespace Velkaro::Core::RuleChecks {

/// Rule cases that share a set-up, which runs before each of them.
struct Suite {
    using Body = void (*)(UnitTests&);
    struct Case {
        std::string_view name;
        Body run;
    };

    // Keeps the cases in the order of the calls. The name is only a view, so its text must outlive
    // the suite, as a string literal does.
    void Add(std::string_view caseName, Body run) { cases.push_back({caseName, run}); }

    std::string_view name;
    Body setup;
    std::vector<Case> cases{};
};

Suite RoomSuite();
Suite BuildingSuite();

// The building suite, by subject.
void AddConstructionCases(Suite& suite);
void AddInstantCases(Suite& suite);
void AddProductionCases(Suite& suite);
void AddWorkerCases(Suite& suite);

inline constexpr const char* MainBuilding = "MAIN_BUILDING";
inline constexpr const char* Tavern = "TAVERN";

inline ResourceAmount Wood(int amount) {
    return {"wood", amount};
}
inline ResourceAmount Gold(int amount) {
    return {"gold", amount};
}
inline ResourceAmount Gems(int amount) {
    return {"gems", amount};
}
inline ResourceAmount Builders(int amount) {
    return {"builder", amount};
}
inline ResourceAmount Lives(int amount) {
    return {"lives", amount};
}
inline ResourceAmount Nothing() {
    return {NoResource, 0};
}

} // namespace Velkaro::Core::RuleChecks
