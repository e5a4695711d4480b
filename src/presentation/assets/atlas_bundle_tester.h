#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace Velkaro::Core {

class IAssetProvider;
class IMessageBus;

/// Exercises the asset providers by hand: it keeps making copies of a template. The key 1 announces the end of the
/// scene, and the key 2 releases the last copy.
class AtlasBundleTester final : public Component {
public:
    VELKARO_ENUM(AssetName, redGoldIcon, goldIcon, Slime_Blue);

    static void Describe(Type<AtlasBundleTester>& type);

private:
    void OnUpdate() override;

    Injected<IAssetProvider> _assetProvider;
    Injected<IMessageBus> _bus;
    float _maxTime = 5;
    Ref<SceneObject> _parent;
    AssetName _asset = AssetName::redGoldIcon;
    float _time = 0;
    std::vector<std::string> _copyNames;
};

} // namespace Velkaro::Core
