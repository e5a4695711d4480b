#pragma once

#include "engine/core/delegate.h"
#include "engine/json/json.h"

namespace Velkaro::Platform {

/// Stands in for a service's far end: one line of JSON for each thing that it is told, in
/// "analytics/<service>.jsonl" of the data folder. A full file makes way for a new one, and the one before that goes.
class Journal {
public:
    static constexpr std::uintmax_t MaxBytes = 256 * 1024;

    explicit Journal(std::string service) : _service(std::move(service)) {}

    /// A folder that cannot be written loses the line, and nothing else.
    void Write(std::string_view what, std::initializer_list<Json::Member> details = {}) const;

private:
    std::string _service;
};

/// Answers as a device's services do: never inside the call that asked.
void OnLaterFrame(const Object& owner, Action<> answer);

} // namespace Velkaro::Platform
