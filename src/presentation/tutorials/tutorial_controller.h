#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace Velkaro::Core {

class ITutorialProgressService;
class ITutorialsSystem;
class ITxtCommandEngine;
class ITxtEventService;

/// Says when the tutorial on its object may start, and when it is no longer needed.
class TutorialConditions : public Component {
public:
    /// The player has reached the goal without it.
    virtual bool ShouldBeCompleted() = 0;
    virtual bool ShouldStart() = 0;
};

/// Starts as soon as its turn comes.
class DefaultTutorialCondition final : public TutorialConditions {
public:
    bool ShouldBeCompleted() override { return false; }
    bool ShouldStart() override { return true; }
};

/// One tutorial of a scene. Without a `TutorialConditions` beside it, it never starts.
class TutorialController : public Component {
public:
    static void Describe(Type<TutorialController>& type);

    /// The letters, digits and underscores of the object's name.
    const std::string& Id() const;
    bool IsCompleted() const;

    virtual void Initialize();
    virtual void Dispose();
    virtual void Event(std::string_view eventName) = 0;

    void SubscribeToEvents();
    void UnSubscribeToEvents();
    void StartTutorial();
    void Complete();
    bool ShouldStart() const;
    bool ShouldBeCompleted() const;

protected:
    virtual void SubscribeToEventsInternal() {}
    virtual void UnSubscribeToEventsInternal() {}
    virtual void StartTutorialInternal() = 0;

private:
    Injected<ITutorialProgressService> _progressService;
    bool _disabledInEditor = false;
    bool _isSubscribedToEvents = false;
    Ref<TutorialConditions> _conditions;
    mutable std::string _id;
};

/// A tutorial that plays a script, and is done when the script is.
class TxtTutorialController : public TutorialController {
public:
    static void Describe(Type<TxtTutorialController>& type);

    void Event(std::string_view eventName) override;

protected:
    void StartTutorialInternal() override;

private:
    std::shared_ptr<TextAsset> _textAsset;
    Injected<ITxtEventService> _txtEventService;
    Injected<ITxtCommandEngine> _txtCommandEngine;
    Injected<ITutorialsSystem> _tutorialsSystem;
};

} // namespace Velkaro::Core
