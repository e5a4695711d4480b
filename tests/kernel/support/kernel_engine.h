#pragma once

#include "engine/core/math.h"
#include "kernel/analytics/analytics_provider.h"
#include "kernel/audio/sound_service.h"
#include "kernel/time/time_provider.h"
#include "platform/locale.h"
#include "tests/engine/support/test_engine.h"

namespace Velkaro::Testing {

/// Keeps the analytics events that it is sent: `analytics.Sent<DesignEvent>()`.
class RecordingAnalytics : public Object, public Core::IAnalyticsProvider {
public:
    void Initialize(const std::string&, const std::string&) override {}
    void SetUserId(const std::string& id) override { userId = id; }
    void SetCurrencyCode(const std::string& code) override { currencyCode = code; }
    void Resume() override {}
    bool SendEvent(const Core::IEvent& analyticsEvent) override;
    bool SendEventToAppsflyer(const Core::IEvent& analyticsEvent) override { return SendEvent(analyticsEvent); }

    template <class Event>
    std::vector<Event> Sent() const {
        std::vector<Event> found;
        for (const std::shared_ptr<Core::IEvent>& event : _events)
            if (const auto* match = dynamic_cast<const Event*>(event.get()))
                found.push_back(*match);
        return found;
    }
    void Clear() { _events.clear(); }

    std::string userId;
    std::string currencyCode;

private:
    std::vector<std::shared_ptr<Core::IEvent>> _events;
};

/// Keeps the names of the sounds that it is asked for.
class RecordingSounds : public Object, public Core::ISoundService {
public:
    bool IsMuted() const override { return _muted; }
    void SetMuted(bool muted) override { _muted = muted; }
    float Volume() const override { return _volume; }
    void SetVolume(float volume) override { _volume = volume; }
    void PlaySound(std::string_view soundName) override { played.emplace_back(soundName); }

    std::vector<std::string> played;

private:
    bool _muted = false;
    float _volume = 1;
};

/// The engine's clock in the role of the server's.
class DeviceTimeProvider : public Object, public Core::ITimeProvider {
public:
    int Time() const override { return FloorToInt(Engine::Time::UtcSeconds()); }
};

/// A device that is set to one culture, whatever the machine's environment says.
class FixedLocale : public Platform::ILocale {
public:
    explicit FixedLocale(std::string name) : _name(std::move(name)) {}
    std::string CultureName() const override { return _name; }

private:
    std::string _name;
};

/// Binds what the kernel gives every app, without a project file: both buses, default task, kernel and game settings,
/// JSON, assertions and an English device; and `RecordingAnalytics`, `RecordingSounds` and `DeviceTimeProvider`.
/// A later binding replaces any of them.
void InstallKernel(Container& container);

/// A `TestEngine` that knows the kernel's classes and has had `InstallKernel`.
class KernelEngine : public TestEngine {
public:
    KernelEngine(std::initializer_list<Registration> registrations = {}, RuntimeOptions options = {});

    template <class T>
    T& Resolve() {
        return GetContainer().Resolve<T>();
    }
    RecordingAnalytics& Analytics() { return Resolve<RecordingAnalytics>(); }
    RecordingSounds& Sounds() { return Resolve<RecordingSounds>(); }
};

} // namespace Velkaro::Testing
