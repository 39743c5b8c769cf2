// The base of the classes whose fields are remembered between launches. What is saved is the field list: the class's
// own public statics (each an AppStatic), then its instance fields, then those of its bases.
#pragma once

#include "engine/platform/legacy_store.h"
#include "framework/save/app_version.h"
#include "framework/values/changeable_value.h"

namespace framework {

class ITolmiraSaveData {
public:
    virtual ~ITolmiraSaveData() = default;

    /// On every launch, after all files are loaded. Loading replaces observable values, so subscribe to them here.
    virtual void Create() = 0;
    /// Right after the class's own file was read.
    virtual void LoadFinish() = 0;
    /// When there is no save of this system yet, as on a fresh installation.
    virtual void SaveMigrate() = 0;
    /// On the first launch of a newer version.
    virtual void SaveApplicationUpdate(const AppVersion& old, const AppVersion& next) = 0;
};

class TolmiraSaveData : public Object, public ITolmiraSaveData {
public:
    void Create() override {}
    void LoadFinish() override {}
    void SaveMigrate() override {}
    void SaveApplicationUpdate(const AppVersion& /*old*/, const AppVersion& /*next*/) override {}

    /// The most that a saved amount of money or a count may hold: far above what play reaches, and far enough below
    /// the limits of its type that the sums and products made of it never overflow.
    static constexpr double LargestAmount = 1e15;
    static constexpr int LargestCount = 1'000'000;
    /// In seconds: some thirty years.
    static constexpr int LargestTime = 1'000'000'000;

protected:
    /// Puts a value read from a save back within what its field can mean, and logs the change. For LoadFinish.
    template <class T>
    void KeepWithin(std::string_view field, T& value, std::type_identity_t<T> low, std::type_identity_t<T> high) const {
        if (value >= low && value <= high)
            return;
        const T sound = value < low ? low : high;
        LogWarning("TolmiraSave: {}.{} was {}, which it cannot be; it is {} now", TypeName(typeid(*this)), field, value,
                   sound);
        value = sound;
    }
    template <class T>
    void KeepWithin(std::string_view field, ChangeableValue<T>& value, T low, T high) const {
        T plain = value.Value();
        KeepWithin(field, plain, low, high);
        if (plain != value.Value())
            value.SetValue(plain);
    }

    /// A value of the previous save system. One that cannot be read is logged, and counts as missing.
    template <class T>
    std::optional<T> LegacyIfAny(std::string_view key, std::string_view file = LegacyStore::DefaultFile) const {
        std::optional<T> value;
        Guarded(this, [&] { value = Service<LegacyStore>().Read<T>(key, file); });
        return value;
    }
    template <class T>
    T Legacy(std::string_view key, T fallback = {}, std::string_view file = LegacyStore::DefaultFile) const {
        return LegacyIfAny<T>(key, file).value_or(std::move(fallback));
    }
};

class OwnTolmiraSaveData : public TolmiraSaveData {
public:
    /// The version that last wrote the save; empty when there is none.
    static inline AppStatic<std::string> SaveVersion;

    BOOST_DESCRIBE_CLASS(OwnTolmiraSaveData, (), (SaveVersion), (), ())
};

} // namespace framework
