/*
 * Defines the balance data of the characters: abstract views of players, their levels and enemies,
 * the records that implement them, and the repository that hands them out. Consumers get the views
 * as raw pointers and own nothing. The player record keeps its source tables next to mutable
 * caches for the bonuses and levels, so its const accessors can fill them on demand.
 */
#pragma once

#include "engine/fwd.h"
#include "survival/characters/enemies/enemy_type.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velkaro::Drovane {

class IDrovaneCharacterStaticModel {
public:
    virtual ~IDrovaneCharacterStaticModel() = default;

    virtual int MaxHP() const = 0;
};

class IDrovanePlayerLevelStaticModel {
public:
    virtual ~IDrovanePlayerLevelStaticModel() = default;

    virtual int NeededXp() const = 0;
    virtual float AttackSpeedBonus() const = 0;
};

// Virtual inheritance leaves a player record with one shared character base. The MaxHP that
// DrovaneCharacterStaticModel defines then also answers calls made through this interface; with
// two separate bases the record would stay abstract.
class IDrovanePlayerStaticModel : public virtual IDrovaneCharacterStaticModel {
public:
    virtual int MaxAmmo() const = 0;
    virtual int LevelCount() const = 0;
    virtual const std::vector<float>& AttackSpeedBonuses() const = 0;
    virtual const std::vector<std::shared_ptr<IDrovanePlayerLevelStaticModel>>& Levels() const = 0;
    /// Clamped to the first and the last level.
    virtual const IDrovanePlayerLevelStaticModel* GetLevelStaticModel(int level) const = 0;
    /// The highest level whose threshold the experience has reached; 1 when none.
    virtual int GetLevelByExperience(int xp) const = 0;
};

// Shares the virtual base in the same way, so the enemy record also takes its hit points from
// DrovaneCharacterStaticModel.
class IDrovaneEnemyStaticModel : public virtual IDrovaneCharacterStaticModel {
public:
    virtual int DeathXp() const = 0;
    virtual float MinMovementSpeed() const = 0;
    virtual float MaxMovementSpeed() const = 0;
    virtual unsigned AttackDamage() const = 0;
    virtual float VisionRange() const = 0;
    virtual float VisionCloseRange() const = 0;
    virtual float VisionAngle() const = 0;
};

class DrovaneCharacterStaticModel : public virtual IDrovaneCharacterStaticModel {
public:
    static void Describe(Type<DrovaneCharacterStaticModel>& type);

    int MaxHP() const override { return _maxHp; }

    std::string id;
    // Public despite the underscore: code that holds the concrete record can change it, while the
    // interface only lets it be read.
    int _maxHp = 0;
};

class DrovanePlayerLevelStaticModel final : public IDrovanePlayerLevelStaticModel {
public:
    DrovanePlayerLevelStaticModel(int neededXp, float attackSpeedBonus)
        : _neededXp(neededXp), _attackSpeedBonus(attackSpeedBonus) {}

    int NeededXp() const override { return _neededXp; }
    float AttackSpeedBonus() const override { return _attackSpeedBonus; }

private:
    // Set by the constructor alone, so a level does not change once it is built.
    int _neededXp;
    float _attackSpeedBonus;
};

class DrovanePlayerStaticModel final : public DrovaneCharacterStaticModel, public IDrovanePlayerStaticModel {
public:
    static void Describe(Type<DrovanePlayerStaticModel>& type);

    int MaxAmmo() const override { return _maxAmmo; }
    // Counts through Levels() and not through _neededXps, so the number matches the list that
    // callers are given.
    int LevelCount() const override { return static_cast<int>(Levels().size()); }
    const std::vector<float>& AttackSpeedBonuses() const override;
    // Refers to a vector inside the record, so the reference is good only while the record lives.
    const std::vector<std::shared_ptr<IDrovanePlayerLevelStaticModel>>& Levels() const override;
    const IDrovanePlayerLevelStaticModel* GetLevelStaticModel(int level) const override;
    int GetLevelByExperience(int xp) const override;
    /// Parses each text into the bonuses.
    void SetAttackSpeedBonusesRAW(std::vector<std::string> texts);

    int _maxAmmo = 0;
    std::vector<int> _neededXps;
    std::vector<std::string> AttackSpeedBonusesRAW;

private:
    // Const so that the const accessors can call it; of the record's own fields it can change only
    // the mutable ones below.
    void Build() const;

    mutable std::vector<float> _attackSpeedBonuses;
    mutable std::vector<std::shared_ptr<IDrovanePlayerLevelStaticModel>> _levels;
    mutable bool _levelsBuilt = false;
};

class DrovaneEnemyStaticModel final : public DrovaneCharacterStaticModel, public IDrovaneEnemyStaticModel {
public:
    static void Describe(Type<DrovaneEnemyStaticModel>& type);

    int DeathXp() const override { return _deathXp; }
    /// 0 unless the range reads "min - max".
    float MinMovementSpeed() const override;
    float MaxMovementSpeed() const override;
    unsigned AttackDamage() const override { return _attackDamage; }
    float VisionRange() const override { return _visionRange; }
    float VisionCloseRange() const override { return _visionCloseRange; }
    float VisionAngle() const override { return _visionAngle; }

    int _deathXp = 0;
    // One text carries both ends of the speed range: "2 - 4" stands for a minimum of 2 and a
    // maximum of 4.
    std::string _movementSpeed;
    unsigned _attackDamage = 0;
    float _visionRange = 0;
    float _visionCloseRange = 0;
    float _visionAngle = 0;
};

/// The balance data of the characters.
class IDrovaneCharactersRepository {
public:
    virtual ~IDrovaneCharactersRepository() = default;

    /// The first of the player table, or none.
    virtual const IDrovanePlayerStaticModel* GetPlayerStaticModel() const = 0;
    virtual const IDrovaneEnemyStaticModel* GetEnemyStaticModel(eEnemyType enemyType) const = 0;
};

} // namespace Velkaro::Drovane
