#pragma once

#include "engine/scene/component.h"
#include "survival/economy/deposits/deposits_ports.h"

namespace Velkaro::Drovane {

class ICharacterController;

/// Switches the carrying animation of the character it is bound to as products come to and leave a deposit. Until a
/// character is bound it only runs its hooks.
class CharacterDepositEventsListener : public Component, public IDepositEventsEmitter {
public:
    static void Describe(Type<CharacterDepositEventsListener>& type);

    /// Carrying on while the character's deposit still holds something.
    void OnSubstract(IDepositController& depositController, const std::string& product, int amount) override;
    /// Carrying when something came.
    void OnAdd(IDepositController& depositController, const std::string& product, int amount) override;
    void SetCharacter(ICharacterController* characterController) { _characterController = characterController; }

protected:
    /// For listeners that do more; nothing here.
    virtual void OnAddInternal(IDepositController& /*depositController*/, int /*amount*/) {}
    virtual void OnSubstractInternal(IDepositController& /*depositController*/, int /*amount*/) {}

private:
    ICharacterController* _characterController = nullptr;
};

} // namespace Velkaro::Drovane
