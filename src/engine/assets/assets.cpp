/*
 * Finds, loads and shares content, on disk or mounted in memory. A load goes from `TryLoad`
 * through `Find`, which turns a path into a file, to `LoadFile`, which creates the object, enters
 * it in the store and lets it read its bytes; that reading may come back into `TryLoad` for the
 * assets it names. The store keeps the loaded assets, the mounted bytes and the paths found so
 * far, and `Mount` has to keep the three in step.
 */
#include "engine/assets/assets.h"

#include "engine/core/error.h"
#include "engine/reflect/codec.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_manager.h"

#include <fstream>
#include <map>
#include <ranges>
#include <set>
#include <sstream>

namespace Velkaro::Engine {

namespace fs = std::filesystem;

namespace {

bool StaysInsideRoot(std::string_view path) {
    // The length is given because a view made from the plain literal would end at its null
    // character and let that character through.
    if (path.starts_with('/') || path.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos)
        return false;
    // Whole steps are compared: "a/../b" is refused, "a/..b" is not.
    return std::ranges::none_of(std::views::split(path, '/'),
                                [](auto step) { return std::string_view(step.begin(), step.end()) == ".."; });
}

/// The project's folders as prefixes, and last the content root itself.
std::vector<std::string> Prefixes() {
    std::vector<std::string> prefixes;
    for (const std::string& folder : Runtime::Current().Options().contentFolders)
        prefixes.push_back(folder + "/");
    // The empty prefix makes full paths loadable as they are, such as those from `List`,
    // `Asset::Path` and `AssetBundle::Mount`.
    prefixes.emplace_back();
    return prefixes;
}

const fs::path& Root() {
    return Runtime::Current().Options().contentRoot;
}

std::string WithoutExtension(const std::string& file) {
    // Cuts at the last dot, so "ui/menu.en.yaml" becomes "ui/menu.en"; a name without any dot
    // stays whole.
    return file.substr(0, file.rfind('.'));
}

} // namespace

/// The loaded assets and the mounted files of one run.
class AssetStore : public Object {
public:
    std::shared_ptr<void> TryLoad(std::string_view path, const TypeInfo& type) {
        const std::string* file = Find(path, ExtensionOf(type));
        if (!file)
            return nullptr;
        const auto [first, last] = _loaded.equal_range(*file);
        for (const auto& [name, entry] : std::ranges::subrange(first, last)) {
            // One file may be loaded as several unrelated types, each with an entry of its own. An
            // entry serves the request if its object is a `type` or derives from it.
            void* address = entry.type->Upcast(entry.memory.get(), type);
            if (!address)
                continue;
            // An asset may name a template that names the asset again; any other circle has no end.
            if (entry.loadingAtDepth == templateDepth)
                throw ParseError("{} refers to itself", *file);
            // Points at the part that is a `type` but shares ownership of the whole object, so
            // `ReleaseUnused` sees every holder in the count.
            return {entry.memory, address};
        }
        // A copy, as a mount during the load forgets what was found.
        return LoadFile(std::string(*file), type);
    }

    std::optional<std::string> Locate(std::string_view path, std::string_view extensions) {
        const std::string* file = Find(path, extensions);
        return file ? std::optional(*file) : std::nullopt;
    }

    /// The same, kept until the next mount. A path that was found before is found again without the heap.
    const std::string* Find(std::string_view path, std::string_view extensions) {
        // The extensions belong to the key, as the same path may lead to "a.yaml" for one type and
        // to "a.txt" for another.
        fmt::memory_buffer key;
        fmt::format_to(std::back_inserter(key), "{} {}", extensions, path);
        const std::string_view keyText(key.data(), key.size());
        if (const auto known = _located.find(keyText); known != _located.end())
            return &known->second;
        // Misses are not remembered, so a file that turns up on disk later is still found.
        if (path.empty() || !StaysInsideRoot(path))
            return nullptr;
        // The folder counts before the extension: with the folder "game" and ".txt .json", the
        // order is "game/a.txt", "game/a.json", "a.txt", "a.json".
        for (const std::string& prefix : Prefixes()) {
            for (const auto extension : std::views::split(extensions, ' ')) {
                std::string file =
                    fmt::format("{}{}{}", prefix, path, std::string_view(extension.begin(), extension.end()));
                std::error_code ignored;
                if (mounted.contains(file) || fs::is_regular_file(Root() / file, ignored))
                    return &(_located[std::string(keyText)] = std::move(file));
            }
        }
        return nullptr;
    }

    void Mount(const std::string& file, std::string bytes) {
        mounted[file] = std::move(bytes);
        // Those who hold the old asset keep it, and the next load reads the new bytes. All found
        // paths go, since the new file may now come before one that was found further down the
        // search order.
        _loaded.erase(file);
        _located.clear();
    }

    void ReleaseUnused() {
        // A count of 1 is the store's own. An asset that is still loading is not taken, as
        // `LoadFile` holds it as well.
        std::erase_if(_loaded, [](const auto& loaded) {
            return loaded.second.memory.use_count() == 1 && !loaded.first.ends_with(".yaml");
        });
    }

    std::map<std::string, std::string> mounted;
    int templateDepth = 0;

private:
    // An asset loading at depth 0 may name a template, which raises the depth to 1. If that
    // template asks for the asset, 0 differs from 1 and it gets the unfinished object; a request
    // at depth 0 would be a circle. The -1 of a loaded asset matches no depth.
    struct Entry {
        std::shared_ptr<void> memory;
        const TypeInfo* type;
        /// -1 once it is loaded.
        int loadingAtDepth;
    };

    static Asset& AssetOf(const TypeInfo& type, void* address) {
        auto* asset = type.asObject ? dynamic_cast<Asset*>(type.asObject(address)) : nullptr;
        if (!asset)
            throw Error("{} is not an asset", type.qualifiedName);
        return *asset;
    }

    const std::string& ExtensionOf(const TypeInfo& type) {
        // Only an instance can tell its extension, so one is made and dropped the first time a
        // type is asked for. Types that cannot be created, such as abstract bases, count as YAML.
        std::string& extension = _extensions[&type];
        if (extension.empty())
            extension = type.create ? AssetOf(type, Detail::CreateShared(type, type).get()).Extension() : ".yaml";
        return extension;
    }

    std::shared_ptr<void> LoadFile(const std::string& file, const TypeInfo& declared) {
        const std::string bytes = Assets::ReadFile(file);
        const TypeInfo* real = &declared;
        // The text search spares most files a second parse, as `Asset::Load` parses the bytes
        // again.
        if (file.ends_with(".yaml") && bytes.find("$type") != std::string::npos)
            if (const TypeInfo* named = Reader(file).NamedType(Json::ParseYaml(bytes, file), declared))
                real = named;

        const std::shared_ptr<void> memory = Detail::CreateShared(*real, *real);
        Asset& asset = AssetOf(*real, memory.get());
        asset._path = WithoutExtension(file);
        // Entered before it loads, so that a template named by the asset can find it. A failed
        // load takes the entry out again, and the next request starts afresh.
        const auto entry = _loaded.emplace(file, Entry{memory, real, templateDepth});
        try {
            asset.Load(bytes, file);
        } catch (...) {
            _loaded.erase(entry);
            throw;
        }
        entry->second.loadingAtDepth = -1;
        return {memory, real->Upcast(memory.get(), declared)};
    }

    std::multimap<std::string, Entry> _loaded;
    struct TextHash {
        using is_transparent = void;
        // Together with `std::equal_to<>` this lets `Find` look up a view without building a
        // string.
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> _located;
    std::unordered_map<const TypeInfo*, std::string> _extensions;
};

std::string Asset::Name() const {
    return _path.substr(_path.rfind('/') + 1);
}

void Asset::Load(const std::string& bytes, const std::string& file) {
    Assets::ReadContent(Reflect(*this), Json::ParseYaml(bytes, file), file);
}

std::shared_ptr<void> Assets::TryLoad(std::string_view path, const TypeInfo& type) {
    return Runtime::Get<AssetStore>().TryLoad(path, type);
}

std::shared_ptr<void> Assets::Load(std::string_view path, const TypeInfo& type) {
    std::shared_ptr<void> asset = TryLoad(path, type);
    if (!asset)
        throw Error("There is no {} \"{}\"", type.name, path);
    return asset;
}

SceneObject* Assets::TryLoadTemplate(std::string_view path) {
    // Counts the depth back down on every way out, exceptions included; a depth left too high
    // would upset the check for circles.
    struct Deeper {
        explicit Deeper(int& counter) : depth(++counter) {}
        ~Deeper() { --depth; }
        int& depth;
    } deeper(Runtime::Get<AssetStore>().templateDepth);
    return Runtime::Get<SceneManager>().TryLoadTemplate(path);
}

SceneObject& Assets::LoadTemplate(std::string_view path) {
    SceneObject* root = TryLoadTemplate(path);
    if (!root)
        throw Error("There is no template \"{}\"", path);
    return *root;
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    if (!StaysInsideRoot(folder))
        return paths;
    std::set<std::string> seen;
    for (const std::string& prefix : Prefixes()) {
        // The empty last part adds a slash, so that "ui" does not match a mounted "uikit/a.yaml".
        const std::string start = (fs::path(prefix) / folder / "").generic_string();
        std::set<std::string> files;
        std::error_code ignored;
        // A folder that does not exist gives an empty walk, as not every prefix has it.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Root() / start, ignored))
            if (entry.is_regular_file(ignored))
                files.insert(entry.path().lexically_relative(Root()).generic_string());
        for (const auto& mounted : Runtime::Get<AssetStore>().mounted)
            if (mounted.first.starts_with(start))
                files.insert(mounted.first);
        // The content root covers the project's folders too, so a file can turn up under two
        // prefixes; it is listed at the first.
        for (const std::string& file : files)
            if (file.ends_with(extension) && seen.insert(file).second)
                paths.push_back(WithoutExtension(file));
    }
    return paths;
}

std::optional<std::string> Assets::Locate(std::string_view path, std::string_view extensions) {
    return Runtime::Get<AssetStore>().Locate(path, extensions);
}

std::string Assets::ReadFile(const std::string& file) {
    const auto& mounted = Runtime::Get<AssetStore>().mounted;
    // Mounted bytes come first, which is how a mount hides a file on disk.
    if (const auto found = mounted.find(file); found != mounted.end())
        return found->second;
    std::ifstream stream;
    if (StaysInsideRoot(file))
        stream.open(Root() / file, std::ios::binary);
    if (!stream.is_open())
        throw Error("{} cannot be read", file);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void Assets::ReadContent(Instance object, const Json& source, const std::string& file) {
    PathResolver paths;
    Reader(file, paths).Read(object, source);
}

void Assets::Mount(const std::string& file, std::string bytes) {
    Runtime::Get<AssetStore>().Mount(file, std::move(bytes));
}

void Assets::ReleaseUnused() {
    Runtime::Get<AssetStore>().ReleaseUnused();
}

} // namespace Velkaro::Engine
