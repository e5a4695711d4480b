/*
 * Checks how the container builds object graphs, using a Hen and an Egg that need each other.
 * Describe lists the members to inject, and the bindings decide whether a request gets a shared
 * object, a new one, one from the parent or an error. The last tests cover eager creation and the
 * Initialize, Tick and Dispose hooks, which Hooked records in a list owned by the test.
 */
#include "engine/container/container.h"
#include "engine/reflect/type.h"
#include "tests/engine/support/test_engine.h"

#include <gmock/gmock.h>

namespace Velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Egg;

struct IBird {
    virtual ~IBird() = default;
};

struct Hen : Object, IBird {
    static void Describe(Type<Hen>& type) { type.Inject<&Hen::egg>(); }
    Injected<Egg> egg;
};

struct Egg {
    static void Describe(Type<Egg>& type) {
        type.Inject<&Egg::bird>();
        type.InjectOptional<&Egg::spare>("spare");
    }
    explicit Egg(int size = 1) : size(size) {}

    int size;
    Injected<IBird> bird;
    Injected<Hen> spare;
};

struct Hooked : IInitializable, ITickable, IDisposable {
    Hooked(std::string name, std::vector<std::string>& calls) : name(std::move(name)), calls(calls) {}
    void Initialize() override { calls.push_back("initialise " + name); }
    void Tick() override { calls.push_back("tick " + name); }
    void Dispose() override { calls.push_back("dispose " + name); }

    std::string name;
    std::vector<std::string>& calls;
};

TEST(Container, InjectsCyclesInterfacesAndIds) {
    Container container;
    container.Bind<Hen>().As<IBird>();
    container.Bind<Egg>();
    Hen& hen = container.Resolve<Hen>();
    // The circle closes on the same hen, not on a second one made for the egg.
    EXPECT_EQ(hen.egg->bird.Get(), &hen);
    EXPECT_FALSE(hen.egg->spare);

    // A binding with an id stands beside the plain one. Injecting the egg again then fills the
    // optional member that was left empty before.
    container.Bind<Hen>().WithId("spare");
    container.Inject(*hen.egg);
    EXPECT_TRUE(hen.egg->spare);
    EXPECT_NE(hen.egg->spare.Get(), &hen);
}

TEST(Container, AChildAsksItsParentAndMakesNewObjects) {
    Container parent;
    parent.Bind<Hen>().As<IBird>();
    parent.Bind<Egg>();
    Container child(&parent);
    child.Bind<Egg>().Transient();
    child.BindFactory<Egg, int>();

    EXPECT_NE(child.ResolveNew<Egg>(), child.ResolveNew<Egg>());
    // The 3 goes to Egg's constructor, while the bird is still injected, here from the parent.
    const auto egg = child.Resolve<Factory<Egg, int>>().Create(3);
    EXPECT_EQ(egg->size, 3);
    EXPECT_EQ(egg->bird.Get(), &parent.Resolve<IBird>());
    // The parent's Hen gets the parent's Egg, even when asked for through a child that binds Egg
    // itself.
    EXPECT_EQ(child.Resolve<Hen>().egg.Get(), &parent.Resolve<Egg>());
}

TEST(Container, WhatIsMissingEndlessOrGoneThrows) {
    // Outlives the container, so that its egg can be tried after the container is gone.
    Hen hen;
    {
        Container container;
        EXPECT_THAT([&] { container.Inject(hen); }, testing::ThrowsMessage<Error>(HasSubstr("Hen asks for Egg")));
        container.Bind<Hen>().As<IBird>().Transient();
        container.Bind<Egg>().Transient();
        // With both transient, each new hen needs a new egg and each egg a new hen, without end.
        EXPECT_THROW(container.Inject(hen), Error);
        container.Bind<Egg>();
        container.BindInstance(Ref(&hen)).As<IBird>();
        container.Inject(hen);
        EXPECT_EQ(hen.egg->size, 1);
    }
    EXPECT_THROW(*hen.egg, Error);
}

struct IPerch {
    virtual ~IPerch() = default;
};

struct Coop : Object, IBird, IPerch {
    Coop() { ++made; }
    static inline int made = 0;
};

TEST(Container, AnEagerOneIsMadeAtTheStartAndAnswersForEachOfItsInterfaces) {
    // The count is static and would carry over if the test were repeated in one process.
    Coop::made = 0;
    Container container;
    container.Bind<Coop>().As<IBird, IPerch>().Eager();
    EXPECT_EQ(Coop::made, 0);
    container.Initialize();
    EXPECT_EQ(Coop::made, 1);
    Coop& coop = container.Resolve<Coop>();
    EXPECT_EQ(dynamic_cast<Coop*>(&container.Resolve<IBird>()), &coop);
    EXPECT_EQ(dynamic_cast<Coop*>(&container.Resolve<IPerch>()), &coop);
    EXPECT_EQ(Coop::made, 1);
}

TEST(Container, RunsHooksOnceInBindingOrder) {
    // Declared outside the block because the dispose entries are written as the container is
    // destroyed.
    std::vector<std::string> calls;
    {
        Container container;
        const auto a = std::make_shared<Hooked>("a", calls);
        container.BindInstance(a);
        container.BindFrom<Hooked>([&](Container&) { return std::make_shared<Hooked>("b", calls); }).WithId("b");
        // The same object bound twice must still get each hook once.
        container.BindInstance(a).WithId("again");
        container.Initialize();
        container.Tick();
    }
    EXPECT_THAT(calls, ElementsAre("initialise a", "initialise b", "tick a", "tick b", "dispose a", "dispose b"));
}

} // namespace
} // namespace Velkaro
