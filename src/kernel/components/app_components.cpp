/*
 * Registers the components' fields and carries out their work: one passes its frame rate to the
 * runtime on creation, the other hands out a label's text when asked.
 */
#include "kernel/components/app_components.h"

#include "engine/reflect/type.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/label.h"

namespace Velkaro::Core {

void SetupTargetFrameRate::Describe(Type<SetupTargetFrameRate>& type) {
    type.Field<&SetupTargetFrameRate::_frameRate>("frameRate");
}

void SetupTargetFrameRate::OnCreate() {
    Runtime::Current().SetTargetFrameRate(_frameRate);
}

void CopyToClipboard::Describe(Type<CopyToClipboard>& type) {
    type.Field<&CopyToClipboard::_textLabel>("textLabel");
    type.Field<&CopyToClipboard::_richTextLabel>("richTextLabel");
    type.Operation<&CopyToClipboard::Copy>("Copy");
}

std::string CopyToClipboard::Copy() const {
    // The plain label wins when both are set; with neither, the result is empty.
    const Ref<Label>& label = _textLabel ? _textLabel : _richTextLabel;
    return label ? label->Text() : std::string();
}

} // namespace Velkaro::Core
