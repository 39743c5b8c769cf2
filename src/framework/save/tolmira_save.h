#pragma once

#include "engine/core/json.h"
#include "framework/runtime/singleton.h"
#include "framework/save/file_proxy.h"
#include "framework/save/save_writer.h"
#include "framework/save/tolmira_save_data.h"

namespace framework {

/// The save system: one file for each save-data class. All are loaded when it is made, and written when the
/// application is paused or someone asks.
class TolmiraSave : public Singleton<TolmiraSave> {
public:
    /// Finishes the writes that are still under way first.
    ~TolmiraSave() override;

    static constexpr std::string_view FileExt = ".tolmsave";

    struct SaveClass {
        const std::type_info* type;
        std::string fullName;
        std::shared_ptr<TolmiraSaveData> (*create)();
        std::string (*write)(TolmiraSaveData&);
        /// Returns what did not read.
        std::vector<std::string> (*read)(TolmiraSaveData&, const Json&);
    };

    struct SaveInfo {
        SaveClass Type;
        std::shared_ptr<TolmiraSaveData> Data;
        std::filesystem::path FilePath;
        bool WasLoaded = false;
        /// The text that the file is known to hold, sound; empty when there is none such.
        std::string LastWritten;
    };

    /// Beside each file, its last good copy: what it held before it was last replaced.
    static constexpr std::string_view BackupExt = ".bak";
    /// In the data folder: where a file that could not be read is put, with a number after its name.
    static constexpr std::string_view DamagedFolder = "damaged";
    /// Of each file, the newest unreadable copies that are kept.
    static constexpr int KeptDamagedCopies = 5;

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

    /// Each of these writes the files before it returns, after any that are still being written aside.
    void SaveAll();
    void SaveExit();
    void Save(const SaveInfo* info);
    /// As SaveAll, which it is to the save data and to whoever listens; the files are then written on a thread of
    /// their own, in the same order, and a write that fails is reported a frame or two later, as SaveAll would have.
    void SaveAllAside();
    /// Waits for the writes of SaveAllAside, and reports those that failed.
    void FinishWrites();
    template <class T>
    void Save() {
        Save(GetSaveInfo(typeid(T)));
    }
    void OnApplicationPause(bool pause);

    /// Throws std::runtime_error, naming the file, when the system forbids the game to read a save. The start stops
    /// then, rather than write over what may well be sound.
    static void RequireReadableFiles();

    static std::filesystem::path MainPath();
    static std::filesystem::path GetBackupPath(const std::filesystem::path& file);
    static std::filesystem::path GetFilePath(const std::type_info& type);
    static void RemoveTolmiraFiles() { RemoveFiles(FileExt); }
    /// Deletes the data folder's files whose names contain `ext`, once nothing is being written aside.
    static void RemoveFiles(std::string_view ext);

private:
    struct Reading;

    void Load(SaveInfo& info) const;
    Reading ReadFile(const std::filesystem::path& file) const;
    /// Moves an unreadable file into the damaged folder, and says where it went.
    static std::string KeepDamaged(const std::filesystem::path& file);
    void Migrate();
    void RunHook(const std::function<void(const SaveInfo&)>& hook) const;
    /// The file that `info` should now hold, unless it holds that already.
    std::optional<SaveWriter::Job> Prepare(const SaveInfo& info) const;
    /// Writes the job's files now, and reports a failure.
    void Write(const SaveInfo& info, SaveWriter::Job& job);
    static void ReportFailure(std::string_view reason);
    void ReportFailedWrites();
    /// Reports the failures of the writes aside once they are all done.
    Task WatchWrites();

    BinaryFileProxy _fileProxy;
    SaveWriter _writer{_fileProxy};
    std::vector<SaveInfo> _infos;
    bool _isMigrationLaunch = false, _isWatchingWrites = false;
};

} // namespace framework
