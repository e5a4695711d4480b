/*
 * Adds a sound to the clicks of the button on the same object, from the component's creation to
 * its destruction. Without a button it does nothing.
 */
#include "city/screens/kit/sound_on_click.h"

#include "engine/reflect/type.h"
#include "engine/ui/button.h"
#include "kernel/audio/sound_service.h"

namespace Velkaro::Kelm {

void SoundOnClick::Describe(Type<SoundOnClick>& type) {
    type.Field<&SoundOnClick::_soundName>("soundName");
    type.Inject<&SoundOnClick::_soundService>();
}

void SoundOnClick::OnCreate() {
    if (auto* button = GetComponent<Button>())
        button->onClick.Add({this, &SoundOnClick::PlaySound});
}

void SoundOnClick::OnDestroy() {
    // The button is looked up again, as no pointer to it is kept; the handler must equal the one
    // added.
    if (auto* button = GetComponent<Button>())
        button->onClick.Remove({this, &SoundOnClick::PlaySound});
}

void SoundOnClick::PlaySound() {
    _soundService->PlaySound(_soundName);
}

} // namespace Velkaro::Kelm
