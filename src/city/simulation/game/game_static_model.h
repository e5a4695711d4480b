/*
 * Holds the static game data of the city as one record table per kind of row, on top of the tables
 * of the base model. The same object also serves the modules as their table of globals, through a
 * second base class. The tables are public and are read directly by those who have the model
 * injected, such as FeaturesUseCases.
 */
#pragma once

#include "model/game_static_model.h"
#include "modules/globals/globals.h"

namespace Velkaro::Kelm {

// Names are enough for the table members. Code that looks into a row has to include the header of
// that row type.
struct FeatureStaticModel;
struct InnovationStaticModel;
struct InnovationTierStaticModel;
struct KelmQuestGroupStaticModel;
struct KelmQuestStaticModel;
struct KelmZoneStaticModel;
struct MissionEffectStaticModel;
struct MissionStaticModel;
struct PopulationLevelStaticModel;
struct ProsperityLevelStaticModel;
struct RegionStaticModel;
struct RestrictionStaticModel;
struct VipStaticModel;
struct ZoneBonusStaticModel;

/// The city's game data. Each table is a top-level member of the bundle, and its resources are
/// `Prototype::ProtoResourceStaticModel`s.
class GameStaticModel : public Core::GameStaticModel, public Prototype::IGlobalsTable {
public:
    static void Describe(Type<GameStaticModel>& type);

    // Sets the row types of the inherited tables, so it has to run before any data is read.
    GameStaticModel();

    // Returns the table itself and not a copy, so the reference is valid as long as the model
    // lives.
    const Core::RecordMap<Prototype::GlobalStaticModel>& Globals() const override { return globals; }
    /// An unknown id is reported, and gives null.
    std::shared_ptr<KelmQuestStaticModel> GetLocalQuest(const std::string& id) const;

    Core::RecordMap<Prototype::GlobalStaticModel> globals;
    Core::RecordMap<ProsperityLevelStaticModel> prosperity;
    Core::RecordMap<PopulationLevelStaticModel> population;
    Core::RecordMap<KelmZoneStaticModel> zones;
    Core::RecordMap<MissionStaticModel> missions;
    Core::RecordMap<MissionEffectStaticModel> missionEffects;
    Core::RecordMap<RegionStaticModel> regions;
    Core::RecordMap<RestrictionStaticModel> restrictions;
    Core::RecordMap<FeatureStaticModel> features;
    Core::RecordMap<ZoneBonusStaticModel> zoneBonuses;
    Core::RecordMap<InnovationStaticModel> innovations;
    Core::RecordMap<InnovationTierStaticModel> innovationsTiers;
    Core::RecordMap<VipStaticModel> vips;
    // Kept apart from the inherited `quests`, with groups of their own in the table below.
    Core::RecordMap<KelmQuestStaticModel> localQuests;
    Core::RecordMap<KelmQuestGroupStaticModel> localQuestGroups;
};

} // namespace Velkaro::Kelm
