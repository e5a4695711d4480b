#pragma once

#include "engine/ui/fwd.h"
#include "presentation/scripts/txt_command.h"
#include "presentation/scripts/txt_event_service.h"

namespace Velkaro::Core {

class ITxtCommandPointerService;
class ITxtCommandsCameraService;
class ITxtCommandsSelectService;

/// POINT target [offset] [pointer type] [FOLLOW], or POINT HIDE
class TxtCommandPoint : public TxtCommandTargetable {
public:
    static void Describe(Type<TxtCommandPoint>& type);

    void Parse(std::string_view line) override;
    Routine Process() override;

protected:
    /// The offset, the pointer type behind it, and the flag.
    void ParsePointer(const CommandTokens& tokens, std::size_t offsetIndex);
    Wait ShowPointer(Transform& target);
    Wait HidePointer();

    std::string _targetTag;

private:
    Injected<ITxtCommandPointerService> _pointerService;
    Vec3 _offset{0};
    int _type = 0;
    bool _isFollow = false;
    bool _isHideCommand = false;
};

/// CLICK target [event] [NO_POINTER] [offset] [pointer type] [FOLLOW]
/// Only the target takes taps until the event comes. It leaves the camera locked.
class TxtCommandClick final : public TxtCommandPoint, public ITxtEventReceiver {
public:
    static void Describe(Type<TxtCommandClick>& type);

    void Parse(std::string_view line) override;
    Routine Process() override;
    void OnEvent(std::string_view eventName) override;
    void OnFinish() override;

private:
    void HoldScrollView(const Transform& target);

    Injected<ITxtCommandsCameraService> _cameraService;
    Injected<ITxtCommandsSelectService> _selectService;
    Injected<ITxtEventService> _eventService;
    std::string _event;
    bool _pointerEnabled = true;
    bool _eventReached = false;
    /// Set while this command keeps it disabled.
    Ref<ScrollView> _parentScroll;
};

/// FILTER objectName
/// It holds through the waiting commands behind it, and leaves the camera locked.
class TxtCommandFilterInput : public TxtCommandBase {
public:
    static void Describe(Type<TxtCommandFilterInput>& type);

    void Parse(std::string_view line) override;
    Routine Process() override;

protected:
    std::string _targetToFilter;

private:
    Injected<ITxtCommandsCameraService> _cameraService;
    Injected<ITxtCommandsSelectService> _selectService;
};

/// FILTER_FINDABLE tag, among the objects that are active at launch.
class TxtCommandFilterInputByComponent final : public TxtCommandFilterInput {
public:
    void Parse(std::string_view line) override;
};

/// RELEASE_BUTTON objectName
class TxtCommandReleaseButton final : public TxtCommandBase {
public:
    void Parse(std::string_view line) override;
    Routine Process() override;

private:
    std::string _buttonToRelease;
};

/// SCROLL target position [seconds], where 0 is the bottom and 1 the top.
class TxtCommandScroll final : public TxtCommandTargetable {
public:
    void Parse(std::string_view line) override;
    Routine Process() override;

private:
    std::string _targetTag;
    float _value = 0;
    float _duration = 1;
};

} // namespace Velkaro::Core
