#pragma once

#include <string>

namespace Velkaro::Core {

/// Data that a view can show.
class IModel {
public:
    virtual ~IModel() = default;

    virtual std::string Id() const = 0;
    virtual void SetId(std::string id) = 0;
};

} // namespace Velkaro::Core
