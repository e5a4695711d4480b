/*
 * Shows one of three faces for a rewarded video: ready to play, still loading, or no ads at all. A
 * click asks the video service to play a video under this button's context. The service's callback
 * then emits the watched event and picks the face again.
 */
#include "city/screens/kit/video_button.h"

#include "city/simulation/video/video_system.h"
#include "engine/reflect/type.h"

namespace Velkaro::Kelm {

void VideoButton::Describe(Type<VideoButton>& type) {
    type.Base<Prototype::BasicButton>();
    type.Inject<&VideoButton::_videosService>();
    type.Field<&VideoButton::onVideoWatched>("onVideoWatched");
    type.Field<&VideoButton::_context>("context");
    type.Field<&VideoButton::_content>("content");
    type.Field<&VideoButton::_noAdsContent>("noAdsContent");
    type.Field<&VideoButton::_loadingContent>("loadingContent");
}

void VideoButton::Refresh() {
    BasicButton::Refresh();
    const bool hasNoAds = _videosService->HasNoAds();
    const bool isAvailable = _videosService->IsVideoAvailable();
    // One face is active at a time, and having no ads wins over availability: with no ads and a
    // video ready, the no-ads face still shows.
    _noAdsContent->SetActive(hasNoAds);
    _content->SetActive(!hasNoAds && isAvailable);
    _loadingContent->SetActive(!hasNoAds && !isAvailable);
}

void VideoButton::SubscribeToEventsInternal() {
    onClick.Add({this, &VideoButton::ShowVideo});
}

void VideoButton::UnSubscribeToEventsInternal() {
    onClick.Remove({this, &VideoButton::ShowVideo});
}

void VideoButton::ShowVideo() {
    _videosService->ShowVideo(_context, {this, &VideoButton::OnVideoWatched});
}

void VideoButton::OnVideoWatched() {
    onVideoWatched.Emit();
    Refresh();
}

} // namespace Velkaro::Kelm
