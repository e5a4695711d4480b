#pragma once

#include "engine/scene/installer.h"

namespace Velkaro::Core {

/// Opens the screens of customer support.
class IHelpSystem {
public:
    virtual ~IHelpSystem() = default;

    virtual void ShowConversation() = 0;
    virtual void ShowFAQS() = 0;
};

/// The same, as a help desk's adapter offers it.
class IHelpProviderService {
public:
    virtual ~IHelpProviderService() = default;

    virtual void ShowConversation() = 0;
    virtual void ShowFAQS() = 0;
};

class HelpshiftSystem : public IHelpSystem {
public:
    static void Describe(Type<HelpshiftSystem>& type);

    void ShowConversation() override { _provider->ShowConversation(); }
    void ShowFAQS() override { _provider->ShowFAQS(); }

private:
    Injected<IHelpProviderService> _provider;
};

/// For a platform without a help desk: both operations only log that there is none.
class DummyProviderService : public IHelpProviderService {
public:
    void ShowConversation() override;
    void ShowFAQS() override;
};

class HelpshiftInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
