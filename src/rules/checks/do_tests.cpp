/*
 * Runs the cases one after another and turns each failure into a line of the report. Run converts
 * exceptions into text, so a failed case does not stop those after it; DoTests gathers the lines
 * and prints them before the summary.
 */
#include "rules/checks/do_tests.h"

#include <fmt/format.h>
#include <ostream>

namespace Velkaro::Core::RuleChecks {
namespace {

/// What went wrong, if anything.
std::optional<std::string> Run(const Suite& suite, const Suite::Case& ruleCase, const std::filesystem::path& folder) {
    try {
        // Each case gets a fresh state and its own setup, so nothing carries over between cases.
        UnitTests state(folder);
        suite.setup(state);
        ruleCase.run(state);
        return std::nullopt;
    } catch (const FailedComparison& failure) {
        return fmt::format("FAILED {}.{}: {}", suite.name, ruleCase.name, failure.details);
    } catch (const std::exception& error) {
        return fmt::format("ERROR {}.{}: {}", suite.name, ruleCase.name, error.what());
    }
}

} // namespace

bool DoTests(const std::vector<Suite>& suites, const std::filesystem::path& folder, std::ostream& report) {
    std::size_t ran = 0;
    std::vector<std::string> failures;
    for (const Suite& suite : suites) {
        ran += suite.cases.size();
        for (const Suite::Case& ruleCase : suite.cases)
            if (std::optional<std::string> failure = Run(suite, ruleCase, folder))
                failures.push_back(std::move(*failure));
    }

    for (const std::string& failure : failures)
        report << failure << '\n';
    // With 40 cases and 3 failures this reads "FAILED: 40 cases ran", then "37 passed, 3 failed".
    report << fmt::format("{}: {} cases ran\n{} passed, {} failed\n", failures.empty() ? "OK" : "FAILED", ran,
                          ran - failures.size(), failures.size());
    return failures.empty();
}

} // namespace Velkaro::Core::RuleChecks
