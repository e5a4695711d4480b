#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/installer.h"

#include <map>
#include <optional>

namespace Velkaro::Prototype {

class IGlobalStaticModel {
public:
    virtual ~IGlobalStaticModel() = default;

    virtual const std::string& Id() const = 0;
    virtual const std::string& Value() const = 0;
};

/// One tuning value of the game data, as text.
struct GlobalStaticModel : IGlobalStaticModel {
    static void Describe(Type<GlobalStaticModel>& type);

    const std::string& Id() const override { return id; }
    const std::string& Value() const override { return value; }

    std::string id;
    std::string value;
};

/// Implemented by a game's static model, which is bound as this too.
class IGlobalsTable {
public:
    virtual ~IGlobalsTable() = default;
    virtual const OrderedMap<std::string, std::shared_ptr<GlobalStaticModel>>& Globals() const = 0;
};

class IGlobalsRepository {
public:
    virtual ~IGlobalsRepository() = default;
    virtual std::vector<std::shared_ptr<const IGlobalStaticModel>> GetStaticModels() const = 0;
};

/// Reads the globals from the game's static model.
class GlobalsRepository : public IGlobalsRepository {
public:
    static void Describe(Type<GlobalsRepository>& type);

    std::vector<std::shared_ptr<const IGlobalStaticModel>> GetStaticModels() const override;

private:
    Injected<IGlobalsTable> _gameStaticModel;
};

/// Tuning values by their exact id. One that is missing or does not parse reads as empty, 0 or false.
class IGlobalsSystem {
public:
    virtual ~IGlobalsSystem() = default;

    virtual std::string GetString(std::string_view id) const = 0;
    virtual int GetInt(std::string_view id) const = 0;
    /// "15%" reads as 0.15.
    virtual float GetFloat(std::string_view id) const = 0;
    /// Split at each comma, untrimmed; none for a missing id.
    virtual std::optional<std::vector<std::string>> GetStringArray(std::string_view id) const = 0;
    virtual bool GetBool(std::string_view id) const = 0;

    /// Takes a copy of the table: newer game data shows only after the next call.
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

class GlobalsSystem : public IGlobalsSystem {
public:
    static void Describe(Type<GlobalsSystem>& type);

    std::string GetString(std::string_view id) const override { return std::string(Raw(id)); }
    int GetInt(std::string_view id) const override;
    float GetFloat(std::string_view id) const override;
    std::optional<std::vector<std::string>> GetStringArray(std::string_view id) const override;
    bool GetBool(std::string_view id) const override;

    void Initialize() override;
    void Dispose() override { _rawValues.clear(); }

private:
    std::string_view Raw(std::string_view id) const;

    Injected<IGlobalsRepository> _repository;
    std::map<std::string, std::string, std::less<>> _rawValues;
};

/// Binds `IGlobalsSystem` and `IGlobalsRepository`. The game binds `IGlobalsTable`.
class GlobalsModuleInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Prototype
