#pragma once

namespace Velkaro::Kelm {

class IKelmZonesSystem;
class IZonesObserver;
class IZonesSystem;
class KelmZoneController;
class KelmZoneModel;
class KelmZonesUseCases;
class KelmZoneView;
class ZoneController;
class ZoneModel;
class ZoneView;
struct KelmZoneStaticModel;
struct ZoneBonusStaticModel;
struct ZonePersistentModel;
struct ZoneStaticModel;
struct ZoneSystemPersistentModel;

// The parts of a zone have one implementation each, so each class is its own interface.
using IZoneStaticModel = ZoneStaticModel;
using IZoneModel = ZoneModel;
using IZoneView = ZoneView;
using IZoneController = ZoneController;
using IKelmZoneStaticModel = KelmZoneStaticModel;
using IKelmZoneModel = KelmZoneModel;
using IKelmZoneView = KelmZoneView;
using IKelmZoneController = KelmZoneController;

} // namespace Velkaro::Kelm
