/*
 * Checks when a tavern construction takes a builder and when it gives the builder back. Each case
 * calls `Prepare` first, which makes the tavern need a builder, fixes its costs and times, fills
 * the stock and watches the first instance. The steps then run in order on one clock, each
 * building on the state that the last one left. The cases come in three groups: paid operations,
 * operations called with `Free`, and instant operations while another tavern holds the only
 * builder.
 */
#include "rules/checks/suites.h"

namespace Velkaro::Core::RuleChecks {
namespace {

/// For `spendResources`.
constexpr bool Free = false;

/// What a case changes of the tavern, besides making it need a builder.
struct TavernEdits {
    /// Whether the upgrade to level 1 also gets its cost of 200 wood and its 20 seconds.
    bool upgrade = false;
    // Applied to both levels. Cases that put up a second tavern need 2. It stays after `upgrade`,
    // because designated initializers must follow the order of declaration.
    int limit = 1;
};

/// Edits the tavern, sets the stock and names the instance.
std::string Prepare(UnitTests& t, std::initializer_list<ResourceAmount> stock, TavernEdits edits = {}) {
    t.Template(Tavern).worker_required = "builder";
    // Level 0 is the creation: 100 wood and 10 seconds, which is why a tavern created at 0 is
    // finished at 10.
    t.Edit(Tavern, 0, {.limit = edits.limit, .duration = 10, .first = Wood(100)});
    // Without `upgrade` only the limit changes here, and the cost and time of level 1 stay as the
    // fixture has them.
    t.Edit(Tavern, 1, {.limit = edits.limit});
    if (edits.upgrade)
        t.Edit(Tavern, 1, {.duration = 20, .first = Wood(200)});
    t.Stock(stock);
    return t.Watch("Test_Building_01");
}

void AddPaid(Suite& suite) {
    suite.Add("testWorkerRequiredForCreate", [](UnitTests& t) {
        const std::string id = Prepare(t, {Wood(100), Builders(1)});
        // The wood is spent for good, while the builder is only lent: 1 becomes 0 at the start and
        // 1 again at the finish.
        t.Step(t.At(0).Create(id, Tavern), true, {.wood = 0, .builder = 0});
        t.Step(t.At(10).FinishBuild(id), true, {.wood = 0, .builder = 1});
    });

    suite.Add("testWorkerRequiredForCreateFail", [](UnitTests& t) {
        // There is enough wood but no builder, so the creation must be refused and must leave the
        // 100 wood untouched.
        const std::string id = Prepare(t, {Wood(100), Builders(0)});
        t.Step(t.At(0).Create(id, Tavern), false, {.wood = 100, .builder = 0});
    });

    suite.Add("testWorkerRequiredForCreateInstant", [](UnitTests& t) {
        const std::string id = Prepare(t, {Wood(100), Gems(2), Builders(1)});
        // An instant creation is paid with 2 gems in place of the wood, and the builder count does
        // not move.
        t.Step(t.At(0).CreateInstantly(id, Tavern), true, {.wood = 100, .gems = 0, .builder = 1});
    });

    suite.Add("testWorkerNotRequiredForCreateInstant", [](UnitTests& t) {
        // The same purchase with no builder at all, which shows that the instant way does not ask
        // for one.
        const std::string id = Prepare(t, {Wood(100), Gems(2), Builders(0)});
        t.Step(t.At(0).CreateInstantly(id, Tavern), true, {.wood = 100, .gems = 0, .builder = 0});
    });

    suite.Add("testWorkerRequiredForBuild", [](UnitTests& t) {
        // The 300 wood cover both constructions: 100 for the creation and 200 for the upgrade. The
        // upgrade starts at 10 and takes 20 seconds, so it ends at 30.
        const std::string id = Prepare(t, {Wood(300), Builders(1)}, {.upgrade = true});
        t.Step(t.At(0).Create(id, Tavern), true, {.wood = 200, .builder = 0});
        t.Step(t.At(10).FinishBuild(id), true, {.wood = 200, .builder = 1});
        t.Step(t.At(10).Build(id, 1), true, {.wood = 0, .builder = 0});
        t.Step(t.At(30).FinishBuild(id), true, {.wood = 0, .builder = 1});
    });

    suite.Add("testWorkerRequiredForBuildInstant", [](UnitTests& t) {
        // The upgrade to level 1, with 200 wood and 20 seconds, takes 4 gems where the creation,
        // with half of both, takes 2.
        const std::string id = Prepare(t, {Wood(300), Gems(4), Builders(1)}, {.upgrade = true});
        t.Step(t.At(0).Create(id, Tavern), true, {.wood = 200, .gems = 4, .builder = 0});
        t.Step(t.At(10).FinishBuild(id), true, {.wood = 200, .gems = 4, .builder = 1});
        t.Step(t.At(10).BuildInstantly(id, 1), true, {.wood = 200, .gems = 0, .builder = 1});
    });

    suite.Add("testWorkerRequiredForFinishInstant", [](UnitTests& t) {
        const std::string id = Prepare(t, {Wood(300), Gems(1), Builders(1)}, {.upgrade = true});
        t.Step(t.At(0).Create(id, Tavern), true, {.wood = 200, .gems = 1, .builder = 0});
        t.Step(t.At(10).FinishBuild(id), true, {.wood = 200, .gems = 1, .builder = 1});
        t.Step(t.At(10).Build(id, 1), true, {.wood = 0, .gems = 1, .builder = 0});
        // At 20, half of the upgrade's 20 seconds are left. Its wood was paid at the start, so 1
        // gem is enough, and the builder returns.
        t.Step(t.At(20).FinishBuildInstantly(id), true, {.wood = 0, .gems = 0, .builder = 1});
    });
}

// `Free` waives wood and gems but not the builder: a timed construction still takes it from 1 to 0
// until it finishes.
void AddFree(Suite& suite) {
    suite.Add("testFreeCreate", [](UnitTests& t) {
        const std::string id = Prepare(t, {Wood(300), Builders(1)}, {.upgrade = true});
        t.Step(t.At(0).Create(id, Tavern, Free), true, {.wood = 300, .builder = 0});
        t.Step(t.At(10).FinishBuild(id), true, {.wood = 300, .builder = 1});
    });

    suite.Add("testFreeCreateInstantly", [](UnitTests& t) {
        const std::string id = Prepare(t, {Wood(300), Gems(2), Builders(1)}, {.upgrade = true});
        t.Step(t.At(0).CreateInstantly(id, Tavern, Free), true, {.wood = 300, .gems = 2, .builder = 1});
    });

    suite.Add("testFreeBuild", [](UnitTests& t) {
        const std::string id = Prepare(t, {Wood(300), Gems(2), Builders(1)}, {.upgrade = true});
        // The instant creation leaves the clock at 0, so the 20 seconds of the upgrade end at 20.
        t.Step(t.At(0).CreateInstantly(id, Tavern, Free), true, {.wood = 300, .gems = 2, .builder = 1});
        t.Step(t.At(0).Build(id, 1, Free), true, {.wood = 300, .gems = 2, .builder = 0});
        t.Step(t.At(20).FinishBuild(id), true, {.wood = 300, .gems = 2, .builder = 1});
    });

    suite.Add("testFreeBuildInstantly", [](UnitTests& t) {
        const std::string id = Prepare(t, {Wood(300), Gems(2), Builders(1)}, {.upgrade = true});
        t.Step(t.At(0).CreateInstantly(id, Tavern, Free), true, {.wood = 300, .gems = 2, .builder = 1});
        t.Step(t.At(0).BuildInstantly(id, 1, Free), true, {.wood = 300, .gems = 2, .builder = 1});
    });

    suite.Add("testFreeFinishInstantly", [](UnitTests& t) {
        const std::string id = Prepare(t, {Wood(300), Gems(2), Builders(1)}, {.upgrade = true});
        t.Step(t.At(0).CreateInstantly(id, Tavern, Free), true, {.wood = 300, .gems = 2, .builder = 1});
        // This upgrade is paid, 300 less 200 wood, so that only the finish is free. The 2 gems
        // must still be there afterwards.
        t.Step(t.At(0).Build(id, 1), true, {.wood = 100, .gems = 2, .builder = 0});
        t.Step(t.At(10).FinishBuildInstantly(id, Free), true, {.wood = 100, .gems = 2, .builder = 1});
    });
}

// One tavern holds the single builder while another is completed instantly. The count must stay at
// 0, because the instant operation neither needs the builder nor gives back the one in use.
void AddConcurrent(Suite& suite) {
    suite.Add("testCreateInstantlyWhileCreating", [](UnitTests& t) {
        const std::string id = Prepare(t, {Wood(300), Gems(2), Builders(1)}, {.upgrade = true, .limit = 2});
        t.Step(t.At(0).Create(id, Tavern), true, {.builder = 0});
        t.Step(t.At(0).CreateInstantly(t.Watch("TAVERN_A"), Tavern), true, {.building = false, .builder = 0});
    });

    suite.Add("testBuildInstantlyWhileBuilding", [](UnitTests& t) {
        // The 400 wood pay for two creations of 100 and one timed upgrade of 200.
        const std::string id = Prepare(t, {Wood(400), Gems(4), Builders(1)}, {.upgrade = true, .limit = 2});
        t.Edit(Tavern, 1, {.duration = 10});
        t.Step(t.At(0).Create(id, Tavern), true, {.builder = 0});
        t.Step(t.At(10).FinishBuild(id), true, {.builder = 1});
        t.Step(t.At(10).Create(t.Watch("TAVERN_A"), Tavern), true, {.building = true, .builder = 0});
        t.Step(t.At(20).FinishBuild("TAVERN_A"), true, {.building = false, .builder = 1});
        // Watches the first tavern again, so that `building` speaks of the one being upgraded. The
        // next step switches back to the second.
        t.Step(t.At(20).Build(t.Watch(id), 1), true, {.building = true, .builder = 0});
        t.Step(t.At(20).BuildInstantly(t.Watch("TAVERN_A"), 1), true, {.building = false, .builder = 0});
    });
}

} // namespace

void AddWorkerCases(Suite& suite) {
    AddPaid(suite);
    AddFree(suite);
    AddConcurrent(suite);
}

} // namespace Velkaro::Core::RuleChecks
