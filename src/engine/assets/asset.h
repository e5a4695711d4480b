#pragma once

#include "engine/core/object.h"

#include <string>

namespace Velkaro::Engine {

/// Something loaded from the content folder once, and shared. A member `std::shared_ptr<MyAsset>` is set by path.
/// By default it is a YAML file that holds its listed members; "$type" may name a derived class.
class Asset : public Object {
public:
    /// The file's name without folder and extension.
    std::string Name() const;
    /// From the content root, without extension; empty for an asset written in place or made in code.
    const std::string& Path() const { return _path; }

    /// A kind with a format of its own overrides these two.
    virtual std::string_view Extension() const { return ".yaml"; }
    /// `file` is for error messages.
    virtual void Load(const std::string& bytes, const std::string& file);

private:
    friend class AssetStore;

    std::string _path;
};

/// A ".txt", ".json" or ".csv" file as it stands.
class TextAsset : public Asset {
public:
    const std::string& Text() const { return _text; }

    std::string_view Extension() const override { return ".txt .json .csv"; }
    void Load(const std::string& bytes, const std::string&) override { _text = bytes; }

private:
    std::string _text;
};

} // namespace Velkaro::Engine
