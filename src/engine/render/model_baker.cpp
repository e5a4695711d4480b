/*
 * Bakes a list of shapes into one flat list of coloured triangles. A `Baker` wraps each item in an
 * `Entry`, works out its poses, then either goes down into a group or model or builds a solid. The
 * solid is placed once for each pose, and its faces become triangles with shade, colour and glow
 * stored in the vertices. `Context` carries pose, colour swaps and depth downwards, while the
 * vertices, palette and random source serve the whole bake. Unknown keys are refused last, once
 * the readers have asked for theirs.
 */
#include "engine/render/model_baker.h"

#include "engine/assets/assets.h"
#include "engine/core/random.h"
#include "engine/reflect/type.h"
#include "engine/render/solids.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Velkaro::Engine {

namespace {

// Groups count as well as models. A depth of 16 still bakes and 17 throws, which is how a model
// that contains itself comes to an end.
constexpr int MaxNesting = 16;
// Holds for each count by itself, while the counts of an entry multiply: a repeat of 10 in a ring
// of 6 makes 60 poses.
constexpr int MaxCopies = 1000;
/// How bright a shape is at its foot. It settles the shape on whatever it stands on.
constexpr float FootShade = 0.9f;

/// The colour names that all models share.
class Palette : public Asset {
public:
    static void Describe(Type<Palette>& type) { type.Field<&Palette::colors>("colors"); }

    std::map<std::string, Color> colors;
};

/// One item of a shape list. It notes which keys were asked for, so that any other can be refused.
class Entry {
public:
    explicit Entry(const Json& source) : _source(source) {}

    const Json* Find(std::string_view key) {
        // Noted even if the key is absent. These are views, so the key's text must outlive the
        // entry.
        _known.push_back(key);
        return _source.Find(key);
    }

    template <class T>
    T Get(std::string_view key, T fallback) {
        const Json* value = Find(key);
        return value ? FromJson<T>(*value) : fallback;
    }

    int Count(std::string_view key, int fallback, int least) {
        const int count = Get(key, fallback);
        if (count < least || count > MaxCopies)
            throw ParseError("\"{}\" must be from {} to {}", key, least, MaxCopies);
        return count;
    }

    Vec3 Turn() {
        const Json* turn = Find("turn");
        // A plain number turns around the up axis; otherwise all three angles are given. Both are
        // in degrees.
        return turn && turn->IsNumber() ? AxisUp * turn->AsFloat() : Get("turn", Vec3(0));
    }

    std::optional<Vec3> Size(std::string_view shape) {
        if (!Find(shape))
            return std::nullopt;
        const Vec3 size = Get(shape, Vec3(0));
        // Put this way round, the test refuses NaN as well.
        if (!glm::all(glm::greaterThan(size, Vec3(0))))
            throw ParseError("a {} needs a size above 0", shape);
        return size;
    }

    void RefuseOtherKeys() const {
        for (const auto& [key, value] : _source.Members())
            if (std::ranges::find(_known, key) == _known.end())
                throw ParseError("\"{}\" means nothing here", key);
    }

private:
    const Json& _source;
    std::vector<std::string_view> _known;
};

/// What an entry inherits from the groups and models around it.
struct Context {
    Mat4 pose{1};
    std::map<std::string, Color> recolored;
    int nesting = 0;
};

// How a solid is painted. `top` is for faces that look up and `color` for the rest; `vary` changes
// the shade from face to face, `rough` is how far corners may stray, and `glow` ends up in the
// fourth colour byte.
struct Finish {
    Color color;
    Color top;
    float shade = 1;
    float vary = 0;
    float rough = 0;
    float glow = 0;
};

Mat4 Turned(Vec3 degrees) {
    return glm::mat4_cast(FromEuler(degrees));
}

/// Puts each of the poses through each of `count` changes.
template <class Change>
void Multiply(std::vector<Mat4>& poses, int count, Change change) {
    // Copy 0 changes nothing in the uses below, so the originals stay among the results.
    const std::vector<Mat4> originals = std::exchange(poses, {});
    for (int copy = 0; copy < count; ++copy)
        for (const Mat4& original : originals)
            poses.push_back(change(static_cast<float>(copy)) * original);
}

// The entry's own pose comes first, then repeat, ring and mirror. Each change is multiplied in
// from the left, so it works around the origin of the list and not around the shape: at (2, 0, 0),
// a ring of 4 stands on a circle of radius 2.
std::vector<Mat4> PosesOf(Entry& entry) {
    std::vector poses{Compose(entry.Get("at", Vec3(0)), FromEuler(entry.Turn()), entry.Get("scale", Vec3(1)))};

    if (const Json* source = entry.Find("repeat")) {
        Entry repeat(*source);
        const Vec3 step = repeat.Get("step", Vec3(0));
        const Vec3 turn = repeat.Turn();
        // The count includes the original. Copy 2 is turned twice around the origin and then moved
        // two steps.
        Multiply(poses, repeat.Count("count", 2, 1),
                 [&](float copy) { return glm::translate(Mat4(1), step * copy) * Turned(turn * copy); });
        repeat.RefuseOtherKeys();
    }

    const int ring = entry.Count("ring", 1, 1);
    Multiply(poses, ring, [&](float copy) { return Turned(AxisUp * (360 * copy / static_cast<float>(ring))); });

    for (const char axis : entry.Get("mirror", std::string())) {
        if (axis != 'x' && axis != 'z')
            throw ParseError("\"mirror\" is x, z or xz");
        const Vec3 across = axis == 'x' ? AxisRight : AxisForward;
        // For x, copy 0 scales by (1, 1, 1) and copy 1 by (-1, 1, 1). With "xz" the second pass
        // mirrors what the first one made, which gives four.
        Multiply(poses, 2, [&](float copy) { return glm::scale(Mat4(1), 1.0f - 2 * copy * across); });
    }
    return poses;
}

class Baker {
public:
    void AddAll(const Json& shapes, const Context& context) {
        if (context.nesting > MaxNesting)
            throw ParseError("a model contains itself");
        for (const Json& shape : shapes.Items()) {
            try {
                Add(Entry(shape), context);
            } catch (const ParseError& error) {
                // Each level adds its own line, so an error deep inside groups reads from the
                // outside in.
                throw ParseError("shape at line {}: {}", shape.Line(), error.what());
            }
        }
    }

    std::vector<MeshVertex> Take() { return std::move(_vertices); }

private:
    void Add(Entry entry, const Context& context) {
        std::vector<Mat4> poses = PosesOf(entry);
        for (Mat4& pose : poses)
            pose = context.pose * pose;

        if (const Json* group = entry.Find("group"))
            AddNested(*group, entry, poses, context);
        else if (const Json* model = entry.Find("model"))
            AddModel(model->AsText(), entry, poses, context);
        else
            AddShape(entry, poses, context);
        entry.RefuseOtherKeys();
    }

    void AddModel(const std::string& path, Entry& entry, std::span<const Mat4> poses, const Context& context) {
        const std::optional<std::string> file = Assets::Locate(path, ".yaml");
        if (!file)
            throw ParseError("there is no model \"{}\"", path);
        try {
            // The parsed document is a temporary that lasts until `AddNested` returns, so nothing
            // may hold on to its shapes after that.
            AddNested(Json::ParseYaml(Assets::ReadFile(*file)).At("shapes"), entry, poses, context);
        } catch (const ParseError& error) {
            throw ParseError("{}: {}", *file, error.what());
        }
    }

    void AddNested(const Json& shapes, Entry& entry, std::span<const Mat4> poses, const Context& outer) {
        Context inner = outer;
        ++inner.nesting;
        if (const Json* recolor = entry.Find("recolor"))
            for (const auto& [name, color] : recolor->Members())
                inner.recolored[name] = ColorOf(color, outer);
        // The list is baked anew for each pose while the random source runs on, so rough or varied
        // copies differ from one another.
        for (const Mat4& pose : poses) {
            inner.pose = pose;
            AddAll(shapes, inner);
        }
    }

    void AddShape(Entry& entry, std::span<const Mat4> poses, const Context& context) {
        Finish finish;
        if (const Json* color = entry.Find("color"))
            finish.color = ColorOf(*color, context);
        const Json* top = entry.Find("top");
        finish.top = top ? ColorOf(*top, context) : finish.color;
        finish.shade = entry.Get("shade", 1.0f);
        finish.vary = entry.Get("vary", 0.0f);
        finish.rough = entry.Get("rough", 0.0f);
        finish.glow = entry.Get("glow", 0.0f);

        const auto place = [&](const Solid& solid) {
            for (const Mat4& pose : poses)
                AddSolid(solid, pose, finish);
        };
        const auto prism = [&](Vec3 size, int sides) {
            return Solids::Prism(size, entry.Count("sides", sides, 3), entry.Get("bevel", 0.0f),
                                 entry.Get("taper", Vec2(1)));
        };

        std::optional<Vec3> size;
        // The first shape key found wins and the others are not asked for, so an entry with both a
        // box and a cone is refused later. The same goes for options that the chosen shape does
        // not read, such as `bevel` on a sphere.
        if ((size = entry.Size("box"))) {
            place(Solids::Box(*size, entry.Get("bevel", 0.0f), entry.Get("taper", Vec2(1))));
        } else if ((size = entry.Size("cylinder"))) {
            place(prism(*size, 12));
        } else if ((size = entry.Size("prism"))) {
            place(prism(*size, 6));
        } else if ((size = entry.Size("cone"))) {
            place(Solids::Prism(*size, entry.Count("sides", 8, 3), 0, Vec2(0)));
        } else if ((size = entry.Size("sphere"))) {
            place(Solids::Sphere(*size, entry.Count("sides", 8, 3), entry.Get("dome", false)));
        } else if (!(size = entry.Size("roof"))) {
            throw ParseError("expected a box, cylinder, prism, cone, sphere, roof, model or group");
        } else if (const Json* gable = entry.Find("gable")) {
            place(Solids::RoofSlab(*size, 1));
            place(Solids::RoofSlab(*size, -1));
            // The wall below the slabs starts from a fresh finish: the entry's shade, vary, rough
            // and glow do not reach it. `place` sees the change because it holds `finish` by
            // reference.
            finish = {.color = ColorOf(*gable, context), .top = ColorOf(*gable, context)};
            place(Solids::Gable(*size));
        } else {
            place(Solids::HipRoof(*size, entry.Get("hip", 0.0f)));
        }
    }

    Color ColorOf(const Json& source, const Context& context) {
        const std::string name = source.AsText();
        // Comes before the other lookups, so a swap can replace a "#" colour as well as a palette
        // name.
        if (const auto found = context.recolored.find(name); found != context.recolored.end())
            return found->second;
        if (name.starts_with('#'))
            return FromJson<Color>(source);
        if (!_palette)
            _palette = Assets::Load<Palette>("models/palette");
        if (const auto found = _palette->colors.find(name); found != _palette->colors.end())
            return found->second;
        throw ParseError("the palette has no colour \"{}\"", name);
    }

    /// Corners that coincide move together, so that no crack opens.
    void Roughen(Solid& solid, float amount) {
        for (std::vector<Vec3>& ring : solid) {
            Vec3 previous(std::numeric_limits<float>::infinity());
            Vec3 shift(0);
            for (Vec3& corner : ring) {
                // `previous` takes the corner before it is shifted, so neighbours are compared by
                // where they stood. Only corners that follow each other in one ring are matched.
                if (corner != std::exchange(previous, corner))
                    shift = _random.InsideUnitSphere() * amount;
                corner += shift;
            }
        }
    }

    // Taken by value, as roughening and posing move the corners and the next pose needs the solid
    // as it was.
    void AddSolid(Solid solid, const Mat4& pose, const Finish& finish) {
        if (finish.rough > 0)
            Roughen(solid, finish.rough);

        Body body{.finish = finish};
        for (std::vector<Vec3>& ring : solid) {
            for (Vec3& corner : ring) {
                corner = pose * Vec4(corner, 1);
                // Adds up to the average of the corners, given rings of equal size: with two rings
                // of 4, each corner adds an eighth.
                body.center += corner / static_cast<float>(solid.size() * ring.size());
                body.bottom = std::min(body.bottom, corner.y);
                body.top = std::max(body.top, corner.y);
            }
        }

        // The first and last rings are the caps, and quads join each ring to the next. That needs
        // the same number of corners in every ring.
        AddFace(solid.front(), body);
        AddFace(solid.back(), body);
        for (std::size_t level = 0; level + 1 < solid.size(); ++level) {
            const std::vector<Vec3>& lower = solid[level];
            const std::vector<Vec3>& upper = solid[level + 1];
            for (std::size_t corner = 0; corner < lower.size(); ++corner) {
                const std::size_t next = (corner + 1) % lower.size();
                AddFace(std::array{lower[corner], lower[next], upper[next], upper[corner]}, body);
            }
        }
    }

    struct Body {
        const Finish& finish;
        Vec3 center{0};
        float bottom = std::numeric_limits<float>::max();
        float top = std::numeric_limits<float>::lowest();
    };

    void AddFace(std::span<const Vec3> corners, const Body& body) {
        const Finish& finish = body.finish;
        // Drawn once for the face, so that its triangles match. A shade of 1 with a vary of 0.1
        // lands between 0.9 and 1.1.
        const float shade = finish.shade * (1 + _random.Range(-finish.vary, finish.vary));
        // A fan around the first corner: a quad gives the triangles 0, 1, 2 and 0, 2, 3.
        for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
            std::array triangle{corners[0], corners[i], corners[i + 1]};
            Vec3 normal = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
            // A quad that narrows to a point leaves one triangle without area, which has no normal
            // to normalise.
            if (glm::length(normal) < 1e-9f)
                continue;
            normal = glm::normalize(normal);
            // The body is convex, so this holds whichever way its rings run, and in a mirror image too.
            if (glm::dot(normal, triangle[0] - body.center) < 0) {
                normal = -normal;
                std::swap(triangle[1], triangle[2]);
            }

            // Faces whose normal is less than 60 degrees from straight up count as top.
            const Color& color = normal.y > 0.5f ? finish.top : finish.color;
            for (const Vec3& corner : triangle) {
                // Runs from 0.9 at the foot of the solid through 0.95 halfway up to 1 at its head.
                const float light = shade * Lerp(FootShade, 1.0f, InverseLerp(body.bottom, body.top, corner.y));
                const Vec4 channels(Vec3(color.r, color.g, color.b) * light, finish.glow);
                // Clamped first, as a byte holds no more than 255. The added half rounds to the
                // nearest: 0.5 becomes 128.
                _vertices.push_back({corner, normal, glm::clamp(channels, 0.0f, 1.0f) * 255.0f + 0.5f});
            }
        }
    }

    std::vector<MeshVertex> _vertices;
    std::shared_ptr<Palette> _palette;
    // Its own chance: a model looks the same in every run, and loading one does not disturb the game's.
    RandomSource _random{1};
};

} // namespace

std::vector<MeshVertex> BakeShapes(const Json& shapes) {
    Baker baker;
    // The outermost list starts at the origin with no colours swapped and a nesting of 0.
    baker.AddAll(shapes, {});
    return baker.Take();
}

} // namespace Velkaro::Engine
