#include "engine/core/known_cast.h"

#include <gmock/gmock.h>

namespace Velkaro {
namespace {

using Engine::KnownCast;

struct Base {
    virtual ~Base() = default;
    int base = 1;
};
struct Face {
    virtual ~Face() = default;
    virtual int Which() const = 0;
};
struct Other {
    virtual ~Other() = default;
    double other = 2;
};
// The interface lies at a different offset in each class, so that a remembered offset of the wrong class would show.
struct First : Base, Face {
    int Which() const override { return 1; }
};
struct Second : Base, Other, Face {
    int Which() const override { return 2; }
};
struct Neither : Base {};

TEST(KnownCast, GivesWhatADynamicCastGivesForEachClassTheFirstTimeAndAfter) {
    First first;
    Second second;
    Neither neither;
    const std::array<Base*, 3> objects{&first, &second, &neither};
    for (int round = 0; round < 3; ++round)
        for (Base* object : objects) {
            EXPECT_EQ(KnownCast<Face>(object), dynamic_cast<Face*>(object));
            EXPECT_EQ(KnownCast<const Other>(static_cast<const Base*>(object)), dynamic_cast<const Other*>(object));
        }
    EXPECT_EQ(KnownCast<Face>(static_cast<Base*>(&second))->Which(), 2);
    EXPECT_EQ(KnownCast<Face>(static_cast<Base*>(nullptr)), nullptr);
}

} // namespace
} // namespace Velkaro
