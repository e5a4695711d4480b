#pragma once

#include "engine/scene/component.h"
#include "kernel/fwd.h"

namespace Velkaro::Kelm {

/// Plays a sound at each click of the `Button` on its object, if there is one.
class SoundOnClick : public Component {
public:
    static void Describe(Type<SoundOnClick>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void PlaySound();

    std::string _soundName = "ui_click";
    Injected<Core::ISoundService> _soundService;
};

} // namespace Velkaro::Kelm
