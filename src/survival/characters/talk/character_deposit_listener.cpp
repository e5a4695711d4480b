/*
 * Keeps a character's carrying animation in step with its deposit as products are added and taken,
 * then hands each change on to an internal hook.
 */
#include "survival/characters/talk/character_deposit_listener.h"

#include "engine/reflect/type.h"
#include "survival/characters/framework/character_ports.h"

namespace Velkaro::Drovane {

void CharacterDepositEventsListener::Describe(Type<CharacterDepositEventsListener>&) {}

void CharacterDepositEventsListener::OnAdd(IDepositController& depositController, const std::string&, int amount) {
    // A positive amount alone proves something is carried, so the deposit is not asked.
    if (amount > 0 && _characterController)
        if (ICharacterAnimations* animations = _characterController->Animations())
            animations->SetIsCarrying(true);
    OnAddInternal(depositController, amount);
}

void CharacterDepositEventsListener::OnSubstract(IDepositController& depositController, const std::string&,
                                                 int amount) {
    if (_characterController)
        if (ICharacterAnimations* animations = _characterController->Animations()) {
            const ICharacterDepositAdapter* deposit = _characterController->Deposit();
            // Taking some may leave others, so the deposit decides; without one, carrying ends.
            animations->SetIsCarrying(deposit && deposit->HasAnyProduct());
        }
    OnSubstractInternal(depositController, amount);
}

} // namespace Velkaro::Drovane
