#pragma once

#include "modules/buttons/basic_button.h"

namespace Velkaro::Kelm {

class IVideoSystem;

/// Plays a rewarded video at a click. Refresh it to keep its face in step with what is available.
class VideoButton : public Prototype::BasicButton {
public:
    static void Describe(Type<VideoButton>& type);

    void Refresh() override;

    SceneEvent<> onVideoWatched;

protected:
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    void ShowVideo();
    void OnVideoWatched();

    Injected<IVideoSystem> _videosService;
    std::string _context = "VIDEO_CONTEXT";
    Ref<SceneObject> _content;
    Ref<SceneObject> _noAdsContent;
    Ref<SceneObject> _loadingContent;
};

} // namespace Velkaro::Kelm
