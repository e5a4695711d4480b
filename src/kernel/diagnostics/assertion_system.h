/*
 * Declares checks that hand back their result and can report it, with the way of reporting left to
 * a subclass. The public overloads are not virtual and share the private Check, which calls the
 * pure virtual method when a report is due. AssertionSystem implements that method with analytics,
 * and the installer binds it under the interface.
 */
#pragma once

#include "engine/core/enum.h"
#include "engine/scene/installer.h"

namespace Velkaro::Core {

class IAnalyticsProvider;

/// Which result of a check is reported.
VELKARO_ENUM(EErrorMode, OnTrue, OnFalse);

struct AssertionSystemSettings {
    static void Describe(Type<AssertionSystemSettings>& type);

    bool showPopupOnError = true;
    // When false, no event is sent; the checks still give the same results.
    bool sendAnalyticOnError = true;
};

/// States what is expected without stopping the game: each check gives its result, and a failed one is reported.
class IAssertionSystem {
public:
    static constexpr std::string_view DefaultMessage = "Failed Assertion";

    // Needed so that deleting through the interface destroys the whole object.
    virtual ~IAssertionSystem() = default;

    /// Objects compare by identity, and floats approximately.
    bool IsEqual(const Object* expected, const Object* received, std::string_view errorMessage = DefaultMessage,
                 EErrorMode errorMode = EErrorMode::OnFalse);
    bool IsEqual(int expected, int received, std::string_view errorMessage = DefaultMessage,
                 EErrorMode errorMode = EErrorMode::OnFalse);
    // A double converts to int and to float equally well, so a call with two doubles is ambiguous;
    // write 1.5f, not 1.5.
    bool IsEqual(float expected, float received, std::string_view errorMessage = DefaultMessage,
                 EErrorMode errorMode = EErrorMode::OnFalse);
    // Exact, so upper and lower case differ.
    bool IsEqual(std::string_view expected, std::string_view received, std::string_view errorMessage = DefaultMessage,
                 EErrorMode errorMode = EErrorMode::OnFalse);
    bool IsNotEqual(const Object* expected, const Object* received, std::string_view errorMessage = DefaultMessage,
                    EErrorMode errorMode = EErrorMode::OnFalse);
    bool IsNotEqual(int expected, int received, std::string_view errorMessage = DefaultMessage,
                    EErrorMode errorMode = EErrorMode::OnFalse);
    bool IsNotEqual(float expected, float received, std::string_view errorMessage = DefaultMessage,
                    EErrorMode errorMode = EErrorMode::OnFalse);
    bool IsNotEqual(std::string_view expected, std::string_view received,
                    std::string_view errorMessage = DefaultMessage, EErrorMode errorMode = EErrorMode::OnFalse);
    // The result is the received value itself in either error mode, so a caller can branch on it.
    bool IsTrue(bool received, std::string_view errorMessage = DefaultMessage,
                EErrorMode errorMode = EErrorMode::OnFalse);
    // Gives true when the received value is false.
    bool IsFalse(bool received, std::string_view errorMessage = DefaultMessage,
                 EErrorMode errorMode = EErrorMode::OnFalse);

private:
    // Takes both values already worded as text, so that one method serves objects, numbers, texts
    // and bools.
    bool Check(bool result, std::string_view expected, std::string_view received, std::string_view errorMessage,
               EErrorMode errorMode);
    // Private, so a subclass overrides it without being able to call it. Check has decided by then
    // that a report is due, and the result is not passed on.
    virtual void SendAnalyticIfFailed(std::string_view errorMessage, std::string_view expected,
                                      std::string_view received) = 0;
};

/// Reports a failed check, with the call stack, as the analytics error "ASSERTION_FAILED".
class AssertionSystem : public Object, public IAssertionSystem {
public:
    static void Describe(Type<AssertionSystem>& type);

    explicit AssertionSystem(AssertionSystemSettings settings = {}) : _settings(settings) {}

private:
    void SendAnalyticIfFailed(std::string_view errorMessage, std::string_view expected,
                              std::string_view received) override;

    // May be empty, since Describe injects it as optional.
    Injected<IAnalyticsProvider> _analyticsProvider;
    AssertionSystemSettings _settings;
};

/// Binds `IAssertionSystem`. Settings that another installer binds hold over this one's.
class DiAssertionSystemInstaller : public Installer {
public:
    static void Describe(Type<DiAssertionSystemInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    // The fallback. InstallBindings copies it into the binding, so a later change here does not
    // reach that binding.
    AssertionSystemSettings _settings;
};

} // namespace Velkaro::Core
