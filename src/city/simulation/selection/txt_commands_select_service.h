#pragma once

#include "city/simulation/selection/select_system.h"
#include "presentation/scripts/txt_command_ports.h"

namespace Velkaro::Kelm {

/// Lets a script filter the taps on the map as well as those on the interface.
class TxtCommandsSelectService : public Core::ITxtCommandsSelectService {
public:
    static void Describe(Type<TxtCommandsSelectService>& type);

    void Lock(const std::string& name) override { _selectSystem->Lock(name); }
    void UnLock() override { _selectSystem->Unlock(); }

private:
    Injected<SelectSystem> _selectSystem;
};

} // namespace Velkaro::Kelm
