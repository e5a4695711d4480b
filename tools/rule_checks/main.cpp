// Replays the rule cases against the fixtures in "velkaro/buildings/test/" below the working directory.

#include "rules/checks/do_tests.h"

#include <cstdlib>
#include <iostream>

int main() {
    using namespace Velkaro::Core::RuleChecks;
    return DoTests({RoomSuite(), BuildingSuite()}, ".", std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
}
