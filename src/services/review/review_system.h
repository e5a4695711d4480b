#pragma once

#include "engine/scene/installer.h"
#include "platform/store_review.h"

namespace Velkaro::Core {

class GameSettings;

/// Asks the player to rate the game: prepare it first, and request it at a good moment.
class IReviewSystem {
public:
    virtual ~IReviewSystem() = default;

    virtual void PrepareReview(Action<bool> onReviewReady) = 0;
    virtual void RequestReview() = 0;
};

/// One store's way to do that.
class IReviewController {
public:
    virtual ~IReviewController() = default;

    virtual void PrepareReview(Action<bool> onReviewReady) = 0;
    /// Whether the review is being shown.
    virtual bool RequestReview() = 0;
};

/// Takes over when the store shows nothing.
class IReviewFallback {
public:
    virtual ~IReviewFallback() = default;

    virtual bool ShouldShowReview() const = 0;
    virtual void RequestReview() = 0;
};

class ReviewAndroidController : public Object, public IReviewController {
public:
    static void Describe(Type<ReviewAndroidController>& type);

    void PrepareReview(Action<bool> onReviewReady) override;
    bool RequestReview() override;

private:
    Injected<Platform::IStoreReviewService> _store;
    std::optional<std::string> _request;
};

/// Leaves every review to the fallback.
class ReviewEditorController : public IReviewController {
public:
    void PrepareReview(Action<bool> onReviewReady) override { onReviewReady(true); }
    bool RequestReview() override { return false; }
};

using ReviewIOSController = ReviewEditorController;

class ReviewFallback : public IReviewFallback {
public:
    static constexpr std::string_view ReviewedKey = "HasReviewedTheGame";

    static void Describe(Type<ReviewFallback>& type);

    bool ShouldShowReview() const override;
    void RequestReview() override;
    void ReviewShown();
    void OpenStoreURL();

private:
    Injected<GameSettings> _gameSettings;
    Injected<Platform::IStoreReviewService> _store;
};

class ReviewSystem : public IReviewSystem {
public:
    static void Describe(Type<ReviewSystem>& type);

    void PrepareReview(Action<bool> onReviewReady) override {
        _reviewController->PrepareReview(std::move(onReviewReady));
    }
    void RequestReview() override;

private:
    Injected<IReviewController> _reviewController;
    Injected<IReviewFallback> _reviewFallback;
};

class ReviewModuleInstaller : public Installer {
public:
    void InstallBindings(Container& container) override;
};

} // namespace Velkaro::Core
