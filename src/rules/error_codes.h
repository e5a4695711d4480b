/*
 * Names the result codes as plain integer constants, grouped by feature, and declares the lookup
 * from a code to its name. No number occurs twice, so code can switch over them and a code leads
 * back to one name. Many blocks start at a round hundred, and several open with a None value, but
 * neither holds for all of them. Client and server have to agree on the numbers, so a new code
 * needs a free number and an existing one must keep its own.
 */
#pragma once

#include "engine/fwd.h"

#include <string>
#include <string_view>

/// The result codes that client, server and rules share. Each feature has a block of numbers. The spellings are the
/// server's.
namespace Velkaro::Core::ErrorCodes {

// General
inline constexpr int None = 99;
// The only negative code; a test for values below 0 finds nothing else.
inline constexpr int NotImplemented = -1;
// Zero is a failure here and 1 is the success. Compare with `ResultOK` by name: used as a truth
// value, 2 and higher would pass as well.
inline constexpr int ResultFatalError = 0;
inline constexpr int ResultOK = 1;
inline constexpr int ResultCallError = 2;
inline constexpr int UnexpectedException = 3;
inline constexpr int ConnectionError = 4;
inline constexpr int ErrorDownloadingGameData = 5;
inline constexpr int UserBanned = 6;
inline constexpr int ProxyError = 7;
// The numbers 8 and 9 are not in use.
inline constexpr int BadSign = 10;
inline constexpr int BadParameters = 11;
inline constexpr int ClientVersionRequireUpdate = 12;
inline constexpr int ServerUnderMaintenance = 13;

// Session
inline constexpr int ResultSessionNotFound = 100;
inline constexpr int ResultSessionAnotherDevice = 101;

// Buildings
inline constexpr int BuildingsNone = 200;
// A shortage of resources has no common code. Other features have their own, such as 353, 601,
// 704, 802, 1402, 1704 and 1801, so a handler for one does not cover the rest.
inline constexpr int BuildingsNoResources = 201;
inline constexpr int BuildingsInvalidOperation = 202;
inline constexpr int BuildingsInvalidDefinition = 203;
inline constexpr int BuildingsMainBuildingMissing = 204;
inline constexpr int BuildingsInvalidMainBuildingLevel = 205;
inline constexpr int BuildingsMaxQuantityReached = 206;
inline constexpr int BuildingsMaxLevelReached = 207;
// The ending 11 for a template id and 13 for an instance id come back in other blocks: 311 and
// 313, 511 and 513, 611 and 613, 1811 and 1813.
inline constexpr int BuildingsInvalidTemplateId = 211;
inline constexpr int BuildingsNoProduction = 212;
inline constexpr int BuildingsInvalidInstanceId = 213;
inline constexpr int BuildingsInvalidId = 214;
// This name and the next start with `Building`, without the s, so a search for the prefix
// `Buildings` misses 215 and 216.
inline constexpr int BuildingUsedId = 215;
inline constexpr int BuildingStateInvalid = 216;
inline constexpr int BuildingsWorkerNotAvailable = 217;
inline constexpr int BuildingsMaxWorkersUsed = 218;
// The ending 50 for an invalid time comes back as 350, 550, 650, 1850 and 2050.
inline constexpr int BuildingsInvalidTime = 250;

// Items
inline constexpr int ItemsNone = 300;
inline constexpr int ItemsNotStackable = 301;
inline constexpr int ItemsInvalidOperation = 302;
inline constexpr int ItemsNoQuantity = 304;
inline constexpr int ItemsUnknownError = 310;
inline constexpr int ItemsInvalidTemplateId = 311;
inline constexpr int ItemsInvalidInstanceId = 313;
inline constexpr int ItemsInvalidTime = 350;
// The items go on past their time code, up to 354. The next number already belongs to the skills.
inline constexpr int ItemsCraftingInsufficientItems = 351;
inline constexpr int ItemsSourceItemNotFound = 352;
inline constexpr int ItemsCraftingNotEnoughResources = 353;
inline constexpr int ItemsNotUpgradable = 354;

// Skills
inline constexpr int SkillsNone = 355;
// Skills share the hundred of the items. Dividing by 100 gives 3 for 354 and for 355 alike, so the
// hundred alone does not tell the feature.
inline constexpr int SkillsNotUpgradable = 356;
inline constexpr int SkillsSourceItemNotFound = 357;
inline constexpr int SkillResourceNoQuantity = 358;

// User load
inline constexpr int UnableToLoadUser = 400;

// Inventory
inline constexpr int InventoryNone = 500;
inline constexpr int InventoryInvalidItem = 501;
inline constexpr int InventoryFull = 507;
inline constexpr int InventoryInvalidTemplateId = 511;
inline constexpr int InventoryInvalidSlot = 512;
inline constexpr int InventoryInvalidInstanceId = 513;
inline constexpr int InventoryInvalidTime = 550;

// Characters
inline constexpr int CharacterNone = 600;
inline constexpr int CharacterNoResources = 601;
inline constexpr int CharacterNoFragments = 602;
inline constexpr int CharacterInvalidDefinition = 603;
inline constexpr int CharacterMaxLevelNeeded = 605;
inline constexpr int CharacterMaxRarityReached = 607;
inline constexpr int CharacterUnknownError = 610;
inline constexpr int CharacterInvalidTemplateId = 611;
inline constexpr int CharacterInvalidInstanceId = 613;
inline constexpr int CharacterInvalidTime = 650;

// Prize draws and spins
inline constexpr int GachaNotFound = 700;
// This block has no None value; its first number, 700, is already an error. The same goes for 400,
// 800, 900, 1000, 1100 and 1500.
inline constexpr int GachaConfigurationNotFound = 701;
inline constexpr int SpinsConfigurationNotFound = 702;
inline constexpr int SpinNotFound = 703;
inline constexpr int SpinNotEnoughResources = 704;
inline constexpr int SpinNotActive = 705;
inline constexpr int SpinInvalidDate = 706;

// Purchases
inline constexpr int InAppNotFound = 800;
inline constexpr int InGameNotFound = 801;
inline constexpr int InGameInsufficientResources = 802;

// User
inline constexpr int UsedOrInvalidNick = 900;
inline constexpr int UserAlreadyHasNick = 901;
inline constexpr int UserUnknownResource = 902;
inline constexpr int UserResourcePremiumNotFound = 903;
inline constexpr int UserFillWarehouseInsufficientPremium = 904;
inline constexpr int UserFillAlreadyMax = 905;

// Business intelligence
inline constexpr int ResultBIErrorCreatePlayerError = 1000;

// Quests
inline constexpr int QuestsNotFound = 1100;
inline constexpr int QuestsNotComplete = 1101;
inline constexpr int QuestsUnableToClaimUnknown = 1102;
inline constexpr int QuestsAlreadyClaimed = 1103;

// Inbox
inline constexpr int InBoxOk = 1200;
// The block's first number, 1200, is named Ok, so inbox results are not to be compared with
// `ResultOK` alone.
inline constexpr int InBoxMessageNotFound = 1201;
inline constexpr int InBoxMessageHasNoRewards = 1202;

// Sales
inline constexpr int SaleTierNotFound = 1301;
// Sales count from 1301 and incremental sales from 1401; 1300 and 1400 are not in use.
inline constexpr int SaleNotFound = 1302;
inline constexpr int SaleIndexInvalid = 1303;

// Incremental sales
inline constexpr int IncrementalSaleNotFound = 1401;
inline constexpr int IncrementalSaleNotEnoughtResources = 1402;
inline constexpr int IncrementalSalePurchaseLimitReached = 1403;

// Friends
inline constexpr int FriendsInvalidUser = 1500;
inline constexpr int FriendsMaxFriendsReached = 1501;
inline constexpr int FriendsUserAlreadyFriend = 1502;
inline constexpr int FriendsUserAlreadyPending = 1503;
inline constexpr int FriendsUserNotPending = 1504;
// Three codes in this block concern a friend limit: 1501, 1505 and 1507. Code that handles the
// limit has to look at each of them.
inline constexpr int FriendsOtherMaxFriendsReached = 1505;
inline constexpr int FriendsNotFriends = 1506;
inline constexpr int FriendsTodayMaxFriendsReached = 1507;

// Combat log
inline constexpr int CombatLogNone = 1600;
inline constexpr int CombatLogInvalidRevengeId = 1601;
inline constexpr int CombatLogCombatCannotBeAvenged = 1602;
inline constexpr int CombatLogRevengeInvalidOpponent = 1603;

// Clans
inline constexpr int ClanNone = 1700;
// Clan codes run without a gap from 1700 to 1710, so the endings that other blocks share mean
// nothing here.
inline constexpr int ClanCreateInvalidName = 1701;
inline constexpr int ClanCreateNameAlreadyUsed = 1702;
inline constexpr int ClanCreateNotEnoughLevel = 1703;
inline constexpr int ClanCreateNotEnoughResources = 1704;
inline constexpr int ClanUserAlreadyBelongsToAClan = 1705;
inline constexpr int ClanUserMustWaitAfterJoinOrBeExpelled = 1706;
inline constexpr int ClanNotInClan = 1707;
inline constexpr int ClanNotEnoughtPermissions = 1708;
inline constexpr int ClanDoesNotExists = 1709;
inline constexpr int ClanJoinMemberLimitReached = 1710;

// Chests
inline constexpr int ChestsNone = 1800;
inline constexpr int ChestsNotEnoughResources = 1801;
// Follows the endings of the buildings block: 11, 13, 16 and 50 match 211, 213, 216 and 250.
inline constexpr int ChestsInvalidTemplateId = 1811;
inline constexpr int ChestsInvalidInstanceId = 1813;
inline constexpr int ChestsInvalidState = 1816;
inline constexpr int ChestsInvalidTime = 1850;

// Social network link
inline constexpr int SocialNetworkLinkNone = 1900;
inline constexpr int SocialNetworkLinkAlreadyExists = 1901;
inline constexpr int SocialNetworkLinkDoesNotExist = 1902;

// Skins
inline constexpr int SkinNone = 2000;
inline constexpr int SkinInvalidOperation = 2002;
// Skins use the endings 02, 11 and 50 like the buildings, but have no code for an instance id.
inline constexpr int SkinInvalidTemplateId = 2011;
inline constexpr int SkinInvalidTime = 2050;

// Flash sales
inline constexpr int FlashSalesNone = 2100;
inline constexpr int FlashSalesInvalidId = 2101;
inline constexpr int FlashSalesInvalidStaticId = 2102;

// Campaigns
inline constexpr int QuenbryInvalidCampaignId = 2201;

} // namespace Velkaro::Core::ErrorCodes

namespace Velkaro::Core::ErrorCodesInverse {

/// The name of a code, for logs and analytics. `NotImplemented` and `ProxyError` have none.
std::string GetStringFromCode(int code, std::string_view defaultString);

} // namespace Velkaro::Core::ErrorCodesInverse
