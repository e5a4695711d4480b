#include "server/calls/call_factory.h"

#include "engine/core/class_name.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"

namespace Velkaro::Core {

void CallFactory::Add(const std::type_info& type, Ref<ICallCreator> creator, bool ignoreOverwrite) {
    Ref<ICallCreator>& registered = _factories[type];
    if (registered && !ignoreOverwrite)
        Log::Error("Overwriting call: CallFactory already contains {} registered call type.", ClassName(type));
    registered = std::move(creator);
}

std::shared_ptr<CallBase> CallFactory::Create(const std::type_info& type) {
    if (const Ref<ICallCreator>& creator = _factories[type])
        return creator->CreateCall();
    Log::Error("CallFactory::Create doesn't contains definition for {}", ClassName(type));
    return nullptr;
}

void CallCreatorBase::Describe(Type<CallCreatorBase>& type) {
    type.Inject<&CallCreatorBase::_container>();
    type.Inject<&CallCreatorBase::_callFactory>();
    type.AfterInject<&CallCreatorBase::OnInject>();
}

void CallCreatorBase::OnInject() {
    _callFactory->Add(_type, this, _ignoreOverwrite);
}

} // namespace Velkaro::Core
