/*
 * Drives character weapons, projectiles, poison puddles and turrets inside a test engine, with
 * time advanced by hand through Tick, Step and the engine's run calls. A shot passes from the
 * weapon controller, which spends the round, to its shooting controller, which launches a pooled
 * projectile, and the damage shows once that projectile has landed. Tests therefore launch first,
 * let the engine run, and read hit points last. The player starts with a three-round pistol of
 * damage 10, and a normal zombie with 30 hit points. Static records are shared and read live, so a
 * test may change a weapon's speed, fire rate or knockback after it was equipped. The turret tests
 * build on the same characters but move the player out of the way.
 */
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "survival/characters/controllers/characters_events_emitter.h"
#include "survival/characters/turrets/turrets.h"
#include "survival/world/decorations/triggerable_decorations.h"
#include "survival/world/events/events_service.h"
#include "survival/world/goals/goals_ports.h"
#include "tests/survival/characters/support/weapons_fixture.h"

namespace Velkaro::Drovane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using WeaponFakes::Brain;
using WeaponFakes::WeaponsFixture;

struct WeaponsTest : WeaponsFixture {
    std::shared_ptr<ICharacterController> player = Spawn("PLAYER", Vec3(0));

    // Dereferences the weapon in hand, so it must not be called while the character is unarmed,
    // for example after DespawnCurrentWeapon.
    WeaponController& Pistol() { return *WeaponsOf(player).CurrentWeapon(); }
    // Fetched anew at each call because equipping again replaces the weapon and its shooting
    // controller. The cast assumes that the weapon shoots through a WeaponShootingController,
    // since a failed pointer cast would be dereferenced here.
    WeaponShootingController& PistolShooting() { return *dynamic_cast<WeaponShootingController*>(Pistol().Shooting()); }
    // Weapons aim at scene objects, not at character controllers, so the tests translate through
    // the owner of the root transform. The same object also carries the position that range checks
    // read.
    SceneObject& ObjectOf(const std::shared_ptr<ICharacterController>& character) {
        return character->GetTransform(ICharacterPositions::ROOT).Owner();
    }
    /// Until the projectiles that the pistol launched have all landed or run out.
    void Land() {
        // The limit of 6 is longer than the five seconds after which a projectile runs out, so
        // even one that misses is gone by then. The result of the wait is dropped, and the
        // expectations after each call judge the outcome.
        engine.RunUntil([&] { return PistolShooting().SpawnedProjectileIDs().empty(); }, 6);
    }
};

// Follows the ammunition and the hit points side by side: rounds go 3, 2, 1, 0 while the zombie
// goes 30, 20, 10. The two differ at the crate, which costs a round but harms nobody.
TEST_F(WeaponsTest, AShotSpendsARoundAndItsProjectileHurtsTheTargetThroughItsHitPoints) {
    const auto zombie = Spawn("ZOMBIE_NORMAL", Vec3(0, 0, 3));
    EXPECT_EQ(AmmoOf(player).CurrentAmmo(), 3u) << "every equip starts full";

    // A null target is refused before the round is spent, so neither the count nor the list of
    // projectiles changes.
    Pistol().ShootTarget(nullptr);
    EXPECT_EQ(AmmoOf(player).CurrentAmmo(), 3u);
    EXPECT_THAT(PistolShooting().SpawnedProjectileIDs(), IsEmpty());

    Pistol().ShootTarget(&ObjectOf(zombie));
    EXPECT_EQ(AmmoOf(player).CurrentAmmo(), 2u);
    // Asserted rather than expected, because the next line indexes the first element.
    ASSERT_EQ(PistolShooting().SpawnedProjectileIDs().size(), 1u);
    EXPECT_THAT(PistolShooting().SpawnedProjectileIDs()[0], HasSubstr("Projectile_"));
    Land();
    EXPECT_EQ(Hp(zombie), 20);
    EXPECT_THAT(PistolShooting().SpawnedProjectileIDs(), IsEmpty()) << "back in the pool";

    // Something that projectiles cannot fly at still costs the round.
    SceneObject& crate = SceneObject::Create("Crate");
    // The round is taken before the launch is tried, so a failed launch still lowers the count
    // from 2 to 1 and leaves an error in the log.
    Pistol().ShootTarget(&crate);
    EXPECT_EQ(AmmoOf(player).CurrentAmmo(), 1u);
    EXPECT_THAT(engine.log.Take(LogLevel::Error), ElementsAre(HasSubstr("Unable to shoot to Crate")));
    EXPECT_THAT(PistolShooting().SpawnedProjectileIDs(), IsEmpty());

    // This shot uses the last round. The one after it finds the magazine empty, and the count is
    // unsigned, so it has to stay at 0 instead of wrapping round.
    Pistol().ShootTarget(&ObjectOf(zombie));
    EXPECT_FALSE(AmmoOf(player).HasAmmo());
    Pistol().ShootTarget(&ObjectOf(zombie));
    EXPECT_EQ(AmmoOf(player).CurrentAmmo(), 0u);
    Land();
    EXPECT_EQ(Hp(zombie), 10) << "the empty weapon launched nothing";
}

TEST_F(WeaponsTest, TheInfiniteAmmunitionEffectLetsOnlyThePlayerShootWithoutSpending) {
    const auto zombie = Spawn("ZOMBIE_NORMAL", Vec3(0, 0, 3));
    // Three shots empty the magazine without any wait, as ShootTarget itself does not check the
    // fire rate. All three projectiles may be in the air together, and Land waits for the last of
    // them.
    for (int shot = 0; shot < 3; ++shot)
        Pistol().ShootTarget(&ObjectOf(zombie));
    Land();
    ASSERT_FALSE(AmmoOf(player).HasAmmo());

    // The fake effects system keys the effect by character id, so it is switched on for this
    // player alone.
    effects->infiniteAmmoFor.insert(player->Id());
    Pistol().ShootTarget(&ObjectOf(zombie));
    Pistol().ShootTarget(&ObjectOf(zombie));
    EXPECT_EQ(AmmoOf(player).CurrentAmmo(), 0u);
    Land();
    // Five hits of 10 on 30 hit points give -20. The value is not cut at zero here, which lets it
    // count hits beyond the third.
    EXPECT_EQ(Hp(zombie), -20);

    effects->infiniteAmmoFor.clear();
    Pistol().ShootTarget(&ObjectOf(zombie));
    EXPECT_THAT(PistolShooting().SpawnedProjectileIDs(), IsEmpty());
}

// Two shots leave 1 round, the first stay makes it 2, the second 3, and the third has no room left
// to fill.
TEST_F(WeaponsTest, AReloadPointAddsOneRoundAtEachStayUpToTheCapacity) {
    const auto zombie = Spawn("ZOMBIE_NORMAL", Vec3(0, 0, 3));
    Pistol().ShootTarget(&ObjectOf(zombie));
    Pistol().ShootTarget(&ObjectOf(zombie));
    auto& reload = engine.Find<AmmoReloadToPlayerSensorAdapter>("Reload");
    auto& detectable = Part<DrovaneCharacterControllerBehaviour>(player);
    // The sensor callback is called directly, so one call is exactly one stay and no overlap has
    // to be simulated.
    reload.OnTagStayInside(detectable);
    EXPECT_EQ(AmmoOf(player).CurrentAmmo(), 2u);
    reload.OnTagStayInside(detectable);
    reload.OnTagStayInside(detectable);
    EXPECT_EQ(AmmoOf(player).CurrentAmmo(), 3u);

    AmmoOf(player).ConsumeAmmo();
    // From 2 rounds, adding 5 would give 7, and the capacity of 3 cuts it.
    AmmoOf(player).AddAmmo(5);
    EXPECT_EQ(AmmoOf(player).CurrentAmmo(), 3u) << "cut at the capacity";
    // Enemies never run out.
    EXPECT_TRUE(AmmoOf(zombie).HasAmmo());
    // An enemy's count stays at 1 after a round is consumed, so HasAmmo keeps answering true.
    AmmoOf(zombie).ConsumeAmmo();
    EXPECT_EQ(AmmoOf(zombie).CurrentAmmo(), 1u);
}

// The revive goes through the use case and not the weapon, which shows that the refill is wired to
// it: the pistol holds 1 round before and 3 after.
TEST_F(WeaponsTest, AReviveRefillsThePlayersWeapon) {
    const auto zombie = Spawn("ZOMBIE_NORMAL", Vec3(0, 0, 3));
    Pistol().ShootTarget(&ObjectOf(zombie));
    Pistol().ShootTarget(&ObjectOf(zombie));
    engine.GetContainer().Resolve<PlayerCharacterUseCases>().RevivePlayer();
    EXPECT_EQ(AmmoOf(player).CurrentAmmo(), 3u);
}

// A rate of 2 shots a second means an interval of 0.5 s, reached here as 0.49 + 0.01. The range is
// 6 and includes its limit, so 6.01 is already too far.
TEST_F(WeaponsTest, TheShotTimerTheRangeAndThePlayersLevelBonus) {
    const auto zombie = Spawn("ZOMBIE_NORMAL", Vec3(0, 0, 6));
    WeaponShootingController& shooting = PistolShooting();
    EXPECT_FLOAT_EQ(shooting.FireRate(), 2);
    EXPECT_FALSE(shooting.CanShoot()) << "a new weapon waits one interval";
    shooting.Tick(0.49f);
    EXPECT_FALSE(shooting.CanShoot());
    shooting.Tick(0.01f);
    EXPECT_TRUE(shooting.CanShootToTarget(&ObjectOf(zombie))) << "the limit itself is in range";
    ObjectOf(zombie).GetTransform().SetPosition(Vec3(0, 0, 6.01f));
    EXPECT_FALSE(shooting.CanShootToTarget(&ObjectOf(zombie)));

    // Level 2 raises the pistol from 2 to 2.5 shots a second. The rate is worked out when asked
    // for, so the weapon need not be equipped again.
    Part<WeaponFakes::Leveling>(player).level = 2;
    EXPECT_FLOAT_EQ(shooting.FireRate(), 2.5f);
    const auto hands = dynamic_cast<WeaponShootingController*>(WeaponsOf(zombie).CurrentWeapon()->Shooting());
    EXPECT_FLOAT_EQ(hands->FireRate(), 1.25f) << "the player's bonus speeds up every weapon";

    // Without a guard, the interval for this rate would be one divided by zero. The long tick
    // shows that no amount of waiting makes the weapon ready.
    staticModel->weapons.at("P92")->_fireRate = 0;
    shooting.Tick(1000);
    EXPECT_FALSE(shooting.CanShoot()) << "a fire rate of 0 never shoots";
}

// The farther zombie is spawned first, so picking the first one found would give the wrong target.
// An attack has two stages: Tick starts the animation, and the animation's shot event later
// launches the projectile.
TEST_F(WeaponsTest, StandingStillThePlayerAttacksTheNearestLivingEnemyInRangeAndTheShotEventFires) {
    const auto far = Spawn("ZOMBIE_NORMAL", Vec3(0, 0, 5));
    const auto near = Spawn("ZOMBIE_NORMAL", Vec3(0, 0, 2));
    CharacterWeapons& weapons = WeaponsOf(player);
    auto& animations = Part<WeaponFakes::Animations>(player);

    weapons.Tick(0.4f);
    EXPECT_EQ(animations.attacks, 0) << "the timer has not run out";
    // 0.4 + 0.1 completes the pistol's interval of 0.5 s.
    weapons.Tick(0.1f);
    EXPECT_EQ(animations.attacks, 1);
    EXPECT_TRUE(weapons.IsAttacking());
    EXPECT_EQ(weapons.CurrentTarget(), &ObjectOf(near));
    weapons.Tick(1);
    EXPECT_EQ(animations.attacks, 1) << "one attack at a time";

    // The nearest dies before the shot event: the shot goes to the other.
    Part<Brain>(near).dead = true;
    Part<CharacterAnimationEvents>(player).ShootProjectile();
    Part<CharacterAnimationEvents>(player).FinishAttack();
    EXPECT_FALSE(weapons.IsAttacking());
    Land();
    EXPECT_EQ(Hp(far), 20);
    EXPECT_EQ(Hp(near), 30);
    EXPECT_FLOAT_EQ(Part<DrovanePlayerCharacterStamina>(player).CurrentStamina(), 95);

    // Nobody left to shoot at: nothing is spent.
    Part<Brain>(far).dead = true;
    Part<CharacterAnimationEvents>(player).ShootProjectile();
    EXPECT_EQ(AmmoOf(player).CurrentAmmo(), 2u);
    EXPECT_FLOAT_EQ(Part<DrovanePlayerCharacterStamina>(player).CurrentStamina(), 95);
}

// Cancelling comes before the shot event, so the first attack costs no stamina and the player
// still has 100 when the second half begins.
TEST_F(WeaponsTest, MovingCancelsTheAttackAndTheShotNeedsMoreStaminaThanItCosts) {
    Spawn("ZOMBIE_NORMAL", Vec3(0, 0, 2));
    CharacterWeapons& weapons = WeaponsOf(player);
    auto& animations = Part<WeaponFakes::Animations>(player);
    weapons.Tick(0.5f);
    ASSERT_TRUE(weapons.IsAttacking());
    weapons.SetIsAttackingAllowed(false);
    EXPECT_FALSE(weapons.IsAttacking());
    EXPECT_EQ(animations.cancels, 1);
    // A full second is twice the pistol's interval, so it is the ban on attacking that holds the
    // next attack back, not the timer.
    weapons.Tick(1);
    EXPECT_EQ(animations.attacks, 1);

    weapons.SetIsAttackingAllowed(true);
    // Leaves 5 stamina, and a shot needs strictly more than its cost of 5.
    Part<DrovanePlayerCharacterStamina>(player).ConsumeStamina(95);
    weapons.Tick(0.1f);
    EXPECT_EQ(animations.attacks, 1) << "5 stamina left for a shot that costs 5";
    // Lifts the stamina above 5. The two ticks of 0.1 are together shorter than the interval, so
    // the timer was already due and stamina alone had blocked the attack.
    Part<DrovanePlayerCharacterStamina>(player).RestoreStamina(0.5f);
    weapons.Tick(0.1f);
    EXPECT_EQ(animations.attacks, 2);
}

// A returned weapon is free again only after an engine step, while its parent changes at once.
// Copies of one holder also share a spawn id, so a return by id alone could pick the wrong one.
TEST_F(WeaponsTest, EquippingAgainTakesAFreshCopyAndEveryReturnHitsTheCopyInHand) {
    CharacterWeapons& weapons = WeaponsOf(player);
    const std::string id = "P92" + std::to_string(player->Id());
    EXPECT_EQ(weapons.WeaponPoolSpawnId(), id);
    WeaponController* first = weapons.CurrentWeapon();

    weapons.UseWeapon(eWeaponType::P92);
    WeaponController* second = weapons.CurrentWeapon();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "the first is still on its way back";
    EXPECT_EQ(first->Owner().Parent()->Name(), "P92 Pool");
    EXPECT_EQ(second->Owner().Parent(), &ObjectOf(player));

    // Lets the first copy finish its return, so that a free copy and the held one now exist under
    // the same id. The despawn below has to choose the held one.
    engine.Step();
    weapons.DespawnCurrentWeapon();
    EXPECT_EQ(weapons.CurrentWeapon(), nullptr);
    EXPECT_EQ(second->Owner().Parent()->Name(), "P92 Pool") << "the held copy goes back, not the stale free one";
    engine.Step();
    EXPECT_FALSE(second->Owner().IsActiveSelf());

    // Two holders of one type hold two copies.
    weapons.UseWeapon(eWeaponType::P92);
    const auto other = Spawn("PLAYER", Vec3(3, 0, 0));
    EXPECT_NE(WeaponsOf(other).CurrentWeapon(), weapons.CurrentWeapon());
}

// Covers two separate cases: a type with no template, and an enemy whose damage comes from its own
// record instead of the weapon's.
TEST_F(WeaponsTest, ATypeWithoutATemplateLeavesTheCharacterUnarmedAndAnEnemyHitsWithItsOwnDamage) {
    CharacterWeapons& weapons = WeaponsOf(player);
    weapons.UseWeapon(eWeaponType::BOW);
    EXPECT_EQ(weapons.CurrentWeapon(), nullptr);
    EXPECT_THAT(engine.log.Take(LogLevel::Error), ElementsAre(HasSubstr("No weapon template found for BOW")));
    // With no weapon in hand, both the tick and the animation's shot event must do nothing rather
    // than reach through a null pointer.
    weapons.Tick(1);
    Part<CharacterAnimationEvents>(player).ShootProjectile();

    const auto zombie = Spawn("ZOMBIE_NORMAL", Vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(WeaponsOf(zombie).CurrentWeapon()->Damage(), 7) << "the enemy record's attack damage";
    // Melee damage goes to what the vision holds, so the vision is refreshed before the hit event.
    // The hit of 7 takes the player from 100 to 93.
    Part<CharacterVision>(zombie).Refresh();
    Part<CharacterAnimationEvents>(zombie).DealMeleeDamage();
    EXPECT_EQ(Hp(player), 93);
    ObjectOf(zombie).GetTransform().SetPosition(Vec3(0, 0, 2));
    Part<CharacterAnimationEvents>(zombie).DealMeleeDamage();
    EXPECT_EQ(Hp(player), 93) << "out of reach";
}

TEST_F(WeaponsTest, EveryWeaponOfTheGamePlaysItsHoldersAttackAtTheSpeedOfItsFireRate) {
    // An attack clip played at speed 0 never reaches its hit and end events: the holder would attack once for good.
    weaponsSettings->weapons = Engine::Assets::Load<WeaponsSettings>("settings/WeaponsSettings")->weapons;
    // The weapons are equipped on a zombie, since the templates are not tied to the kind of
    // holder.
    const auto zombie = Spawn("ZOMBIE_NORMAL", Vec3(0, 0, 3));
    // Each pair gives the length in seconds of the attack clip that goes with the weapon. Speed is
    // length times fire rate, so that one clip fills one interval: at 2 shots a second, the 0.4 s
    // clip plays at 0.8 and lasts 0.5 s.
    for (const auto& [type, seconds] : {std::pair(eWeaponType::P92, 0.4f), std::pair(eWeaponType::MELEE_ZOMBIE, 0.8f),
                                        std::pair(eWeaponType::POISON_SPITTER, 0.9f)}) {
        WeaponsOf(zombie).UseWeapon(type);
        ASSERT_NE(WeaponsOf(zombie).CurrentWeapon(), nullptr) << EnumName(type);
        const float fireRate = WeaponsOf(zombie).CurrentShooting()->FireRate();
        EXPECT_FLOAT_EQ(Part<WeaponFakes::Animations>(zombie).attackSpeed, seconds * fireRate) << EnumName(type);
    }
}

TEST_F(WeaponsTest, AKnockbackPushesAPushableCharacterAway) {
    const auto zombie = Spawn("ZOMBIE_NORMAL", Vec3(0, 0, 3));
    // The body makes the zombie pushable. Gravity is off so that the velocity read at the end
    // comes from the knockback.
    auto& body = ObjectOf(zombie).AddComponent<Engine::Rigidbody>();
    body.SetUseGravity(false);
    Pistol().ShootTarget(&ObjectOf(zombie));
    Land();
    EXPECT_THAT(Part<Brain>(zombie).sent, IsEmpty()) << "the pistol's record has no knockback";

    // Changes the shared record, and the pistol already in hand uses the new value at its next
    // shot.
    staticModel->weapons.at("P92")->_projectileKnockback = 4;
    Pistol().ShootTarget(&ObjectOf(zombie));
    Land();
    EXPECT_THAT(Part<Brain>(zombie).sent, ElementsAre("PushAway"));
    // The player stands at the origin and the zombie at z = 3, so a push away from the shooter
    // points along positive z.
    EXPECT_GT(body.Velocity().z, 0) << "away from the shooter";
    EXPECT_EQ(Hp(zombie), 10) << "one impact a shot";
}

TEST_F(WeaponsTest, AFastProjectileLandsOnTheFirstColliderOfItsTargetInItsWayWhateverItsLayer) {
    const auto zombie = Spawn("ZOMBIE_NORMAL", Vec3(0, 0, 3));
    // A shield that the zombie holds in front of it, on a layer of its own: at 50 units a second a round moves a unit
    // a step, and meets the shield at one step and the zombie's own sphere only at the next.
    SceneObject& shield = SceneObject::Create("Shield", &ObjectOf(zombie));
    shield.SetLayer("Obstacle");
    shield.GetTransform().SetLocalPosition(Vec3(0, 1, -1.5f));
    shield.AddComponent<BoxCollider>().SetSize(Vec3(2, 2, 0.2f));
    staticModel->weapons.at("P92")->_projectileSpeed = 50;

    // Shoot is called directly because it hands back the projectile, whose resting place is read
    // below. No round is spent on this path in the test.
    IWeaponProjectile* shot = PistolShooting().Shoot(&ObjectOf(zombie));
    ASSERT_TRUE(shot);
    Land();
    EXPECT_EQ(Hp(zombie), 20);
    // The shield's centre is at 3 - 1.5 = 1.5 and half its depth is 0.1, so its near face is at
    // 1.4. A projectile that moved a whole step before checking would stop beyond it.
    EXPECT_NEAR(shot->Placement().Position().z, 1.4f, 0.01f);
}

// At speed 0 the projectile stays where it was launched, so its lifetime alone can end it. The two
// runs bracket five seconds, at 4.9 and 5.1.
TEST_F(WeaponsTest, AProjectileThatCannotReachItsTargetRunsOutAfterFiveSeconds) {
    const auto zombie = Spawn("ZOMBIE_NORMAL", Vec3(0, 0, 3));
    staticModel->weapons.at("P92")->_projectileSpeed = 0;
    Pistol().ShootTarget(&ObjectOf(zombie));
    engine.Run(4.9);
    EXPECT_EQ(PistolShooting().SpawnedProjectileIDs().size(), 1u);
    engine.Run(0.2);
    EXPECT_THAT(PistolShooting().SpawnedProjectileIDs(), IsEmpty());
    EXPECT_EQ(Hp(zombie), 30);
}

// Looks up templates and records separately: MG5 has neither and gives null in both places,
// without an error being expected.
TEST_F(WeaponsTest, TheFirstSettingOfATypeWinsAndEveryTypeWithARecordIsFound) {
    SceneObject& other = SceneObject::Create("Other");
    weaponsSettings->weapons.push_back({.type = eWeaponType::P92, .weaponTemplate = &other});
    EXPECT_EQ(weaponsSettings->GetWeaponTemplate(eWeaponType::P92).Get(), &engine.Find("Templates/P92"));
    EXPECT_EQ(weaponsSettings->GetWeaponTemplate(eWeaponType::MG5), nullptr);
    auto& repository = engine.GetContainer().Resolve<WeaponsRepository>();
    EXPECT_EQ(repository.GetStaticModel(eWeaponType::TURRET)->id, "TURRET");
    EXPECT_EQ(repository.GetStaticModel(eWeaponType::MG5), nullptr);
}

// The spit flies at a mark left where the player stood, not at the player. When it lands, the mark
// is released and a puddle appears on the ground beneath, which then works and dries up by itself.
TEST_F(WeaponsTest, ASpitLandsWhereItsTargetStoodAndLeavesAPuddleThatSlowsTheFirstToStepIn) {
    const auto spitter = Spawn("ZOMBIE_NORMAL", Vec3(0, 0, 4));
    CharacterWeapons& weapons = WeaponsOf(spitter);
    weapons.UseWeapon(eWeaponType::POISON_SPITTER);
    ASSERT_TRUE(weapons.CurrentWeapon());
    auto& spit = *dynamic_cast<PoisonSpitterWeaponShootingController*>(weapons.CurrentShooting());
    // A wall below the mark, where the puddle is laid.
    SceneObject& ground = SceneObject::Create("Ground");
    ground.SetLayer("Ground");
    ground.GetTransform().SetPosition(Vec3(0, -0.5f, 0));
    ground.AddComponent<BoxCollider>().SetSize(Vec3(10, 0.2f, 10));

    weapons.CurrentWeapon()->ShootTarget(&ObjectOf(player));
    EXPECT_EQ(spit.SpawnedTargetCount(), 1u);
    // Moves the player away while the spit is in flight, to tell the marked place at x = 0 from
    // the player's present one at x = 3.
    player->GetTransform(ICharacterPositions::ROOT).SetPosition(Vec3(3, 0, 0));
    engine.RunUntil([&] { return !spit.SpawnedPuddles().empty(); }, 3);
    ASSERT_EQ(spit.SpawnedPuddles().size(), 1u);
    EXPECT_EQ(spit.SpawnedTargetCount(), 0u);
    auto* puddle = dynamic_cast<PoisonPuddle*>(spit.SpawnedPuddles().front().puddle);
    EXPECT_THAT(puddle->Id(), HasSubstr("Spitter Target - "));
    EXPECT_NEAR(puddle->GetTransform().Position().x, 0, 0.01f) << "where the player stood at the shot";
    // The ground box is centred at -0.5 and is 0.2 high, so its top lies at -0.4.
    EXPECT_NEAR(puddle->GetTransform().Position().y, -0.4f, 0.01f) << "on the ground below";
    EXPECT_EQ(Hp(player), 100) << "a spit hurts nobody";

    // Walks the player into the puddle and gives physics two steps to report the overlap. One
    // effect is created and applied once, though the player stays inside.
    player->GetTransform(ICharacterPositions::ROOT).SetPosition(Vec3(0));
    engine.Step(2);
    ASSERT_EQ(effects->created.size(), 1u);
    EXPECT_EQ(effects->created[0]->params.EntityId, player->Id());
    EXPECT_EQ(effects->created[0]->params.EffectType, eEffectType::SPEED_BOOST);
    // The effect is a speed boost with a factor below one, and this is how the puddle slows.
    EXPECT_FLOAT_EQ(effects->created[0]->params.EffectValue, 0.5f);
    EXPECT_EQ(effects->created[0]->applied, 1);

    engine.Run(4);
    EXPECT_TRUE(spit.SpawnedPuddles().empty()) << "it dries up after its time";

    // The next spits are marked afresh: each puddle has an id of its own, and each dries up in its own time.
    weapons.CurrentWeapon()->ShootTarget(&ObjectOf(player));
    engine.Step(30);
    weapons.CurrentWeapon()->ShootTarget(&ObjectOf(player));
    engine.RunUntil([&] { return spit.SpawnedPuddles().size() == 2; }, 3);
    ASSERT_EQ(spit.SpawnedPuddles().size(), 2u);
    EXPECT_NE(spit.SpawnedPuddles()[0].id, spit.SpawnedPuddles()[1].id);
    EXPECT_EQ(spit.SpawnedTargetCount(), 0u);
    // Copied, because the list shrinks below and a reference into it would no longer be
    // dependable.
    const std::string later = spit.SpawnedPuddles()[1].id;
    engine.RunUntil([&] { return spit.SpawnedPuddles().size() < 2; }, 5);
    ASSERT_EQ(spit.SpawnedPuddles().size(), 1u);
    EXPECT_EQ(spit.SpawnedPuddles()[0].id, later) << "the later puddle outlasts the earlier";
    engine.Run(1);
    EXPECT_TRUE(spit.SpawnedPuddles().empty());
}

// Adds a working turret to the weapon fixture. The player spawned by the base is moved 50 units
// aside so that it takes no part, and the turret is stepped by hand.
struct TurretTest : WeaponsTest {
    TurretTest() {
        player->GetTransform(ICharacterPositions::ROOT).SetPosition(Vec3(50, 0, 0));
        // The template itself stays untouched, and the copy is initialized explicitly before any
        // test uses it. The pointer's own initializer runs before this body, so it does not undo
        // the assignment.
        SceneObject& copy = Instantiate(engine.Find("Templates/Turret"));
        turret = copy.GetComponent<TurretBehaviour>();
        turret->Initialize();
    }

    // Tests refresh the vision themselves, which fixes the moment and the order in which enemies
    // are noticed.
    void See() { turret->Vision()->Refresh(); }
    IDrovaneEnemyCharacterController* Enemy(const std::shared_ptr<ICharacterController>& character) {
        return dynamic_cast<IDrovaneEnemyCharacterController*>(character.get());
    }

    TurretBehaviour* turret = nullptr;
};

// The rabbit is nearest at distance 1 but is not an enemy. The two zombies are both 3 away, so the
// one seen first wins, which is why See is called between the two spawns.
TEST_F(TurretTest, ItAimsAtTheNearestLivingEnemyFirstComeOnTiesAndNeverAtAnAnimal) {
    const auto rabbit = Spawn("ANIMAL_RABBIT", Vec3(0, 0, 1));
    const auto first = Spawn("ZOMBIE_NORMAL", Vec3(3, 0, 0));
    See();
    const auto second = Spawn("ZOMBIE_NORMAL", Vec3(-3, 0, 0));
    See();
    EXPECT_EQ(turret->EnemiesInVision(), 2u) << "the rabbit is not held";
    // A step of zero time chooses a target without moving the shot timer on.
    turret->Step(0);
    EXPECT_EQ(turret->NearestEnemy(), Enemy(first));

    Part<Brain>(first).dead = true;
    EXPECT_EQ(turret->EnemiesInVision(), 2u);
    turret->Step(0);
    EXPECT_EQ(turret->EnemiesInVision(), 1u) << "the dead are dropped at the next step";
    EXPECT_EQ(turret->NearestEnemy(), Enemy(second));

    ObjectOf(second).GetTransform().SetPosition(Vec3(-20, 0, 0));
    See();
    EXPECT_EQ(turret->EnemiesInVision(), 0u) << "one that leaves is dropped at once";
}

// The interval is 1 / 4 = 0.25 s, reached here as 0.2 + 0.05. The attack ends at the shot event,
// whether or not a projectile leaves.
TEST_F(TurretTest, ItShootsAfterOneIntervalAndAShotEventWithoutATargetStillEndsTheAttack) {
    const auto zombie = Spawn("ZOMBIE_NORMAL", Vec3(0, 0, 4));
    See();
    turret->Step(0.2f);
    EXPECT_FALSE(turret->IsAttacking()) << "4 shots a second wait 0.25 s";
    turret->Step(0.05f);
    EXPECT_TRUE(turret->IsAttacking());

    // The target dies in the middle of the shoot animation.
    Part<Brain>(zombie).dead = true;
    turret->ShootProjectileFromWeapon();
    EXPECT_FALSE(turret->IsAttacking()) << "else the turret would never fire again";

    const auto next = Spawn("ZOMBIE_NORMAL", Vec3(0, 0, 5));
    See();
    // No time passes in this step and yet an attack starts, so the shot that found no target did
    // not use up the interval.
    turret->Step(0);
    EXPECT_TRUE(turret->IsAttacking());
    turret->ShootProjectileFromWeapon();
    engine.RunUntil([&] { return Hp(next) < 30; }, 3);
    // One turret hit does 6 damage, taking 30 to 24.
    EXPECT_EQ(Hp(next), 24);
}

// The goals and the dialogs read the kill's enemy type from the event, whatever killed it.
TEST_F(TurretTest, AZombieTheTurretShootsDeadIsCountedAsAKillOfItsType) {
    std::vector<std::optional<eEnemyType>> kills;
    events->Subscribe(GameplayEvents::ENEMY_KILLED,
                      {Unowned, [&](const std::any& payload) { kills.push_back(EnemyTypeOf(payload)); }});
    const auto zombie = Spawn("ZOMBIE_NORMAL", Vec3(0, 0, 4));
    See();
    engine.RunUntil(
        [&] {
            // The turret is driven from inside the condition: each check gives it one full
            // interval and then plays the part of the animation's shot event. Five hits of 6 are
            // needed for the zombie's 30 hit points.
            turret->Step(0.25f);
            if (turret->IsAttacking())
                turret->ShootProjectileFromWeapon();
            return Hp(zombie) <= 0;
        },
        10);
    // Gives projectiles still in the air time to land on the dead zombie, which must not count as
    // a second kill.
    engine.Run(0.5);
    EXPECT_THAT(kills, ElementsAre(Optional(eEnemyType::ZOMBIE_NORMAL)));
}

// The turret's object stays inactive until it is built, so it cannot rely on its own activation
// for setup. The decoration around it does this when it is enabled and undoes it when disabled.
TEST_F(TurretTest, ATurretDecorationSetsUpItsHiddenTurretWhenItIsMadeAndDisposesItWhenDisabled) {
    engine.LoadScene(R"(
- name: TurretDecoration
  active: false
  TurretTriggerableDecorationWorldElement: {_type: Turret, postInteractionVisual: Post}
  children:
    - name: Post
      active: false
      CharacterVision: {AutoRefresh: false, layerMask: [Enemy]}
      TurretAmmoController: {}
      TurretBehaviour: {weaponController: Gun}
      children: [{name: Gun, WeaponController: {weaponType: TURRET}, WeaponShootingController: {}}]
)",
                     LoadMode::Additive, "Decoration");
    SceneObject& decoration = engine.Find("TurretDecoration");
    SceneObject& post = engine.Find("TurretDecoration/Post");
    TurretBehaviour& hidden = *post.GetComponent<TurretBehaviour>();
    EXPECT_FALSE(hidden.IsInitialized());

    decoration.SetActive(true);
    EXPECT_TRUE(hidden.IsInitialized()) << "ready before it is built";
    decoration.SetActive(false);
    EXPECT_FALSE(hidden.IsInitialized());
}

} // namespace
} // namespace Velkaro::Drovane
