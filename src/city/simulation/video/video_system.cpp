/*
 * Shows rewarded videos and lets the city catch up on the time they took. `ShowVideo` has the
 * emitter block restarts and note the time, then hands the ad system one callback for both
 * outcomes. That callback runs the caller's action, after which the emitter allows restarts again
 * and ticks the game by the elapsed seconds. The concrete classes are local to this file and are
 * reached through the interfaces the installers bind.
 */
#include "city/simulation/video/video_system.h"

#include "city/simulation/game/game_system.h"
#include "engine/core/log.h"
#include "engine/reflect/type.h"
#include "engine/text/numbers.h"
#include "kernel/restart/restart_manager.h"
#include "kernel/time/time_provider.h"
#include "services/ads/video_ad_system.h"

namespace Velkaro::Kelm {

namespace {

class IVideoNoAdsService {
public:
    virtual ~IVideoNoAdsService() = default;
    virtual bool HasNoAds() const = 0;
};

// The two calls come as a pair around each video: the second undoes the restart block of the first
// and measures from its timestamp.
class IVideoEventsEmitter {
public:
    virtual ~IVideoEventsEmitter() = default;

    virtual void AfterVideoWatched(bool watched) = 0;
    virtual void BeforeVideoStarted() = 0;
};

/// The city does not sell its way out of videos.
class VideoNoAdsService : public IVideoNoAdsService {
public:
    bool HasNoAds() const override { return false; }
};

class VideoEventsEmitter : public IVideoEventsEmitter {
public:
    static void Describe(Type<VideoEventsEmitter>& type) {
        type.Inject<&VideoEventsEmitter::_restartManager>();
        type.Inject<&VideoEventsEmitter::_timeProvider>();
        type.Inject<&VideoEventsEmitter::_gameSystem>();
    }

    void BeforeVideoStarted() override {
        _restartManager->DisableRestart();
        _videoLoadTimestamp = _timeProvider->Time();
    }

    void AfterVideoWatched(bool watched) override {
        _restartManager->EnableRestart();
        // A device clock that was set back must not wind the city's timers back.
        const int elapsed = std::max(_timeProvider->Time() - _videoLoadTimestamp, 0);
        // The whole absence arrives as one step: a video from 1000 to 1030 gives a single tick of
        // 30 seconds. It is ticked for a cancelled video too, since that time has passed as well.
        _gameSystem->Tick(float(elapsed));
        Log::Message("#Video# After video, was it watched? {}. Time passed on video is {}s", ToText(watched), elapsed);
    }

private:
    Injected<Core::RestartManager> _restartManager;
    Injected<GameSystem> _gameSystem;
    Injected<Core::ITimeProvider> _timeProvider;
    int _videoLoadTimestamp = 0;
};

class VideoSystem : public Object, public IVideoSystem {
public:
    static void Describe(Type<VideoSystem>& type) {
        type.Inject<&VideoSystem::_videoAdSystem>();
        type.Inject<&VideoSystem::_noAdsService>();
        type.Inject<&VideoSystem::_emitter>();
    }

    bool HasNoAds() const override { return _noAdsService->HasNoAds(); }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    bool IsVideoAvailable() const override { return _videoAdSystem->IsVideoAvailable(); }

    void ShowVideo(const std::string& context, Action<> onVideoWatched, Action<> onVideoCanceled) override {
        // The callback holds its own copies of both actions, so it does not depend on the caller's
        // arguments still existing when the outcome comes.
        const auto onOutcome = [this, onVideoWatched, onVideoCanceled](bool watched) {
            Guarded(watched ? onVideoWatched : onVideoCanceled);
            _emitter->AfterVideoWatched(watched);
        };
        // This has to precede the ad call, or an outcome reported at once would be measured from
        // an old timestamp.
        _emitter->BeforeVideoStarted();
        _videoAdSystem->ShowVideo(context, {this, onOutcome});
    }

private:
    Injected<Core::VideoAdSystem> _videoAdSystem;
    Injected<IVideoNoAdsService> _noAdsService;
    Injected<IVideoEventsEmitter> _emitter;
};

class VideoDomainInstaller : public Installer {
public:
    void InstallBindings(Container& container) override { container.Bind<VideoSystem>().As<IVideoSystem>(); }
};

class VideoServicesInstaller : public Installer {
public:
    void InstallBindings(Container& container) override {
        container.Bind<VideoNoAdsService>().As<IVideoNoAdsService>();
        container.Bind<VideoEventsEmitter>().As<IVideoEventsEmitter>();
    }
};

} // namespace

// `VideoSystem` injects the interfaces bound by the second installer, so both are needed for it to
// be built.
void VideoModuleInstaller::InstallBindings(Container& container) {
    VideoDomainInstaller().InstallBindings(container);
    VideoServicesInstaller().InstallBindings(container);
}

} // namespace Velkaro::Kelm
