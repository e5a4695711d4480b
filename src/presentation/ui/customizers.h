#pragma once

#include "engine/fwd.h"

namespace Velkaro::Core {

struct GameVariableModel;

/// Applies a game variable to a part of a menu. A part without the right component is reported and left alone.
class ICustomizer {
public:
    virtual ~ICustomizer() = default;
    virtual void ApplyVariableTo(Transform& transform, const GameVariableModel& variable) const = 0;
};

/// "RRGGBBAA"; any other text leaves the colour as it is.
class CustomizerImageColor final : public ICustomizer {
public:
    void ApplyVariableTo(Transform& transform, const GameVariableModel& variable) const override;
};

class CustomizerLabelColor final : public ICustomizer {
public:
    void ApplyVariableTo(Transform& transform, const GameVariableModel& variable) const override;
};

class CustomizerImageSprite final : public ICustomizer {
public:
    void ApplyVariableTo(Transform& transform, const GameVariableModel& variable) const override;
};

/// "EN::Hello;;ES::Hola": the entry of the device's language, or else the English one.
class CustomizerLabelText final : public ICustomizer {
public:
    void ApplyVariableTo(Transform& transform, const GameVariableModel& variable) const override;
};

} // namespace Velkaro::Core
