/*
 * Appends the presentation type registration to the caller's setup before the base engine is built
 * from it, keeping the registrations already listed there.
 */
#include "tests/presentation/support/presentation_engine.h"

#include "presentation/types.h"

namespace Velkaro::Testing {

namespace {

ClientSetup WithPresentation(ClientSetup setup) {
    setup.types.push_back(Core::RegisterPresentationTypes);
    return setup;
}

} // namespace

PresentationEngine::PresentationEngine(ClientSetup clientSetup)
    : ScriptedEngine(WithPresentation(std::move(clientSetup))) {}

} // namespace Velkaro::Testing
