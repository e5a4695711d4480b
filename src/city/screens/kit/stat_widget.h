#pragma once

#include "city/simulation/effects/stat_model.h"
#include "engine/ui/fwd.h"
#include "modules/widgets/base_widget.h"

namespace Velkaro::Kelm {

/// A stat as text.
class StatUIModel {
public:
    StatUIModel() = default;
    explicit StatUIModel(const StatModel& stat) : StatUIModel(stat.type, stat.value) {}
    StatUIModel(eStat stat, float value) : _name(EnumName(stat)), _value(FormatValue(stat, value)) {}

    /// "+1,500" for an amount, "+15%" for a chance.
    static std::string FormatValue(eStat stat, float value);

    const std::string& Name() const { return _name; }
    const std::string& Value() const { return _value; }

private:
    std::string _name;
    std::string _value;
};

/// One line with a stat's name and value.
class StatWidget : public Prototype::BaseWidgetOf<StatUIModel> {
public:
    static void Describe(Type<StatWidget>& type);

protected:
    void SetDataInternal(const StatUIModel& model) override;
    void RefreshInternal() override;

private:
    Ref<Label> _name;
    Ref<Label> _value;
};

} // namespace Velkaro::Kelm
