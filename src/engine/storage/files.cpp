/*
 * Reads and replaces whole files through POSIX calls, turning failures into errors that name the
 * file and the cause. Replace puts new content in place through a draft and a rename, while
 * SetAside moves an unusable file out of the way under a free name.
 */
#include "engine/storage/files.h"

#include "engine/core/error.h"
#include "engine/runtime/runtime.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace Velkaro::Engine::Files {
namespace {

// Owns an open file descriptor and closes it on every way out, exceptions included. It cannot be
// copied, as two owners would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen())
            close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

[[noreturn]] void Fail(std::string_view verb, const std::filesystem::path& file, int error) {
    throw Error("Cannot {} {}: {}", verb, file.string(), std::generic_category().message(error));
}

// One write may take only part of the bytes: if it takes 4 of 10, the next turn offers the other
// 6. A call interrupted by a signal is repeated. On false, errno still tells the cause.
bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

const std::filesystem::path& DataFolder() {
    return Runtime::Current().Options().dataFolder;
}

std::string Read(const std::filesystem::path& file) {
    const Descriptor source(open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!source.IsOpen())
        Fail("read", file, errno);

    std::string bytes;
    char chunk[1 << 16];
    // Only 0, the end of the file, ends the loop; -1 enters the body, where an interrupted read is
    // tried again.
    while (const ssize_t count = read(source.Number(), chunk, sizeof chunk)) {
        if (count > 0)
            bytes.append(chunk, count);
        else if (errno != EINTR)
            Fail("read", file, errno);
    }
    return bytes;
}

std::optional<std::string> TryRead(const std::filesystem::path& file) {
    try {
        return Read(file);
    } catch (const Error&) {
        return std::nullopt;
    }
}

void Replace(const std::filesystem::path& file, std::string_view bytes) {
    // Made absolute first, because a bare file name has an empty parent path, which could be
    // neither created nor opened below.
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        Fail("write", file, error.value());

    // One fixed name, so that a kill in here leaves at most one stray file, which the next write takes over.
    const std::string draft = file.string() + ".new";
    const Descriptor target(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    // The order matters: the bytes must be on the disk before the rename gives them the real name,
    // or a crash could leave that name on an incomplete file. The first step that fails skips the
    // rest.
    if (!target.IsOpen() || !WriteAll(target, bytes) || fsync(target.Number()) != 0 ||
        rename(draft.c_str(), file.c_str()) != 0) {
        // Kept before unlink, which may overwrite errno.
        const int cause = errno;
        unlink(draft.c_str());
        Fail("write", file, cause);
    }

    // The rename itself is only durable once the folder is synced.
    const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen())
        fsync(directory.Number());
}

std::filesystem::path SetAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file.string() + ".damaged";
    // With ".damaged" and ".damaged-2" both taken, the result ends in ".damaged-3".
    for (int number = 2; std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    std::filesystem::rename(file, aside);
    return aside;
}

} // namespace Velkaro::Engine::Files
