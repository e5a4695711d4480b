#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace Velkaro::Core {

/// Sets the frame rate that the app aims for.
class SetupTargetFrameRate : public Component {
public:
    static void Describe(Type<SetupTargetFrameRate>& type);

private:
    void OnCreate() override;

    int _frameRate = 60;
};

/// Runs the routines of code that has no component of its own.
class RoutineExecutor : public Component {};

/// Offers the text of a label for copying. The app has no clipboard yet, so the text goes no further than the caller.
class CopyToClipboard : public Component {
public:
    static void Describe(Type<CopyToClipboard>& type);

    /// Of the first label that is set.
    std::string Copy() const;

private:
    Ref<Label> _textLabel;
    Ref<Label> _richTextLabel;
};

} // namespace Velkaro::Core
