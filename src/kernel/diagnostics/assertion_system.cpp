/*
 * Compares values, words what was expected and reports when the outcome is the one that the error
 * mode names. The public checks work out a result and two texts for Check, which decides on the
 * report and hands the result back unchanged. AssertionSystem turns a report into an analytics
 * event if its settings allow it and a provider was injected. The installer supplies those
 * settings when the system is built.
 */
#include "kernel/diagnostics/assertion_system.h"

#include "engine/core/call_stack.h"
#include "engine/core/class_name.h"
#include "engine/reflect/type.h"
#include "engine/text/numbers.h"
#include "kernel/analytics/analytics_provider.h"

#include <cmath>
#include <limits>

namespace Velkaro::Core {

namespace {

// The class is all that is named, so two different objects of one class read alike in a report.
std::string TextOf(const Object* object) {
    return object ? ClassName(typeid(*object)) : "null";
}

/// Relative to the larger of the two, and never tighter than a few of the smallest steps that a float can take.
bool NearlyEqual(float expected, float received) {
    // For 1000 the tolerance is about 0.001, so 1000.0005 is equal and 1000.002 is not. The floor
    // matters at 0: the comparison below is strict, and a tolerance of 0 would make 0 unequal to
    // 0. NaN equals nothing, itself included.
    const float tolerance = std::max(1e-6f * std::max(std::abs(expected), std::abs(received)),
                                     8 * std::numeric_limits<float>::denorm_min());
    return std::abs(received - expected) < tolerance;
}

/// The expected value as the report words it.
std::string Expecting(std::string_view expected, EErrorMode errorMode) {
    // With OnTrue a report is sent when the check holds, so the value is what was not wanted:
    // IsEqual(3, 3) then reads "Expected: Not 3 Received: 3".
    return fmt::format("{}{}", errorMode == EErrorMode::OnTrue ? "Not " : "", expected);
}

} // namespace

void AssertionSystemSettings::Describe(Type<AssertionSystemSettings>& type) {
    type.Field<&AssertionSystemSettings::showPopupOnError>("showPopupOnError");
    type.Field<&AssertionSystemSettings::sendAnalyticOnError>("sendAnalyticOnError");
}

bool IAssertionSystem::IsEqual(const Object* expected, const Object* received, std::string_view errorMessage,
                               EErrorMode errorMode) {
    return Check(expected == received, Expecting(TextOf(expected), errorMode), TextOf(received), errorMessage,
                 errorMode);
}

bool IAssertionSystem::IsEqual(int expected, int received, std::string_view errorMessage, EErrorMode errorMode) {
    // Equal ints have equal texts, so the text overload can supply both the result and the
    // wording.
    return IsEqual(ToText(expected), ToText(received), errorMessage, errorMode);
}

bool IAssertionSystem::IsEqual(float expected, float received, std::string_view errorMessage, EErrorMode errorMode) {
    return Check(NearlyEqual(expected, received), Expecting(ToText(expected), errorMode), ToText(received),
                 errorMessage, errorMode);
}

bool IAssertionSystem::IsEqual(std::string_view expected, std::string_view received, std::string_view errorMessage,
                               EErrorMode errorMode) {
    return Check(expected == received, Expecting(expected, errorMode), received, errorMessage, errorMode);
}

// Each of these four words its expectation in its own way, and the reports are searched for those words.
bool IAssertionSystem::IsNotEqual(const Object* expected, const Object* received, std::string_view errorMessage,
                                  EErrorMode errorMode) {
    // Under OnFalse a null that was not wanted reads "Not null". Under OnTrue the report comes
    // when the two differ, so null was wanted and reads "null".
    const bool plainNull = !expected && errorMode == EErrorMode::OnTrue;
    const std::string wording = plainNull ? "null" : "Not " + Expecting(TextOf(expected), errorMode);
    return Check(expected != received, wording, TextOf(received), errorMessage, errorMode);
}

bool IAssertionSystem::IsNotEqual(int expected, int received, std::string_view errorMessage, EErrorMode errorMode) {
    return IsNotEqual(ToText(expected), ToText(received), errorMessage, errorMode);
}

bool IAssertionSystem::IsNotEqual(float expected, float received, std::string_view errorMessage, EErrorMode errorMode) {
    // Shares the tolerance of IsEqual, so for the same two floats exactly one of the two checks
    // holds.
    return Check(!NearlyEqual(expected, received), "NOT " + Expecting(ToText(expected), errorMode), ToText(received),
                 errorMessage, errorMode);
}

bool IAssertionSystem::IsNotEqual(std::string_view expected, std::string_view received, std::string_view errorMessage,
                                  EErrorMode errorMode) {
    return Check(expected != received, Expecting(expected, errorMode), received, errorMessage, errorMode);
}

bool IAssertionSystem::IsTrue(bool received, std::string_view errorMessage, EErrorMode errorMode) {
    // The text names the opposite of the value that gets reported: under OnFalse that is a
    // received false, so "true" was expected.
    return Check(received, errorMode == EErrorMode::OnFalse ? "true" : "false", ToText(received), errorMessage,
                 errorMode);
}

bool IAssertionSystem::IsFalse(bool received, std::string_view errorMessage, EErrorMode errorMode) {
    // The result is the negated value: a received true gives false, and under OnFalse that is
    // reported with "false" as expected.
    return Check(!received, errorMode == EErrorMode::OnFalse ? "false" : "true", ToText(received), errorMessage,
                 errorMode);
}

bool IAssertionSystem::Check(bool result, std::string_view expected, std::string_view received,
                             std::string_view errorMessage, EErrorMode errorMode) {
    // OnFalse reports a result of false, OnTrue a result of true; the other two pairs are silent.
    // The caller has built both texts by now, so a silent check pays for them too.
    if (result == (errorMode == EErrorMode::OnTrue))
        SendAnalyticIfFailed(errorMessage, expected, received);
    return result;
}

void AssertionSystem::Describe(Type<AssertionSystem>& type) {
    type.InjectOptional<&AssertionSystem::_analyticsProvider>();
}

void AssertionSystem::SendAnalyticIfFailed(std::string_view errorMessage, std::string_view expected,
                                           std::string_view received) {
    // Leaving here also spares the call stack and the formatting.
    if (!_settings.sendAnalyticOnError || !_analyticsProvider)
        return;
    _analyticsProvider->SendEvent(ErrorEvent(
        "ASSERTION_FAILED", ErrorEvent::ESeverity::Debug,
        fmt::format("{}\nExpected: {} Received: {}\nStack: {}", errorMessage, expected, received, CallStack())));
}

void DiAssertionSystemInstaller::Describe(Type<DiAssertionSystemInstaller>& type) {
    type.Field<&DiAssertionSystemInstaller::_settings>("settings");
}

void DiAssertionSystemInstaller::InstallBindings(Container& container) {
    // Holds a copy of the settings, so it does not depend on the installer's lifetime. Bound
    // settings are looked up in here, on the container passed in, rather than while the bindings
    // are being installed.
    const auto make = [own = _settings](Container& from) {
        const auto* bound = from.TryResolve<AssertionSystemSettings>();
        return std::make_shared<AssertionSystem>(bound ? *bound : own);
    };
    container.BindFrom<AssertionSystem>(make).As<IAssertionSystem>();
}

} // namespace Velkaro::Core
