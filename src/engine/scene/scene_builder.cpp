/*
 * Builds objects from YAML in two passes. The first places the whole tree, attaches the components
 * and notes for each one the layers of members that the files give it; `ReadMembers` then reads
 * the values, when the objects that their paths name are in place. `Copy` works likewise: it makes
 * all objects and components, and then copies members with references turned to the new
 * counterparts. The layers point into the parsed documents, which therefore stay in `_documents`.
 * `PlaceTemplate` does the first pass only and leaves the members unread.
 */
#include "engine/scene/scene_builder.h"

#include "engine/assets/assets.h"
#include "engine/core/class_name.h"
#include "engine/core/error.h"
#include "engine/core/scratch_list.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"

#include <algorithm>

namespace Velkaro::Engine {

namespace {

/// An error that names its file and line already.
class LocatedError : public ParseError {
public:
    using ParseError::ParseError;
};

// Runs `work` and adds the file and line of `where` to an exception from it. Calls nest as the
// content does: the innermost one adds the place, and the outer ones pass the located error on
// unchanged. `decltype(auto)` lets a reference through as a reference.
template <class Work>
decltype(auto) At(const std::string& file, const Json& where, Work work) {
    try {
        return work();
    } catch (const LocatedError&) {
        throw;
    } catch (const std::exception& error) {
        LocatedError located("{}:{}: {}", file, where.Line(), error.what());
        located.KeepPlaceOf(error);
        throw located;
    }
}

// A capital from A to Z marks a class name; other keys are the object's own, such as "name" or
// "children".
bool IsComponentKey(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

const TypeInfo& ClassOfKey(std::string_view key) {
    const std::string_view name = key.substr(0, key.find('#'));
    const TypeInfo* type = TypeRegistry::Global().Find(name);
    if (!type)
        throw ParseError("unknown class \"{}\"", name);
    return *type;
}

// "Light#2" gives "#2", and "Light" gives an empty view. Without a '#', `find` gives `npos`, which
// `min` brings down to the size, because `substr` throws for a start beyond the end.
std::string_view OrdinalOfKey(std::string_view key) {
    return key.substr(std::min(key.find('#'), key.size()));
}

// Looks ahead for the transform's class, which the constructor of `SceneObject` needs before any
// component is applied. An unknown class is passed over here and reported by `ApplyComponent`.
const TypeInfo* NamedTransform(const Json& description) {
    for (const auto& member : description.Members())
        if (const TypeInfo* type = IsComponentKey(member.first) ? TypeRegistry::Global().Find(member.first) : nullptr)
            if (type->IsA(TypeOf<Transform>()))
                return type;
    return nullptr;
}

// Maps originals to copies by binary search, so `Sort` has to run after the last pair is added and
// before the first `Find` or `Remap`.
class MapCopier final : public Copier {
public:
    using Pair = std::pair<const Object*, Object*>;

    // An object outside the copied tree has no pair and comes back as it is, so the copy refers to
    // the same one as the original.
    Object* Remap(Object* original) const override {
        const Pair* found = Find(original);
        return found ? found->second : original;
    }

    /// Once every copy is made.
    void Sort() { std::ranges::sort(*copies, {}, &Pair::first); }
    const Pair* Find(const Object* original) const {
        const auto found = std::ranges::lower_bound(*copies, original, {}, &Pair::first);
        return found != copies->end() && found->first == original ? &*found : nullptr;
    }

    // Sorted by the originals, in a list that keeps its room: a copy of a small template then asks the heap for none
    // of its own bookkeeping.
    ScratchList<Pair> copies;
};

} // namespace

// A leading "/" starts at the root of the template that the text stands in, or else at the scene.
// In a template "/" alone is thus the root itself and "/Door" a child of it, while in a scene file
// "/Door" is one of the scene's roots.
SceneObject* PathResolver::Follow(std::string_view path) const {
    if (path.starts_with('@'))
        return Assets::TryLoadTemplate(path.substr(1));
    if (!_from)
        return nullptr;
    if (!path.starts_with('/'))
        return _from->Find(path);
    return _fileRoot ? _fileRoot->Find(path.substr(1)) : _from->GetScene().Find(path.substr(1));
}

// The text after the last ':' picks a class, as in "Boat/Mast:Light". With it, only components of
// that class or a derived one count; without it, the object itself is tried first and then its
// components in order.
Object& PathResolver::FindObject(std::string_view path, ObjectFilter fits, const std::type_info& wanted) {
    const std::size_t colon = path.rfind(':');
    const TypeInfo* picked = colon == std::string_view::npos ? nullptr : &ClassOfKey(path.substr(colon + 1));
    SceneObject* object = Follow(path.substr(0, colon));
    if (!object)
        throw ParseError("the path \"{}\" leads nowhere", path);
    if (!picked && fits(*object))
        return *object;
    for (Component* component : object->Components())
        if ((!picked || component->GetType().IsA(*picked)) && fits(*component))
            return *component;
    throw ParseError("\"{}\" has no {}", path, QualifiedClassName(wanted));
}

// Parses each file once and gives out pointers to the stored entry. Layers keep such pointers
// until `ReadMembers`, so entries must not move or be erased before then.
SceneBuilder::Document SceneBuilder::Parse(const std::string& file) {
    auto document = _documents.find(file);
    if (document == _documents.end())
        document = _documents.emplace(file, Json::ParseYaml(Assets::ReadFile(file), file)).first;
    return {&document->first, &document->second};
}

void SceneBuilder::BuildScene(const std::string& file) {
    const Document document = Parse(file);
    PlaceAll(*document.content, nullptr, {document.file, nullptr, false});
    ReadMembers();
}

std::vector<std::string> SceneBuilder::BuildProject(const std::string& file) {
    const Document document = Parse(file);
    std::vector<std::string> scenes;
    for (const Json::Member& member : At(
             file, *document.content, [&]() -> auto& { return document.content->Members(); })) {
        At(file, member.second, [&] {
            if (member.first == "objects")
                PlaceAll(member.second, nullptr, {document.file, nullptr, false});
            else if (member.first == "scenes")
                std::ranges::transform(member.second.Items(), std::back_inserter(scenes), &Json::AsText);
            else
                throw ParseError("a project has no member \"{}\"", member.first);
        });
    }
    ReadMembers();
    return scenes;
}

SceneObject& SceneBuilder::PlaceTemplate(const std::string& file) {
    return PlaceFile(file, nullptr, nullptr);
}

void SceneBuilder::PlaceAll(const Json& descriptions, SceneObject* parent, const Origin& origin) {
    // A null list, as from a key with nothing after it, places nothing and is no error.
    if (descriptions.IsNull())
        return;
    At(*origin.file, descriptions, [&] {
        for (const Json& description : descriptions.Items())
            Place(description, parent, origin, nullptr);
    });
}

SceneObject& SceneBuilder::PlaceFile(const std::string& file, SceneObject* parent, const TypeInfo* transformType) {
    // Holds the files now being placed, one inside the other. If A places B and B places A, the
    // second A is found here, which stops an endless recursion.
    if (std::ranges::count(_openTemplates, file))
        throw ParseError("the template {} contains itself", file);
    const Document document = Parse(file);
    _openTemplates.push_back(file);
    SceneObject& root = Place(*document.content, parent, {document.file, nullptr, true}, transformType);
    _openTemplates.pop_back();
    return root;
}

SceneObject& SceneBuilder::Place(const Json& description, SceneObject* parent, Origin origin,
                                 const TypeInfo* transformType) {
    return At(*origin.file, description, [&]() -> SceneObject& {
        const TypeInfo* named = NamedTransform(description);
        // A description that places a template passes its transform class inwards. The template's
        // own class replaces it only when it is the same or derived from it; an unrelated one is
        // refused later by `ApplyComponent`.
        if (named && (!transformType || named->IsA(*transformType)))
            transformType = named;

        SceneObject* object = nullptr;
        if (const Json* path = description.Find("template")) {
            const std::optional<std::string> file = Assets::Locate(path->AsText(), ".yaml");
            if (!file)
                throw ParseError("there is no template \"{}\"", path->AsText());
            // The template's own description is applied in here, before the one that places it, so
            // the placing file's members become later layers and win.
            object = &PlaceFile(*file, parent, transformType);
        } else {
            // A child without a named class takes after its parent's transform.
            if (!transformType)
                transformType = parent ? &parent->GetTransform().GetType() : &TypeOf<Transform>();
            object = new SceneObject("Object", _scene, parent, *transformType);
            object->_building = !parent;
        }

        // The first object placed from a template file becomes the root for its "/" paths.
        // `origin` is a copy, so this reaches the objects below but not the caller.
        if (origin.isTemplate && !origin.root)
            origin.root = object;
        Apply(description, *object, origin);
        return *object;
    });
}

void SceneBuilder::Apply(const Json& description, SceneObject& object, const Origin& origin) {
    // Done before the loop, wherever the key stands, so that a description can drop a template's
    // component and then attach the same class afresh.
    if (const Json* dropped = description.Find("without"))
        At(*origin.file, *dropped, [&] { Drop(*dropped, object); });

    for (const Json::Member& entry : description.Members()) {
        const std::string& key = entry.first;
        const Json& value = entry.second;
        At(*origin.file, value, [&] {
            if (IsComponentKey(key)) {
                ApplyComponent(entry, object, origin);
            } else if (key == "name") {
                object._name = value.AsText();
            } else if (key == "active") {
                object.SetActive(value.AsBool());
            } else if (key == "tag") {
                object._tag = value.AsText();
            } else if (key == "layer") {
                object.SetLayer(value.AsText());
            } else if (key == "children") {
                PlaceAll(value, &object, origin);
            } else if (key == "overrides") {
                for (const Json::Member& inner : value.Members()) {
                    At(*origin.file, inner.second, [&] {
                        // The path is followed at this moment, so the target must be placed
                        // already: the template's objects are, while those of a "children" entry
                        // still to come are not.
                        SceneObject* target = object.Find(inner.first);
                        if (!target)
                            throw ParseError("the path \"{}\" leads nowhere", inner.first);
                        // `Apply` passes over "template", so without this check the key would be
                        // ignored in silence.
                        if (inner.second.Contains("template"))
                            throw ParseError("an override cannot place a template; add a child");
                        Apply(inner.second, *target, origin);
                    });
                }
            } else if (key != "template" && key != "without") {
                throw ParseError("an object has no member \"{}\"", key);
            }
        });
    }
}

SceneBuilder::Described* SceneBuilder::FindDescribed(const SceneObject& object, std::string_view key) {
    const TypeInfo& type = ClassOfKey(key);
    for (const Component* component : object.Components()) {
        const auto index = _describedIndex.find(component);
        // Has no record as long as no key has named it, as with a transform that the files leave
        // alone.
        if (index == _describedIndex.end())
            continue;
        // A transform also answers to its base classes, so "Transform" fits an object whose
        // transform is of a derived class. Other components need their exact class, and then the
        // same ordinal: "Light" and "Light#2" are two components.
        const bool sameClass =
            component == &object.GetTransform() ? component->GetType().IsA(type) : &component->GetType() == &type;
        if (sameClass && _described[index->second].ordinal == OrdinalOfKey(key))
            return &_described[index->second];
    }
    return nullptr;
}

// The first mention of a key attaches the component, and each mention with members adds a layer. A
// "Light" in a template and again in the placing file is one component with two layers.
void SceneBuilder::ApplyComponent(const Json::Member& entry, SceneObject& object, const Origin& origin) {
    Described* described = FindDescribed(object, entry.first);
    if (!described) {
        const TypeInfo& type = ClassOfKey(entry.first);
        const bool isTransform = type.IsA(TypeOf<Transform>());
        if (isTransform && !object.GetTransform().GetType().IsA(type))
            throw ParseError("{} has a {}", object.Path(), object.GetTransform().GetType().name);
        // The transform was made with the object, so its key describes that one and attaches
        // nothing.
        Component& component = isTransform ? object.GetTransform() : object.Attach(type);
        // An index stays right even if the records move as `_described` grows.
        _describedIndex[&component] = _described.size();
        described = &_described.emplace_back(&component, std::string(OrdinalOfKey(entry.first)));
    }
    // Null passes, so a class name with nothing after it still attaches the component.
    if (!entry.second.IsNull() && !entry.second.IsObject())
        throw ParseError("expected the members of {}", entry.first);
    if (entry.second.Size() > 0)
        described->layers.push_back({&entry.second, origin});
}

void SceneBuilder::Drop(const Json& keys, SceneObject& object) {
    for (const Json& key : keys.Items()) {
        const Described* described = FindDescribed(object, key.AsText());
        if (!described || described->component == &object.GetTransform())
            throw ParseError("{} has no {} to drop", object.Name(), key.AsText());
        // Takes ownership, so the component is deleted at the end of this pass, after the object's
        // list and the index have let go of it.
        const std::unique_ptr<Component> component(described->component.Get());
        std::erase(object._components, component.get());
        // The record itself stays in `_described`, as removing it would shift the indices of those
        // after it; `ReadMembers` skips records whose component is gone.
        _describedIndex.erase(component.get());
    }
}

void SceneBuilder::ReadMembers() {
    for (const Described& described : _described)
        if (described.component)
            ReadMembers(described);
}

void SceneBuilder::ReadMembers(const Described& described) {
    Component& component = *described.component;
    // From the earliest layer to the last, so later values are written over earlier ones. Each
    // layer is read by itself, because its file and the root for its "/" paths are its own.
    for (auto layer = described.layers.begin(); layer != described.layers.end(); ++layer) {
        Json members = Json::MakeObject();
        members.SetLine(layer->members->Line());
        for (const Json::Member& member : layer->members->Members()) {
            // A path that is overridden is not followed: what it led to may have been dropped.
            const auto overrides = [&](const Layer& later) { return later.members->Contains(member.first); };
            // If a template gives `target: Door` and a later layer `target: Gate`, only "Gate" is
            // followed. Values of other kinds are read from every layer in turn.
            const bool mayHoldPaths = member.second.IsText() || member.second.IsArray();
            if (mayHoldPaths && !component.GetType().IsA(TypeOf<Transform>()) &&
                std::any_of(layer + 1, described.layers.end(), overrides))
                continue;
            // Means the component's own flag unless the class lists a member of that name. It is
            // set directly, as `SetEnabled` would call `Refresh` and could run hooks before the
            // members are read.
            if (member.first == "enabled" && !FindMember(component.AsInstance(), member.first))
                component._enabled = At(*layer->origin.file, member.second, [&] { return member.second.AsBool(); });
            else
                members.Members().push_back(member);
        }
        PathResolver paths(&component.Owner(), layer->origin.root);
        Reader(*layer->origin.file, paths).Read(component.AsInstance(), members);
    }
}

SceneObject& SceneBuilder::Copy(const SceneObject& original, SceneObject* parent, std::string_view suffix) {
    MapCopier copier;
    std::string name;
    name.reserve(original._name.size() + suffix.size());
    name.append(original._name).append(suffix);
    // The whole structure comes first, so that a reference to an object later in the tree finds
    // its counterpart too.
    SceneObject& copy = CopyStructure(original, parent, nullptr, *copier.copies, std::move(name));
    copier.Sort();

    const auto copyMembers = [&](const auto& self, const SceneObject& object) -> void {
        // Only the copy itself has no pair here, met when it was placed inside the original; it is
        // no source to copy from.
        if (!copier.Find(&object))
            return;
        for (Component* from : object.Components())
            copier.CopyMembers(from->GetType(), static_cast<Component*>(copier.Remap(from))->AsInstance().address,
                               from->AsInstance().address);
        for (const SceneObject* child : object.Children())
            self(self, *child);
    };
    copyMembers(copyMembers, original);
    return copy;
}

// `skipped` is the copy's own root, which turns up among the originals when it is made inside them.
SceneObject& SceneBuilder::CopyStructure(const SceneObject& original, SceneObject* parent, const SceneObject* skipped,
                                         Copies& copies, std::string name) {
    auto& copy = *new SceneObject(std::move(name), _scene, parent, original.GetTransform().GetType(),
                                  original.Components().size());
    copy._building = !skipped;
    copy._tag = original._tag;
    copy.SetLayer(original._layer);
    copy._activeSelf = original._activeSelf;
    copies.emplace_back(&original, &copy);
    for (const Component* from : original.Components()) {
        // The new object came with its transform, which only needs pairing; the others are
        // attached in the original's order.
        Component& to = from == original._transform ? *copy._transform : copy.Attach(from->GetType());
        to._enabled = from->_enabled;
        copies.emplace_back(from, &to);
    }

    // Only the outermost call arrives without `skipped`. When P is copied into P, the new object
    // is among P's children, and following it would never end.
    if (!skipped)
        skipped = &copy;
    copy._children.reserve(original.Children().size());
    for (const SceneObject* child : original.Children())
        if (child != skipped)
            CopyStructure(*child, &copy, skipped, copies, child->_name);
    return copy;
}

} // namespace Velkaro::Engine
