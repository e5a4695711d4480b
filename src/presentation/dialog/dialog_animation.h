#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/fwd.h"

namespace Velkaro::Core {

/// How a message box comes and goes.
class DialogAnimation : public Component {
public:
    virtual void Initialize() {}
    virtual void Dispose() {}
    virtual Sequence Show() = 0;
    virtual Sequence Hide() = 0;
};

/// Its object pops up from half its size.
class DefaultDialogAnimation final : public DialogAnimation {
public:
    static void Describe(Type<DefaultDialogAnimation>& type);

    Sequence Show() override;
    Sequence Hide() override;

private:
    Ref<CanvasGroup> _canvasGroup;
};

} // namespace Velkaro::Core
