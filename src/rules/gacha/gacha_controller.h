#pragma once

#include "engine/core/ordered_map.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Velkaro::Core {

/// Gives a uniform integer from 0 up to, not including, its argument, and 0 when that is below 1.
using GachaRandom = std::function<int(int)>;

/// One thing that a category can give. The game interprets both texts.
struct PrizeCategory {
    std::string type;
    /// After a leading "%", a list of alternatives separated by ",".
    std::string json;
};

struct Category {
    /// Throws when there are none.
    const PrizeCategory& GetRandomPrize(const GachaRandom& random) const;
    void RemoveJsonFromPrizes(std::string_view json);

    std::vector<PrizeCategory> prizes;
};

/// One line of a chest: up to `qty` prizes of a category, until a roll fails.
struct PrizeChest {
    int GetFinalQuantity(const GachaRandom& random) const;
    int GetMin() const;
    int GetMax() const;

    std::string category;
    int qty = 0;
    /// Units a prize: "n" or "min-max".
    std::string force_qty;
    double probability = 1;
    bool highlight = false;
};

struct Chest {
    std::string id;
    int weight = 0;
    /// When above 0, what the units of the forced lines must add up to.
    int force_total = 0;
    std::vector<PrizeChest> prizes;
    /// The forced lines, counted from 1.
    std::vector<int> force_qty_columns;
};

struct PrizeResult {
    std::string type;
    int value = 0;
    bool highlight = false;
    std::string json;
    int max = 0;
    int min = 0;
};

/// Draws prizes from named tables of weighted chests.
class GachaController {
public:
    /// Draws from a generator that the whole process shares.
    GachaController();
    explicit GachaController(GachaRandom random) : _random(std::move(random)) {}

    /// Adds or replaces the categories and tables that it names. Throws `ParseError`, and then changes nothing.
    void SetDefinition(std::string_view json);
    /// Null for an unknown table, or one whose weights add up to 0.
    const Chest* GetRandomChest(const std::string& gachaName) const;
    /// The prizes of one chest as a JSON array; none when there is no chest to choose.
    std::optional<std::string> Launch(const std::string& gachaName) const;
    /// No prize with this payload can be drawn afterwards.
    void RemoveJsonFromCategoriesPrizes(std::string_view json);

private:
    PrizeResult MakePrize(const PrizeChest& line, const Category& category) const;

    GachaRandom _random;
    OrderedMap<std::string, Category> _categories;
    OrderedMap<std::string, std::vector<Chest>> _gachas;
};

} // namespace Velkaro::Core
