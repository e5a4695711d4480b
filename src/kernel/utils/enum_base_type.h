#pragma once

#include "engine/core/enum.h"
#include "engine/core/error.h"
#include "kernel/utils/array_utils.h"

#include <typeinfo>

namespace Velkaro::Core {

/// A member of an open enumeration, which data names by text. A derived class declares its members as static
/// constants, lists them in `static std::vector<const T*> Members()` and has a constructor from a name.
class EnumBaseType {
public:
    virtual ~EnumBaseType() = default;

    /// Ignores case and the white space around the name. An unknown name is logged, and gives the default member.
    template <class T>
    static const T& Parse(std::string_view name) {
        for (const T* member : T::Members())
            if (member->IsCalled(name))
                return *member;
        LogUndefined(name, typeid(T));
        const T probe("new");
        return static_cast<const T&>(probe.GetDefaultValue());
    }

    template <class T>
    static std::vector<const T*> Parse(const std::vector<std::string>& names) {
        std::vector<const T*> members;
        for (const std::string& name : names)
            members.push_back(&Parse<T>(name));
        return members;
    }

    /// Handed out in order of creation over all derived classes, so it is never stored.
    int Value() const { return _value; }
    /// In upper case.
    const std::string& Name() const { return _name; }
    virtual std::string ToString() const { return _name; }
    virtual const EnumBaseType& GetDefaultValue() const = 0;

    /// The later member sorts first, and none sorts last.
    int CompareTo(const EnumBaseType* other) const { return other ? other->_value - _value : -1; }
    bool Equals(const EnumBaseType* other) const { return other && *this == *other; }
    bool operator==(const EnumBaseType& other) const { return _value == other._value; }

protected:
    explicit EnumBaseType(std::string_view name);

private:
    bool IsCalled(std::string_view name) const;
    static void LogUndefined(std::string_view name, const std::type_info& type);

    int _value;
    std::string _name;
};

/// For a derived class that would rather fail on a name than fall back.
class EnumBaseParseException : public Error {
public:
    using Error::Error;
};

namespace EnumExtensions {

/// Any member of an ordinary enumeration.
template <class E>
E GetRandomValue() {
    return ArrayUtils::GetRandom(EnumValues<E>());
}

} // namespace EnumExtensions

} // namespace Velkaro::Core
