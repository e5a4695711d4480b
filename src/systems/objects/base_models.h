/*
 * Wraps data records in models that warehouses can find by id. Arena and Progress take their
 * record at construction and keep their own copy of its id. The two sale classes start empty, get
 * their record through AssociateWith and read the id straight from it, so that call has to come
 * before any getter that reads the record. A Sale then needs a second step, in which
 * SalesWarehouse sets the store product that its price is read from.
 */
#pragma once

#include "engine/container/container.h"
#include "kernel/mvc/model.h"
#include "model/data_warehouse.h"
#include "model/records/progress_records.h"
#include "model/records/store_records.h"

namespace Velkaro::Core {

class IGameStaticModel;

/// A band of ratings.
class Arena : public IModel {
public:
    explicit Arena(std::shared_ptr<ArenaStaticModel> arenaTemplate)
        : _id(arenaTemplate->id), _template(std::move(arenaTemplate)) {}

    std::string Id() const override { return _id; }
    void SetId(std::string id) override { _id = std::move(id); }
    const std::shared_ptr<ArenaStaticModel>& Template() const { return _template; }
    int MinElo() const { return _template->min_elo; }
    /// Not included in the band.
    int MaxElo() const { return _template->max_elo; }
    const std::string& GachaOnWinId() const { return _template->gacha_on_win; }

private:
    // Has to stay declared before _template: members initialize in declaration order, and the
    // constructor reads the id from the pointer that it then moves into _template. Swapped, the
    // read would dereference a null pointer.
    std::string _id;
    std::shared_ptr<ArenaStaticModel> _template;
};

/// A store product that the server offers this player for a while.
class ISale : public IModel {
public:
    virtual const std::shared_ptr<SaleDynamicModel>& Data() const = 0;
    virtual std::string InAppId() const = 0;
    virtual const std::shared_ptr<InAppStaticModel>& InApp() const = 0;
    virtual void SetInApp(std::shared_ptr<InAppStaticModel> inApp) = 0;
    virtual int StartTime() const = 0;
    virtual int EndTime() const = 0;
    virtual float Price() const = 0;
    virtual void AssociateWith(std::shared_ptr<SaleDynamicModel> data) = 0;
    virtual bool IsWarehouseFilled(const std::string& resourceName) const = 0;
};

class Sale : public ISale {
public:
    const std::shared_ptr<SaleDynamicModel>& Data() const override { return _data; }
    std::string InAppId() const override { return _data->in_app; }
    const std::shared_ptr<InAppStaticModel>& InApp() const override { return _inApp; }
    void SetInApp(std::shared_ptr<InAppStaticModel> inApp) override { _inApp = std::move(inApp); }
    int StartTime() const override { return _data->start_time; }
    int EndTime() const override { return _data->end_time; }
    // The price comes from the store product and not from the sale's own record, so it is 0 until
    // SetInApp has supplied one.
    float Price() const override { return _inApp ? float(_inApp->pseudoprice) : 0.0f; }
    // Replaces the record only; a product set earlier stays until SetInApp is called again.
    void AssociateWith(std::shared_ptr<SaleDynamicModel> data) override { _data = std::move(data); }
    bool IsWarehouseFilled(const std::string& resourceName) const override {
        return _inApp && _inApp->IsWarehouseFilled(resourceName);
    }
    std::string Id() const override { return _data->id; }
    // Writes into the record itself, so whoever shares that pointer sees the new id as well. Arena
    // and Progress change just their own copy.
    void SetId(std::string id) override { _data->id = std::move(id); }

private:
    std::shared_ptr<SaleDynamicModel> _data;
    std::shared_ptr<InAppStaticModel> _inApp;
};

using SaleFactory = Engine::Factory<ISale>;

/// An offer whose price grows with each purchase.
class IIncrementalSale : public IModel {
public:
    virtual const std::shared_ptr<IncrementalSaleDynamicModel>& Data() const = 0;
    virtual void AssociateWith(std::shared_ptr<IncrementalSaleDynamicModel> data) = 0;
    // This getter and those below go through the virtual Data(), so a subclass supplies just the
    // record, which must be set by then.
    const std::string& Prize() const { return Data()->prize; }
    const std::string& Type() const { return Data()->type; }
    int Amount() const { return Data()->amount; }
    int Limit() const { return Data()->limit; }
    const std::string& Resource() const { return Data()->resource; }
    int BasePrice() const { return Data()->base_price; }
    int Multiplier() const { return Data()->by_purchase_multiplier; }
    int TimesPurchased() const { return Data()->times_purchased; }
    int EndTime() const { return Data()->end_time; }
};

class IncrementalSale : public IIncrementalSale {
public:
    const std::shared_ptr<IncrementalSaleDynamicModel>& Data() const override { return _data; }
    void AssociateWith(std::shared_ptr<IncrementalSaleDynamicModel> data) override { _data = std::move(data); }
    std::string Id() const override { return _data->id; }
    void SetId(std::string id) override { _data->id = std::move(id); }

private:
    std::shared_ptr<IncrementalSaleDynamicModel> _data;
};

using IncrementalSaleFactory = Engine::Factory<IIncrementalSale>;

/// A counter of the player that quests read by id; "<resource>_COLLECTED" counts what was collected of a resource.
class Progress : public IModel {
public:
    explicit Progress(std::shared_ptr<ProgressDynamicModel> data) : _id(data->id), _data(std::move(data)) {}

    std::string Id() const override { return _id; }
    void SetId(std::string id) override { _id = std::move(id); }
    const std::shared_ptr<ProgressDynamicModel>& Data() const { return _data; }

private:
    // Declared before _data for the same reason as in Arena: the id is read before the pointer is
    // moved.
    std::string _id;
    std::shared_ptr<ProgressDynamicModel> _data;
};

class ArenasWarehouse : public DataWarehouse<Arena> {};
class IncrementalSalesWarehouse : public DataWarehouse<IIncrementalSale> {};
class ProgressWarehouse : public DataWarehouse<Progress> {};

/// Gives each sale its store product.
class SalesWarehouse : public DataWarehouse<ISale> {
public:
    static void Describe(Type<SalesWarehouse>& type);

    // False when the sale names a product that the lookup does not give. Declaring this overload
    // hides the base class's others, which the using-declaration brings back.
    bool ResolveReferences(ISale& sale) override;
    using DataWarehouse<ISale>::ResolveReferences;

private:
    Injected<IGameStaticModel> _gameStaticModel;
};

} // namespace Velkaro::Core
