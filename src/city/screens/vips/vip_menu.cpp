/*
 * Presents one visitor's gift and turns the player's choice into a use-case call. SetData finds
 * the visitor by id, builds a model and fills the labels and buttons from it; it has to run before
 * the player can choose, because the handlers take the id from that model. Closing dismisses the
 * visitor, while a watched video or a click on the gems button closes the menu and claims the
 * gift.
 */
#include "city/screens/vips/vip_menu.h"

#include "city/progression/vips/vips_system.h"
#include "city/screens/kit/video_button.h"
#include "city/simulation/resources/resource.h"
#include "engine/reflect/type.h"
#include "engine/ui/label.h"
#include "kernel/format/prettifier_service.h"
#include "modules/buttons/buy_button.h"
#include "services/ads/video_ad_system.h"

namespace Velkaro::Kelm {

void VipMenuModel::Describe(Type<VipMenuModel>& type) {
    type.Inject<&VipMenuModel::_videoAdSystem>();
}

std::string VipMenuModel::Amount() const {
    return R"(<sprite name="gold"> )" + Core::PrettifierService::ToShortNumber(_vipController->Amount(), 2);
}

// Shows what remains, not what was used: 3 watched of 10 reads 7/10.
std::string VipMenuModel::VideosLeft() const {
    const int maximum = _videoAdSystem->MaxVideosPerDay();
    return fmt::format(R"(<sprite name="video"> {0}/{1})", maximum - _videoAdSystem->VideosWatchedToday(), maximum);
}

bool VipMenuModel::HasVideosLeft() const {
    return !_videoAdSystem->IsMaxWatchedVideosReached();
}

void VipMenu::Describe(Type<VipMenu>& type) {
    type.Base<Menu>();
    type.Inject<&VipMenu::_container>();
    type.Inject<&VipMenu::_vipUseCases>();
    type.Inject<&VipMenu::_vipsSystem>();
    type.Field<&VipMenu::_rewardLabel>("rewardLabel");
    type.Field<&VipMenu::_videoButton>("videoButton");
    type.Field<&VipMenu::_videosAmountLabel>("videosAmountLabel");
    type.Field<&VipMenu::_gemsButton>("gemsButton");
}

void VipMenu::SetData(std::string_view vipId) {
    const Ref<IVipController> vip = _vipsSystem->GetVip(vipId);
    // Created by the container, so that the model's injected ad system is filled in.
    _model = _container->Create<VipMenuModel>(*vip);
    _rewardLabel->SetText(_model->Amount());
    _videosAmountLabel->SetText(_model->VideosLeft());
    _videoButton->SetInteractable(_model->HasVideosLeft());
    _gemsButton->SetPrice(GEMS_PRICE, eResource::GEMS);
}

void VipMenu::OnCloseButtonClicked() {
    _vipUseCases->Dismiss(VipId());
    Menu::OnCloseButtonClicked();
}

void VipMenu::InitializeInternal() {
    _videoButton->Initialize();
    _gemsButton->Initialize();
}

void VipMenu::DisposeInternal() {
    _videoButton->Dispose();
    _gemsButton->Dispose();
}

void VipMenu::SubscribeToEventsInternal() {
    _videoButton->onVideoWatched.Add({this, &VipMenu::OnVideoWatched});
    _gemsButton->onClick.Add({this, &VipMenu::OnGemsButtonClicked});
}

void VipMenu::UnSubscribeToEventsInternal() {
    _videoButton->onVideoWatched.Remove({this, &VipMenu::OnVideoWatched});
    _gemsButton->onClick.Remove({this, &VipMenu::OnGemsButtonClicked});
}

void VipMenu::TickInternal(float deltaTime) {
    _gemsButton->Tick(deltaTime);
}

void VipMenu::OnVideoWatched() {
    // The qualified call runs the base close only. The override in this class would also dismiss
    // the visitor whose gift is claimed on the next line.
    Menu::OnCloseButtonClicked();
    _vipUseCases->Claim(VipId());
}

void VipMenu::OnGemsButtonClicked() {
    // Base close again, so that the visitor is not dismissed before the claim.
    Menu::OnCloseButtonClicked();
    _vipUseCases->ClaimWithGems(VipId(), GEMS_PRICE);
}

} // namespace Velkaro::Kelm
