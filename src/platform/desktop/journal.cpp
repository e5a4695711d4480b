/*
 * Appends journal lines to a file for each service, and puts off answers by one frame through a
 * routine started on the owner.
 */
#include "platform/desktop/journal.h"

#include "engine/routine/routine.h"
#include "engine/runtime/time.h"
#include "engine/storage/files.h"

#include <fstream>

namespace Velkaro::Platform {

namespace {

Routine AfterAFrame(Action<> answer) {
    co_await NextFrame();
    answer();
}

} // namespace

void Journal::Write(std::string_view what, std::initializer_list<Json::Member> details) const {
    namespace fs = std::filesystem;
    const fs::path file = Files::DataFolder() / "analytics" / (_service + ".jsonl");
    std::error_code problem;
    // Asking for the size fails when the file is missing, and that is when the folder gets made.
    // The size is checked before writing, so a file of exactly 262144 bytes still takes another
    // line.
    if (const std::uintmax_t size = fs::file_size(file, problem); problem)
        fs::create_directories(file.parent_path(), problem);
    else if (size > MaxBytes)
        fs::rename(file, fs::path(file).replace_extension(".old.jsonl"), problem);

    Json line = Json::MakeObject({{"time", ToInt64(Time::UtcSeconds())}, {"what", what}});
    line.Members().insert(line.Members().end(), details);
    std::ofstream(file, std::ios::app) << line.Dump() << '\n';
}

void OnLaterFrame(const Object& owner, Action<> answer) {
    StartRoutine(owner, AfterAFrame(std::move(answer)));
}

} // namespace Velkaro::Platform
