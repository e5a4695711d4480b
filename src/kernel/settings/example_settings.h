#pragma once

#include "kernel/settings/project_wide_settings.h"

namespace Velkaro::Core {

/// Shows how a settings class is declared.
class ExampleSettings : public ProjectWideSettings<ExampleSettings> {
public:
    static void Describe(Type<ExampleSettings>& type);

    const std::string& Text() const { return _text; }
    void SetupFirstTime() override { _text.clear(); }

private:
    std::string _text;
};

} // namespace Velkaro::Core
