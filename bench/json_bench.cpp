/*
 * Times the parsing of about a megabyte of JSON, first alone and then with typed records filled
 * from it, so that the difference between the two is the cost of filling. Both make the same text
 * before their timed loop.
 */
#include "engine/core/ordered_map.h"
#include "engine/reflect/type.h"

#include <benchmark/benchmark.h>

namespace Velkaro::Bench {
namespace {

struct Record {
    // These keys must match the ones that OneMegabyte writes.
    static void Describe(Type<Record>& type) {
        type.Field<&Record::id>("id");
        type.Field<&Record::category>("category");
        type.Field<&Record::level>("level");
        type.Field<&Record::price>("price");
        type.Field<&Record::unlocked>("unlocked");
        type.Field<&Record::costs>("costs");
    }

    std::string id;
    std::string category;
    int level = 0;
    double price = 0;
    bool unlocked = false;
    std::vector<int> costs;
};

using Records = OrderedMap<std::string, std::shared_ptr<Record>>;

std::string OneMegabyte() {
    std::string text = "{";
    // The size is checked before each entry, so the text passes the limit by less than one entry.
    // Entry 120 gets level 20 (120 % 50) and price 120.25.
    for (int i = 0; text.size() < 1'000'000; ++i)
        text += fmt::format(R"("ZONE_{0}":{{"id":"ZONE_{0}","category":"PRODUCTION","level":{1},"price":{0}.25,)"
                            R"("unlocked":true,"costs":[10,200,3000,{0}]}},)",
                            i, i % 50);
    // Each entry ends in a comma; the closing brace replaces the last one, which JSON would not
    // allow.
    text.back() = '}';
    return text;
}

void JsonParseOnly(benchmark::State& state) {
    const std::string text = OneMegabyte();
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::Parse(text));
}

void JsonPopulate(benchmark::State& state) {
    const std::string text = OneMegabyte();
    std::size_t filled = 0;
    // The parsed tree and the records are temporaries, so freeing them is timed too.
    for (auto _ : state)
        filled = FromJson<Records>(Json::Parse(text)).size();
    state.counters["records"] = static_cast<double>(filled);
}

BENCHMARK(JsonParseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(JsonPopulate)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Velkaro::Bench
