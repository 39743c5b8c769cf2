// The seam through which a game keeps a record of its own for each level, and a neutral one that keeps nothing.
#pragma once

#include "framework/save/tolmira_save.h"
#include "framework/state/statistics_data.h"

namespace framework {

// What the shared statistics can ask of a game's own records without knowing their type.
class ISpecificStatisticsManager {
public:
    virtual ~ISpecificStatisticsManager() = default;
    virtual void InitializeSpecific() = 0;
    virtual void PostInitializeSpecific() = 0;
    virtual void SaveLevelProgress(const std::string& levelName, const CommonLevelSaveInfo& progress) = 0;
    virtual void ResetLevelsProgress() = 0;
};

// SI is the record kept for each level, under the level's name. A game derives its own save class
// from this, as the dummy below does.
template <class SI>
class SpecificStatisticsSaveData : public TolmiraSaveData {
public:
    using Progresses = OrderedMap<std::string, SI>;

    // May be without a value after migration, so the manager puts an empty map in its place before
    // use.
    std::optional<Progresses> SpecificLevelsProgress = Progresses();

    void SaveMigrate() override {
        SpecificLevelsProgress = LegacyIfAny<Progresses>("spec_levels_progress", "SpecLevelProgress");
    }

    BOOST_DESCRIBE_CLASS(SpecificStatisticsSaveData, (), (SpecificLevelsProgress), (), ())
};

// T is the deriving class itself, which Singleton needs to know. A subclass supplies the save
// object and the conversion to SI; storing and finding are done here.
template <class T, class SI>
class SpecificStatisticsManager : public Singleton<T>, public ISpecificStatisticsManager {
public:
    // Must run before progress is read, saved or reset, since it is what sets _data.
    void InitializeSpecific() override {
        _data = SaveDataImplementation();
        if (!_data->SpecificLevelsProgress)
            _data->SpecificLevelsProgress.emplace();
    }
    void PostInitializeSpecific() override {}
    void ResetLevelsProgress() override { LevelsProgress().clear(); }

    void SaveLevelProgress(const std::string& levelName, const CommonLevelSaveInfo& progress) override {
        // Converts first, then goes to the overload below, which does the storing.
        SaveLevelProgress(levelName, ConvertLevelProgressForSaveImpl(levelName, progress));
    }
    // Replaces the whole record of that name; nothing is merged with the old one.
    void SaveLevelProgress(const std::string& levelName, SI info) { LevelsProgress()[levelName] = std::move(info); }
    // Returns a copy, so changes to it must be saved back. An unknown level gives a default SI and
    // gets no entry in the map.
    SI ProgressForLevel(const std::string& levelName) const {
        const SI* info = LevelsProgress().Find(levelName);
        return info ? *info : SI{};
    }

private:
    /// The saved progress, which InitializeSpecific makes sure of.
    typename SpecificStatisticsSaveData<SI>::Progresses& LevelsProgress() const {
        // A const method can hand out a map that may be changed because the map lives in the save
        // object, not in the manager. The check also covers progress that lost its value after
        // initialization.
        std::optional<typename SpecificStatisticsSaveData<SI>::Progresses>& progress = _data->SpecificLevelsProgress;
        if (!progress)
            progress.emplace();
        return *progress;
    }

    // Called by InitializeSpecific, which keeps the result in _data.
    virtual Ref<SpecificStatisticsSaveData<SI>> SaveDataImplementation() const = 0;
    virtual SI ConvertLevelProgressForSaveImpl(const std::string& levelName, const CommonLevelSaveInfo& progress) = 0;

    Ref<SpecificStatisticsSaveData<SI>> _data;
};

struct DummyLevelSaveInfo {
    BOOST_DESCRIBE_CLASS(DummyLevelSaveInfo, (), (), (), ())
};

class DummySpecificStatisticsSaveData : public SpecificStatisticsSaveData<DummyLevelSaveInfo> {
    BOOST_DESCRIBE_CLASS(DummySpecificStatisticsSaveData, (SpecificStatisticsSaveData<DummyLevelSaveInfo>), (), (), ())
};

// Its records have no fields, so a saved level leaves only its name in the map.
class DummySpecificStatisticsManager
    : public SpecificStatisticsManager<DummySpecificStatisticsManager, DummyLevelSaveInfo> {
    Ref<SpecificStatisticsSaveData<DummyLevelSaveInfo>> SaveDataImplementation() const override {
        return TolmiraSave::Instance()->GetData<DummySpecificStatisticsSaveData>();
    }
    DummyLevelSaveInfo ConvertLevelProgressForSaveImpl(const std::string&, const CommonLevelSaveInfo&) override {
        return {};
    }
};

// Lets a config choose the manager as data: a game derives from this and returns its own.
class StatisticsConfigImpl : public Object {
public:
    virtual Ref<ISpecificStatisticsManager> SpecificStatistics() const = 0;
};

class DummyStatisticsConfigImpl : public StatisticsConfigImpl {
public:
    Ref<ISpecificStatisticsManager> SpecificStatistics() const override {
        return DummySpecificStatisticsManager::Instance();
    }

    BOOST_DESCRIBE_CLASS(DummyStatisticsConfigImpl, (), (), (), ())
};

class StatisticsConfig : public Asset {
public:
    // Forwards to the chosen implementation, so callers need not name a game's manager class.
    Ref<ISpecificStatisticsManager> GetSpecificStatistics() const { return _impl->SpecificStatistics(); }

private:
    // Starts with the neutral one, so a config that states nothing still works. It must not be
    // null, as the getter uses it unchecked.
    Owned<StatisticsConfigImpl> _impl = MakeOwned<DummyStatisticsConfigImpl>();

    BOOST_DESCRIBE_CLASS(StatisticsConfig, (Asset), (), (), (_impl))
};

} // namespace framework
