#pragma once

#include "engine/container/injected.h"
#include "engine/core/ordered_map.h"

#include <memory>
#include <string>

namespace Velkaro::Drovane {

class DrovaneGameStaticModel;

class IChapterStaticModel {
public:
    virtual ~IChapterStaticModel() = default;

    virtual const std::string& Id() const = 0;
    /// A key of the localisation.
    virtual const std::string& Name() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual int Levels() const = 0;
};

/// A chapter of the game data: a run of levels with a name and an icon.
class ChapterStaticModel final : public IChapterStaticModel {
public:
    static void Describe(Type<ChapterStaticModel>& type);

    const std::string& Id() const override { return _id; }
    const std::string& Name() const override { return _chapterName; }
    const std::string& Icon() const override { return _chapterIcon; }
    int Levels() const override { return _chapterLevels; }

private:
    std::string _id;
    std::string _chapterName;
    std::string _chapterIcon;
    int _chapterLevels = 0;
};

/// The chapters in order: each covers the levels after those of the chapters before it.
class IChaptersStaticModel {
public:
    using Map = OrderedMap<std::string, std::shared_ptr<IChapterStaticModel>>;

    virtual ~IChaptersStaticModel() = default;

    virtual const Map& Chapters() const = 0;
    virtual std::shared_ptr<IChapterStaticModel> GetChapterByLevel(int globalLevel) const = 0;
    /// The level's place in its chapter, from 1.
    virtual int GetChapterLevelByGlobalLevel(int globalLevel) const = 0;
    /// Past the last level: the last chapter, at its last place.
    virtual std::shared_ptr<IChapterStaticModel> GetChapterByLevel(int globalLevel, int& chapterLevel) const = 0;
    virtual int GetMaxLevels() const = 0;
    /// Whether every level has been played.
    virtual bool IsMaxLevel(int globalLevel) const = 0;
};

class ChaptersStaticModel final : public IChaptersStaticModel {
public:
    explicit ChaptersStaticModel(Map chapters) : _chapters(std::move(chapters)) {}

    const Map& Chapters() const override { return _chapters; }
    std::shared_ptr<IChapterStaticModel> GetChapterByLevel(int globalLevel) const override;
    int GetChapterLevelByGlobalLevel(int globalLevel) const override;
    std::shared_ptr<IChapterStaticModel> GetChapterByLevel(int globalLevel, int& chapterLevel) const override;
    int GetMaxLevels() const override;
    bool IsMaxLevel(int globalLevel) const override { return globalLevel > GetMaxLevels(); }

private:
    Map _chapters;
};

class IChaptersRepository {
public:
    virtual ~IChaptersRepository() = default;

    /// A new model over the game data's chapters, in their order.
    virtual std::shared_ptr<IChaptersStaticModel> GetChaptersStaticModel() = 0;
};

class ChaptersRepository final : public IChaptersRepository {
public:
    static void Describe(Type<ChaptersRepository>& type);

    std::shared_ptr<IChaptersStaticModel> GetChaptersStaticModel() override;

private:
    Injected<DrovaneGameStaticModel> _gameStaticModel;
};

} // namespace Velkaro::Drovane
