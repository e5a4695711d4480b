#pragma once

#include "kernel/utils/enum_base_type.h"

namespace Velkaro::Core {

/// What a stat measures. A game adds members in a derived class.
class StatType : public EnumBaseType {
public:
    static const StatType NONE;
    static const StatType HP;
    static const StatType MAX_HP;

    static std::vector<const StatType*> Members() { return {&NONE, &HP, &MAX_HP}; }

    explicit StatType(std::string_view name) : EnumBaseType(name) {}

    const EnumBaseType& GetDefaultValue() const override { return NONE; }
};

inline const StatType StatType::NONE{"NONE"};
inline const StatType StatType::HP{"HP"};
inline const StatType StatType::MAX_HP{"MAX_HP"};

} // namespace Velkaro::Core
