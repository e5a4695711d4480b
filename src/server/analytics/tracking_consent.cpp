/*
 * Runs the note that can precede the platform's tracking question, and binds the call and the
 * system that go with it. The menu registers itself on creation and is found from there by
 * injection, so it must exist before anyone uses it. Show and Hide switch its two objects and the
 * button's handler together.
 */
#include "server/analytics/tracking_consent.h"

#include "engine/reflect/type.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "kernel/singletons/singleton_behaviour.h"
#include "server/calls/call_factory.h"

namespace Velkaro::Core {

void CallAdvertisingTrackingRequest::Describe(Type<CallAdvertisingTrackingRequest>& type) {
    // Brings in the reply members of the base, such as the result; without it only the two flags
    // below would be read.
    type.Base<CallBase>();
    type.Field<&CallAdvertisingTrackingRequest::showPrevious>("showPrevious");
    type.Field<&CallAdvertisingTrackingRequest::isEnabled>("isEnabled");
}

void IdfaConfirmationMenu::Describe(Type<IdfaConfirmationMenu>& type) {
    type.Field<&IdfaConfirmationMenu::_button>("button");
    type.Field<&IdfaConfirmationMenu::_text>("text");
    type.Field<&IdfaConfirmationMenu::_background>("background");
    type.Field<&IdfaConfirmationMenu::_content>("content");
}

Resolved IdfaConfirmationMenu::FindIn(Container& /*asker*/) {
    return SingletonBehaviourBase::FindAppWide(typeid(IdfaConfirmationMenu));
}

void IdfaConfirmationMenu::OnCreate() {
    Core::KeepAppWide(*this);
    Scenes::KeepAcrossLoads(Owner());
    // Whatever the scene has saved as active, the note starts out of sight and with no handler.
    Hide();
}

void IdfaConfirmationMenu::Show() {
    _button->onClick.Add({this, &IdfaConfirmationMenu::OnButtonClicked});
    _background->SetActive(true);
    _content->SetActive(true);
}

void IdfaConfirmationMenu::Hide() {
    // Takes away every handler, not just the one from Show, so that the next Show starts from an
    // empty list and one press gives one callback.
    _button->onClick.Clear();
    _background->SetActive(false);
    _content->SetActive(false);
}

void IdfaConfirmationMenu::SetText(std::string text) {
    _text->SetText(std::move(text));
}

void IdfaSystem::Describe(Type<IdfaSystem>& type) {
    type.Inject<&IdfaSystem::_menu>();
}

void IdfaSystem::OnMenuOk() {
    _menu->Hide();
    _callback();
}

void IdfaInstaller::InstallBindings(Container& container) {
    // The menu gets no binding here, because its FindIn supplies it.
    BindCalls<CallAdvertisingTrackingRequest>(container);
    container.Bind<IdfaSystem>();
}

} // namespace Velkaro::Core
