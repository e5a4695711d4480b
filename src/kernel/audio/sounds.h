/*
 * Gives code fixed constants for the clip names that it asks the sound service to play. The
 * service compares the text with each clip's own name, so a changed text here must match a clip,
 * or the request ends in a logged error and silence. The constants are `inline`, so every source
 * file that includes them shares one array.
 */
#pragma once

/// The names of the effects that code plays.
namespace Velkaro::Core::Sounds {

inline constexpr char PaginateLeft[] = "pagination_left";
inline constexpr char PaginateRight[] = "pagination_right";
inline constexpr char Click[] = "ui_button_click";
inline constexpr char ClickPremium[] = "ui_button_click_premium";
inline constexpr char ProductUnlocked[] = "product_discovered";
// Gems and money use the same two clips, so replacing either clip changes both effects.
inline constexpr char GemsExplosion[] = "ui_win_resource";
inline constexpr char GemsUpdate[] = "ui_count_resource";
inline constexpr char MoneyExplosion[] = "ui_win_resource";
inline constexpr char MoneyUpdate[] = "ui_count_resource";
// Menus borrow the paging clips: opening sounds like a page to the right, closing like one to the
// left.
inline constexpr char OpenMenu[] = "pagination_right";
inline constexpr char CloseMenu[] = "pagination_left";
inline constexpr char Build[] = "construction_shop";
inline constexpr char CollectMoney1[] = "collect_truck_1";
inline constexpr char CollectMoney2[] = "collect_truck_2";
inline constexpr char CollectMoney3[] = "collect_truck_3";
inline constexpr char CollectMoney4[] = "collect_truck_4";
inline constexpr char BusHorn[] = "bus_horn";
inline constexpr char MarketingPaper[] = "marketing_paper";
inline constexpr char MarketingRadio[] = "marketing_radio";
inline constexpr char MarketingTV[] = "marketing_tv";
inline constexpr char MarketingSocial[] = "marketing_social";
inline constexpr char MarketingBikes[] = "marketing_bikes";
inline constexpr char DialogAppear[] = "dialog_appear";
inline constexpr char DialogDisappear[] = "dialog_disappear";
inline constexpr char DialogMouthClosed[] = "voice_mouth_closed";
inline constexpr char DialogMouthOpened[] = "voice_mouth_opened";
inline constexpr char DialogSmile[] = "voice_smile";
inline constexpr char DialogShy[] = "voice_shy";
inline constexpr char DialogAngry[] = "voice_angry";
inline constexpr char EvolutionStinger[] = "evolution_stinger";

} // namespace Velkaro::Core::Sounds
