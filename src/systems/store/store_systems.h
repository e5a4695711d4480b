#pragma once

// Buying, as sales and the developers' pages see it. The services implement these.

#include "engine/assets/asset.h"
#include "engine/container/container.h"
#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "engine/routine/routine.h"

namespace Velkaro::Core {

class CallInApp;
class INativeSubscription;
struct CallInGame;
struct InAppStaticModel;
struct InGameStaticModel;

VELKARO_ENUM(PURCHASE_RESULT, ERROR, IN_PROCESS, SUCCESS, CANCEL, PURCHASING_UNAVAILABLE);

// Where a `Purchase` takes either kind, name it: `OnPurchase{this, &Shop::OnBought}`.
using OnPurchase = Action<PURCHASE_RESULT>;
/// Gets the call that went to the server, or else one that was never sent and has only its `result`.
using OnPurchaseEnds = Action<CallInApp&>;
using OnInGamePurchaseEnds = Action<CallInGame&>;

/// The `result` of a call that was never sent, besides the server's 1 and 2.
inline constexpr int PurchaseCanceledResult = -1;
inline constexpr int PurchasingUnavailableResult = -2;

/// A product as the store shows it to this player.
struct NativeInApp {
    std::string sku;
    std::string title;
    std::string description;
    std::string price;
    std::string currencySymbol;
    std::string currencyCode;
    float priceValue = 0;
};

class InAppSettings : public Asset {
public:
    static void Describe(Type<InAppSettings>& type);

    /// The attempts that may follow a first one that failed.
    int maxPurchaseTries = 1;
};

/// The platform's store: its catalogue, and one purchase at a time.
class INativeInAppSystem {
public:
    virtual ~INativeInAppSystem() = default;

    virtual const InAppSettings& Settings() const = 0;
    /// By sku.
    virtual const OrderedMap<std::string, NativeInApp>& NativeInApps() const = 0;
    virtual const OrderedMap<std::string, std::shared_ptr<INativeSubscription>>& NativeSubcriptions() const = 0;
    virtual bool AreNativeInAppsLoaded() const = 0;
    virtual PURCHASE_RESULT LastPurchaseResult() const = 0;
    // Of the last purchase. The signature is empty when the store gave none.
    virtual const std::string& Receipt() const = 0;
    virtual const std::string& Signature() const = 0;
    virtual const std::vector<std::string>& Skus() const = 0;

    /// Ends once the store has been asked for its products; they come later.
    virtual Routine Initialize() = 0;
    virtual void RequestInAppsData() = 0;
    /// Is ignored, without an answer, while another purchase is in process.
    virtual void Purchase(const std::string& sku, OnPurchase callback) = 0;
    virtual bool HasPurchased(const std::string& sku) const = 0;
    /// Takes the ended call that carried a receipt, whatever its outcome. If the server has judged the receipt, the
    /// store is told that the purchase is complete; if not, the store delivers it again at the next start.
    virtual void SettlePurchase(const CallInApp& call) = 0;
};

/// Buys a product in the store and has the server grant it. A purchase is ignored while another is in process.
class IInAppSystem : public IInitializable {
public:
    /// Of the current or last purchase.
    virtual const std::shared_ptr<InAppStaticModel>& InApp() const = 0;
    virtual PURCHASE_RESULT LastPurchaseResult() const = 0;
    /// `context` says where the purchase began, such as "Shop".
    virtual void Purchase(std::shared_ptr<InAppStaticModel> inApp, std::string context, OnPurchase onFinished) = 0;
    virtual void Purchase(std::shared_ptr<InAppStaticModel> inApp, std::string context, OnPurchaseEnds onEnds) = 0;
};

/// Buys an offer for a resource of the game, which only the server checks and takes.
class IInGameSystem : public IInitializable {
public:
    virtual const std::shared_ptr<InGameStaticModel>& InGame() const = 0;
    virtual PURCHASE_RESULT LastPurchaseResult() const = 0;
    virtual void Purchase(std::shared_ptr<InGameStaticModel> inGame, std::string context, OnPurchase onFinished) = 0;
};

} // namespace Velkaro::Core
