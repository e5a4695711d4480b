#pragma once

namespace Velkaro::Drovane {

/// What level objects ask to be paid or done before they act.
class IRequirementsSystem {
public:
    virtual ~IRequirementsSystem() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

} // namespace Velkaro::Drovane
