/*
 * Checks that a queue serves its visitors one after another and pays for them. A small stall
 * template and a one-row table supply the content, and the test drives the queue by hand with
 * Tick. Visitor records what the queue asks of it, which the checks then read.
 */
#include "city/simulation/zones/kelm_zones_system.h"
#include "city/simulation/zones/queue_controller.h"
#include "engine/assets/assets.h"
#include "engine/ui/label.h"
#include "kernel/data/data_reader.h"
#include "tests/city/support/city_engine.h"

#include <gtest/gtest.h>

namespace Velkaro::Kelm {
namespace {

struct Visitor : Object, IQueueEntity {
    bool IsMoving() const override { return isMoving; }
    // The slots differ in x alone, so x tells where a visitor was sent.
    void MoveTo(Vec3 position) override { place = position.x; }
    void OnQueueExit() override { isServed = true; }

    bool isMoving = false;
    float place = 0;
    bool isServed = false;
};

TEST(Queue, ServesItsVisitorsInTurnForMoney) {
    Testing::CityEngine city(
        {.files = {{"city/ds_queues.csv", "id,income,time,capacity\nMARKET,7,2,2\n"}, {"city/stall.yaml", R"(
name: Stall
QueueController: {}
QueueView: {timedJobTarget: ., queueSlots: [First, Second], worldWidget: Waiting}
children:
  - {name: First, Transform: {position: [1, 0, 0]}}
  - {name: Second, Transform: {position: [2, 0, 0]}}
  - {name: Waiting, RectTransform: {}, Label: {}, QueueWorldWidget: {label: .}}
)"}}});
    IZonesSystem& zones = city.Resolve<IZonesSystem>();
    QueueController& queue = *Instantiate(Assets::LoadTemplate("stall")).GetComponent<QueueController>();
    queue.SetModel(std::make_shared<QueueModel>(*Core::DataReader::Instance(), zones.FindStaticModel("MARKET"), 0));
    zones.Add(queue);
    queue.Initialize();

    Visitor visitors[4];
    for (Visitor& visitor : visitors)
        queue.AddToQueue(visitor);
    // A visitor still on the way holds up the service, so progress stays at 0.
    visitors[0].isMoving = true;
    city.Step();
    EXPECT_EQ(city.Find<Label>("Waiting").Text(), "3/2");
    EXPECT_EQ(visitors[2].place, 2);
    EXPECT_EQ(visitors[3].place, 0);
    EXPECT_EQ(queue.ProcessingProgress(), 0);

    visitors[0].isMoving = false;
    // Service takes 2 seconds: 1 of 2 gives 0.5, the 5 while paused do not count, and 1 more
    // completes it and pays the income of 7.
    queue.Tick(1);
    queue.SetPaused(true);
    queue.Tick(5);
    EXPECT_EQ(queue.ProcessingProgress(), 0.5f);
    queue.SetPaused(false);
    queue.Tick(1);
    EXPECT_TRUE(visitors[0].isServed);
    EXPECT_EQ(visitors[1].place, 1);
    EXPECT_EQ(city.Amount(eResource::MONEY), 1007);
}

} // namespace
} // namespace Velkaro::Kelm
