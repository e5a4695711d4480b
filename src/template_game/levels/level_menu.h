#pragma once

#include "engine/ui/fwd.h"
#include "engine/ui/recycling_list.h"
#include "presentation/ui/menu.h"

namespace Velkaro::TemplateGame {

struct LevelData {
    std::string Id;
    std::string text;
};

/// One level of the list; a tap enters the level scene.
class LevelCellView final : public ListCell {
public:
    static void Describe(Type<LevelCellView>& type);

    void Show(const LevelData& model);

private:
    void OnCreate() override;
    void OnClicked();

    Ref<Label> text;
    Ref<Button> _button;
};

/// A long list of levels, of which only those in sight are made.
class LevelMenu final : public Core::Menu, public IListSource {
public:
    static constexpr int LevelCount = 1000;

    static void Describe(Type<LevelMenu>& type);

    const std::vector<LevelData>& Levels() const { return _dataList; }

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    ListCell& GetCellView(RecyclingList& list, int dataIndex) override;

private:
    void InitializeInternal() override;
    Sequence ShowInternal() override { return Tweens::NewSequence(); }
    Sequence HideInternal() override { return Tweens::NewSequence(); }

    Ref<RecyclingList> scroller;
    Ref<LevelCellView> cellTemplate;
    std::vector<LevelData> _dataList;
};

} // namespace Velkaro::TemplateGame
