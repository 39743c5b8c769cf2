#pragma once

#include "engine/core/json.h"
#include "framework/runtime/singleton.h"
#include "framework/save/file_proxy.h"
#include "framework/save/tolmira_save_data.h"

namespace framework {

/// The save system: one file for each save-data class. All are loaded when it is made, and written when the
/// application is paused or someone asks.
class TolmiraSave : public Singleton<TolmiraSave> {
public:
    static constexpr std::string_view FileExt = ".tolmsave";

    struct SaveClass {
        const std::type_info* type;
        std::string fullName;
        std::shared_ptr<TolmiraSaveData> (*create)();
        std::string (*write)(TolmiraSaveData&);
        void (*read)(TolmiraSaveData&, const Json&);
    };

    struct SaveInfo {
        SaveClass Type;
        std::shared_ptr<TolmiraSaveData> Data;
        std::filesystem::path FilePath;
        bool WasLoaded = false;
    };

    /// In the order in which every pass walks them. AddSaveClass fills it, before the instance is made.
    static inline AppStatic<std::vector<SaveClass>> Classes;

    Event<Ref<ITolmiraSaveData>> OnPreSavingEvent;
    Event<> OnAllPreSavingEvent;
    /// Before the save that a pause makes.
    Event<> OnExitSavingEvent;

    void Initialize() override;

    /// The instance of exactly that class; empty when it is not in the table.
    template <class T>
    Ref<T> GetData() const {
        const SaveInfo* info = GetSaveInfo(typeid(T));
        return info ? dynamic_cast<T*>(info->Data.get()) : nullptr;
    }
    const SaveInfo* GetSaveInfo(const std::type_info& type) const;
    /// True when this launch found no class's file.
    bool IsMigrationLaunch() const { return _isMigrationLaunch; }

    void SaveAll();
    void SaveExit();
    void Save(const SaveInfo* info);
    template <class T>
    void Save() {
        Save(GetSaveInfo(typeid(T)));
    }
    void OnApplicationPause(bool pause);

    static std::filesystem::path MainPath();
    static std::filesystem::path GetFilePath(const std::type_info& type);
    static void RemoveTolmiraFiles() { RemoveFiles(FileExt); }
    /// Deletes the data folder's files whose names contain `ext`.
    static void RemoveFiles(std::string_view ext);

private:
    void Load(SaveInfo& info) const;
    void Migrate();
    void RunHook(const std::function<void(const SaveInfo&)>& hook) const;

    BinaryFileProxy _fileProxy;
    std::vector<SaveInfo> _infos;
    bool _isMigrationLaunch = false;
};

} // namespace framework
