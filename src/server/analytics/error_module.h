/*
 * Sends errors on to the server by one of two routes, chosen by whether the player is known.
 * ErrorCaptureManager hears the platform log and reaches the handler through two narrow
 * interfaces, one to pass lines on and one to tell who the player is. ErrorHandler implements both
 * and keeps the answer in a flag, beside one reporter for each route. The reporters share a single
 * signature, so the handler needs to know nothing of web calls or event queues.
 */
#pragma once

#include "engine/core/log.h"
#include "engine/scene/installer.h"
#include "kernel/tasks/task.h"

namespace Velkaro::Core {

// Forward declarations are enough here, as the classes below only name these types inside Injected
// members.
class BiGameEventUseCases;
class CallFactory;
class IWebCallEngine;

class IErrorIdentification {
public:
    virtual ~IErrorIdentification() = default;

    virtual void SetUserAsIdentified() = 0;
    virtual void SetUserAsAnonymous() = 0;
    virtual bool IsUserIdentified() const = 0;
};

class IErrorCapture {
public:
    virtual ~IErrorCapture() = default;
    /// Hears every line of the log, which it copies only to keep.
    virtual void HandleLog(std::string_view condition, std::string_view stackTrace, LogLevel type) = 0;
};

class ISendTrace {
public:
    virtual ~ISendTrace() = default;
    virtual void SendTrace(const std::string& trace) = 0;
};

class IErrorReporter {
public:
    virtual ~IErrorReporter() = default;
    virtual void ReportError(const std::string& errorMessage, const std::string& stackTrace,
                             const std::string& errorType) = 0;
};

// Neither type adds a member. They exist as separate types so that the container can tell the two
// reporters apart and ErrorHandler can ask for one of each.
class IAnonymousErrorReporter : public IErrorReporter {};
class IAuthenticatedErrorReporter : public IErrorReporter {};

/// Sends each error at once, in a call that needs no session.
class PlatformAnonymousErrorReporter : public IAnonymousErrorReporter {
public:
    static void Describe(Type<PlatformAnonymousErrorReporter>& type);
    void ReportError(const std::string& errorMessage, const std::string& stackTrace,
                     const std::string& errorType) override;

private:
    Injected<IWebCallEngine> _webCallJsonEngine;
    Injected<CallFactory> _callFactory;
};

/// Queues each error as a business-intelligence event.
class PlatformAuthenticatedErrorReporter : public IAuthenticatedErrorReporter {
public:
    static void Describe(Type<PlatformAuthenticatedErrorReporter>& type);
    void ReportError(const std::string& errorMessage, const std::string& stackTrace,
                     const std::string& errorType) override;

private:
    Injected<BiGameEventUseCases> _biGameEventsUseCases;
};

/// Passes the app's errors and exceptions on to the server: anonymously, until the player is known.
class ErrorHandler : public IErrorIdentification, public IErrorCapture, public ISendTrace {
public:
    static void Describe(Type<ErrorHandler>& type);

    void SetUserAsIdentified() override;
    void SetUserAsAnonymous() override;
    bool IsUserIdentified() const override { return _isUserKnown; }
    void HandleLog(std::string_view condition, std::string_view stackTrace, LogLevel type) override;
    void SendTrace(const std::string& trace) override;

private:
    void Send(const std::string& message, const std::string& stackTrace, const std::string& type);

    // Both reporters are injected from the start, so a player who becomes known or anonymous again
    // needs no new binding.
    Injected<IAnonymousErrorReporter> _anonymousReporter;
    Injected<IAuthenticatedErrorReporter> _authenticatedReporter;
    // Starts false, so errors raised before a login count as anonymous. The flag belongs to the
    // object: whoever identifies the player and whoever captures the log must be given the same
    // handler.
    bool _isUserKnown = false;
    bool _reporting = false;
};

/// Listens to the log for the error handler, while it is enabled.
class ErrorCaptureManager : public Component {
public:
    static void Describe(Type<ErrorCaptureManager>& type);

    void NotifyUserIdentified();
    void NotifyUserAnonymous();

private:
    // These two are a pair: what enabling subscribes to the log, disabling has to take away again,
    // or lines would keep coming to a component that is switched off.
    void OnEnable() override;
    void OnDisable() override;
    // Gets the level first and the text in one piece, whereas HandleLog takes a condition, a stack
    // trace and then the level.
    void HandlePlatformLog(LogLevel type, std::string_view text);
    bool CanIdentify() const;

    Injected<IErrorIdentification> _userIdentification;
    Injected<IErrorCapture> _errorCapture;
};

class TaskSetUserAsAnonymous : public Task {
    void DoStart() override;
};

class TaskSetUserAsIdentified : public Task {
    void DoStart() override;
};

class ErrorModuleInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
