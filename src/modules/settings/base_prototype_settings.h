#pragma once

#include "engine/ui/fwd.h"
#include "kernel/settings/project_wide_settings.h"
#include "server/save/save_service.h"

namespace Velkaro::Prototype {

/// The modules' settings, in "settings/BasePrototypeSettings". A game with blocks of its own derives from it, and
/// names that class in the file's "$type".
class BasePrototypeSettings : public Core::ProjectWideSettings<BasePrototypeSettings> {
public:
    struct AttributeSettings {
        static void Describe(Type<AttributeSettings>& type);

        std::string attributeId;
        std::shared_ptr<Sprite> icon;
    };

    static void Describe(Type<BasePrototypeSettings>& type);

    void SetupFirstTime() override;
    /// The first with exactly that id, or null.
    const AttributeSettings* GetAttributeSettings(std::string_view attributeId) const;

    std::shared_ptr<Core::SaveSettings> saveSettings = std::make_shared<Core::SaveSettings>();
    std::vector<AttributeSettings> attributes;
};

} // namespace Velkaro::Prototype
