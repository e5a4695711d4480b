#pragma once

#include "city/simulation/villagers/villager_navigator.h"
#include "kernel/data/template_collection_loader.h"

namespace Velkaro::Kelm {

class VillagerAnimations;
class VillagerBrain;

/// One villager: joins the navigator, brain and animations on its object, and gives it one of the looks.
class VillagerController : public Component, public IVillagerNavigatorEventsEmitter {
public:
    static void Describe(Type<VillagerController>& type);

    void Initialize(std::string id);
    void Tick(float deltaTime) { _navigator->Tick(deltaTime); }
    void Dispose();

    const std::string& ID() const { return _id; }
    VillagerNavigator& Navigator() const { return *_navigator; }
    VillagerBrain& Brain() const { return *_brain; }
    VillagerAnimations& Animations() const { return *_animations; }

    void OnStart() override {}
    void OnMoving(float speed, const Vec3& direction) override;
    void OnArrived() override;

private:
    void SpawnRandomView();

    std::string _id;
    Ref<VillagerNavigator> _navigator;
    Ref<VillagerBrain> _brain;
    Ref<VillagerAnimations> _animations;
    /// The looks are numbered from "01".
    Core::TemplateFolderData _templateFolderData;
    int _maxAmountOfTemplates = 1;
    std::unique_ptr<Core::TemplateCollectionLoader> _templateLoader;
};

} // namespace Velkaro::Kelm
