#pragma once

#include "kernel/mvc/model.h"

namespace Velkaro::Core {

/// One entry of a list of levels.
class LevelData : public IModel {
public:
    std::string Id() const override { return _id; }
    void SetId(std::string id) override { _id = std::move(id); }

    std::string text;

private:
    std::string _id;
};

} // namespace Velkaro::Core
