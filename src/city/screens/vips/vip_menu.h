/*
 * Declares the VIP menu and the model it reads. The model wraps one visitor's controller and adds
 * the daily video allowance. The menu holds the model, replaces it on each SetData and reads the
 * visitor's id back from it when the player decides.
 */
#pragma once

#include "city/progression/vips/vip_controller.h"
#include "engine/ui/fwd.h"
#include "modules/fwd.h"
#include "modules/menus/menu.h"
#include "services/fwd.h"

namespace Velkaro::Kelm {

class IVipsSystem;
class VideoButton;
class VipsUseCases;

class VipMenuModel {
public:
    static void Describe(Type<VipMenuModel>& type);

    explicit VipMenuModel(IVipController& vip) : _vipController(&vip) {}

    std::string Id() const { return _vipController->Id(); }
    /// With the gold icon, whatever the gift is.
    std::string Amount() const;
    std::string VideosLeft() const;
    bool HasVideosLeft() const;

private:
    Injected<Core::VideoAdSystem> _videoAdSystem;
    Ref<IVipController> _vipController;
};

/// Offers a visitor's gift for a video or for gems.
class VipMenu final : public Prototype::Menu {
public:
    static void Describe(Type<VipMenu>& type);

    // Shown on the button by SetData and passed to ClaimWithGems, so both use one price.
    static constexpr int GEMS_PRICE = 10;

    void SetData(std::string_view vipId);
    /// Sends the visitor away.
    void OnCloseButtonClicked() override;

private:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;
    void OnVideoWatched();
    void OnGemsButtonClicked();
    // Covers the time before the first SetData, when _model is still null.
    std::string VipId() const { return _model ? _model->Id() : std::string(); }

    Injected<Container> _container;
    Injected<VipsUseCases> _vipUseCases;
    Injected<IVipsSystem> _vipsSystem;
    Ref<Label> _rewardLabel;
    Ref<VideoButton> _videoButton;
    Ref<Label> _videosAmountLabel;
    Ref<Prototype::BuyButton> _gemsButton;
    std::shared_ptr<VipMenuModel> _model;
};

} // namespace Velkaro::Kelm
