/*
 * Reads prize tables from JSON and draws from them. A launch picks one chest of a table by weight,
 * goes through its lines in order, and draws prizes from each line's category while the line's
 * probability rolls succeed. When the chest forces a total, the quantities of chosen lines are
 * then adjusted toward it, and the results are written as a JSON array. Chance enters through
 * `_random` alone, so a controller built with a scripted function gives repeatable draws.
 */
#include "rules/gacha/gacha_controller.h"

#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/json/json.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "rules/saturate.h"

#include <deque>
#include <mutex>
#include <random>
#include <set>

namespace Velkaro::Core {
namespace {

// Probabilities are rolled in steps of 1/10000: at 0.25, the rolls 0 to 2499 pass and 2500 to 9999
// fail.
constexpr int ProbabilitySteps = 10000;
constexpr int TriesForUniquePrize = 15;
/// Far above any real line; it keeps a slip in a sheet from drawing until the memory runs out.
constexpr int MostPrizesPerLine = 10000;

/// Indexes into the results: one line's unique prizes, the latest first.
using LinePrizes = std::deque<std::size_t>;

int SharedRandom(int count) {
    // The generator changes with each draw and serves every thread, so the lock must cover the
    // draw itself.
    static std::mutex mutex;
    static RandomSource source(std::random_device{}());
    const std::scoped_lock lock(mutex);
    return source.Range(0, count);
}

// A sheet's empty cell arrives as null.
int IntOrZero(const Json& value) {
    return value.IsNull() ? 0 : value.AsInt();
}

std::string TextOrEmpty(const Json& value) {
    return value.IsNull() ? "" : value.AsText();
}

PrizeChest ReadLine(const Json& json) {
    PrizeChest line{json.At("category").AsText(), IntOrZero(json["qty"]), TextOrEmpty(json["force_qty"])};
    if (line.qty > MostPrizesPerLine)
        throw ParseError("A line of {} has more than {} prizes", line.category, MostPrizesPerLine);
    if (const Json& probability = json["probability"]; !probability.IsNull())
        line.probability = probability.AsDouble();
    // The key in the definition is spelled `hightlight`, while the results are written with
    // `highlight`. A null leaves the default, as it does for the probability.
    if (const Json& highlight = json["hightlight"]; !highlight.IsNull())
        line.highlight = highlight.AsBool();
    return line;
}

Chest ReadChest(const Json& json) {
    Chest chest{TextOrEmpty(json["id"]), IntOrZero(json["weight"]), IntOrZero(json["force_total"]), {}, {}};
    for (const Json& line : json.At("prizes").Items())
        chest.prizes.push_back(ReadLine(line));
    if (const Json& columns = json["force_total_columns"]; !columns.IsNull())
        for (const Json& column : columns.Items())
            chest.force_qty_columns.push_back(IntOrZero(column));
    return chest;
}

// Moves quantities one prize after another until the total fits, each within its own bounds. With
// a total of 10 and two prizes of 3 and 4, both ranging from 1 to 5, 3 units are missing: the
// first rises to 5, the second takes the last 1 and becomes 5. If all reach their bounds first,
// the remainder stays unmet.
void ForceTotal(const Chest& chest, const std::vector<LinePrizes>& lines, std::vector<PrizeResult>& results) {
    std::vector<PrizeResult*> forced;
    // Columns count from 1, and those outside the chest's lines are ignored.
    for (const int column : chest.force_qty_columns)
        if (column >= 1 && column <= std::ssize(lines))
            for (const std::size_t index : lines[column - 1])
                forced.push_back(&results[index]);

    std::int64_t missing = chest.force_total;
    for (const PrizeResult* prize : forced)
        missing -= prize->value;
    for (PrizeResult* prize : forced) {
        if (missing == 0)
            break;
        const std::int64_t wanted = prize->value + missing;
        prize->value = missing < 0 ? std::max(prize->min, Saturate(wanted)) : std::min(prize->max, Saturate(wanted));
        missing = wanted - prize->value;
    }
}

std::string Write(const std::vector<PrizeResult>& results) {
    Json list = Json::MakeArray();
    for (const PrizeResult& prize : results)
        list.Add(Json::MakeObject({{"min", prize.min},
                                   {"max", prize.max},
                                   {"json", prize.json},
                                   {"highlight", prize.highlight},
                                   {"value", prize.value},
                                   {"type", prize.type}}));
    return list.Dump();
}

} // namespace

const PrizeCategory& Category::GetRandomPrize(const GachaRandom& random) const {
    return prizes.at(random(int(prizes.size())));
}

void Category::RemoveJsonFromPrizes(std::string_view json) {
    std::erase_if(prizes, [&](const PrizeCategory& prize) { return prize.json == json; });
}

int PrizeChest::GetFinalQuantity(const GachaRandom& random) const {
    const int min = GetMin();
    // Both ends are included: "2-5" rolls one of 4 values, 0 to 3, and adds 2. If the maximum is
    // below the minimum, the roll gives 0 and the minimum stands.
    return random(SaturatedSum(GetMax(), -min, 1)) + min;
}

// A single number is both first and last part of the split, so "3" gives 3 as minimum and as
// maximum. Text that is not a number counts as 0.
int PrizeChest::GetMin() const {
    return TryParseInt(Strings::Split(force_qty, '-').front()).value_or(0);
}

int PrizeChest::GetMax() const {
    return TryParseInt(Strings::Split(force_qty, '-').back()).value_or(0);
}

GachaController::GachaController() : _random(SharedRandom) {}

void GachaController::SetDefinition(std::string_view json) {
    const Json definition = Json::Parse(json);
    // Works on copies and moves them in at the end, so an exception halfway leaves the current
    // tables as they were.
    auto categories = _categories;
    for (const auto& [name, prizes] : definition.At("categories").Members()) {
        Category& category = categories[name] = {};
        for (const Json& prize : prizes.Items())
            category.prizes.push_back({prize.At("type").AsText(), TextOrEmpty(prize["json"])});
    }
    auto gachas = _gachas;
    for (const auto& [name, chests] : definition.At("gachas").Members()) {
        std::vector<Chest>& table = gachas[name] = {};
        for (const Json& chest : chests.Items())
            table.push_back(ReadChest(chest));
    }
    _categories = std::move(categories);
    _gachas = std::move(gachas);
}

// The pointer leads into the stored tables, so it must not be kept across a `SetDefinition`.
const Chest* GachaController::GetRandomChest(const std::string& gachaName) const {
    const std::vector<Chest>* table = FindValue(_gachas, gachaName);
    if (!table)
        return nullptr;
    std::int64_t total = 0;
    for (const Chest& chest : *table)
        total += chest.weight;
    if (total <= 0)
        return nullptr;

    // Each chest takes a stretch of the roll as long as its weight. With weights 1 and 3, a roll
    // of 0 picks the first chest and 1 to 3 the second.
    std::int64_t roll = _random(Saturate(total));
    for (const Chest& chest : *table) {
        roll -= chest.weight;
        if (roll < 0)
            return &chest;
    }
    return nullptr;
}

std::optional<std::string> GachaController::Launch(const std::string& gachaName) const {
    const Chest* chest = GetRandomChest(gachaName);
    if (!chest)
        return std::nullopt;

    std::vector<PrizeResult> results;
    std::vector<LinePrizes> lines;
    std::set<std::pair<std::string, std::string>> drawn;
    for (const PrizeChest& line : chest->prizes) {
        // Added even for a line that is skipped below, because forced columns find their line by
        // position.
        LinePrizes& unique = lines.emplace_back();
        const Category* category = FindValue(_categories, line.category);
        if (!category || category->prizes.empty())
            continue;
        // A failed roll ends the whole line, not just one prize. At probability 1 it cannot fail,
        // since rolls stay below 10000.
        for (int left = line.qty; left > 0 && _random(ProbabilitySteps) < line.probability * ProbabilitySteps; --left) {
            PrizeResult prize;
            for (int tries = 0; tries < TriesForUniquePrize; ++tries) {
                prize = MakePrize(line, *category);
                // Type and payload must be new across the whole chest. After 15 repeats the last
                // draw is kept anyway, but it is not listed in `unique`, so forcing a total leaves
                // its quantity alone.
                if (drawn.emplace(prize.type, prize.json).second) {
                    // The size is the index that this prize gets when it is appended below.
                    // Indexes stay valid as the vector grows, where pointers would not.
                    unique.push_front(results.size());
                    break;
                }
            }
            results.push_back(std::move(prize));
        }
    }
    if (chest->force_total > 0)
        ForceTotal(*chest, lines, results);
    return Write(results);
}

void GachaController::RemoveJsonFromCategoriesPrizes(std::string_view json) {
    for (auto category = _categories.begin(); category != _categories.end(); ++category)
        category.value().RemoveJsonFromPrizes(json);
}

PrizeResult GachaController::MakePrize(const PrizeChest& line, const Category& category) const {
    // Takes a copy, so replacing and moving the texts leaves the category intact. For "%a,b" one
    // of "a" and "b" becomes the payload.
    auto [type, json] = category.GetRandomPrize(_random);
    if (json.starts_with('%')) {
        const std::vector<std::string> alternatives = Strings::Split(json.substr(1), ',');
        json = alternatives.at(_random(int(alternatives.size())));
    }
    // The quantity is rolled last, after the prize and its alternative; a scripted random function
    // has to answer in that order.
    return {std::move(type), line.GetFinalQuantity(_random), line.highlight, std::move(json), line.GetMax(),
            line.GetMin()};
}

} // namespace Velkaro::Core
