#include "framework/save/tolmira_save.h"

#include "engine/core/text_format.h"
#include "engine/platform/files.h"
#include "engine/platform/installation.h"
#include "framework/runtime/main_game_mono_behavour.h"

namespace framework {

void TolmiraSave::Initialize() {
    // A run that was killed while it saved may have left a draft beside the file, which is whole either way.
    RemoveUnfinishedWrites(MainPath());
    MainGameMonoBehavour::Instance()->ApplicationPauseEvent.Add(this, &TolmiraSave::OnApplicationPause);
    for (const SaveClass& type : *Classes)
        _infos.push_back({type, type.create(), GetFilePath(*type.type)});
    for (SaveInfo& info : _infos)
        Load(info);
    RunHook([](const SaveInfo& info) { info.Data->Create(); });

    const AppVersion saved(*OwnTolmiraSaveData::SaveVersion), current{std::string(Version())};
    const bool hasNoSave = saved.Version().empty();
    if (!hasNoSave && saved.CompareTo(current) >= 0)
        return;
    *OwnTolmiraSaveData::SaveVersion = current.Version();
    if (hasNoSave)
        Migrate();
    else
        RunHook([&](const SaveInfo& info) { info.Data->SaveApplicationUpdate(saved, current); });
    SaveAll();
}

/// One generation of a class's file, read and applied.
struct TolmiraSave::Reading {
    FileReading::Kind State = FileReading::Kind::Missing;
    /// The text when it read, else why it did not.
    std::string Text;
    Json Object;
};

TolmiraSave::Reading TolmiraSave::ReadFile(const std::filesystem::path& file) const {
    using Kind = FileReading::Kind;
    FileReading reading = _fileProxy.Examine(file);
    if (reading.State == Kind::Forbidden)
        throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), reading.Text));
    if (reading.State != Kind::Read)
        return {reading.State, std::move(reading.Text)};
    Json json;
    try {
        json = Json::Parse(reading.Text);
    } catch (const JsonError& error) {
        return {Kind::Damaged, fmt::format("its text is not JSON: {}", error.what())};
    }
    if (!json.IsObject())
        return {Kind::Damaged, "its text is not a JSON object"};
    return {Kind::Read, std::move(reading.Text), std::move(json)};
}

void TolmiraSave::Load(SaveInfo& info) const {
    using Kind = FileReading::Kind;
    // What the fields hold before any reading, to go back to when a file reads only in part.
    const std::string initial = info.Type.write(*info.Data);
    const auto apply = [&](const Reading& reading) {
        std::vector<std::string> problems;
        Guarded(info.Data, [&] { problems = info.Type.read(*info.Data, reading.Object); });
        return problems;
    };
    const auto restart = [&] { Guarded(info.Data, [&] { info.Type.read(*info.Data, Json::Parse(initial)); }); };

    const Reading main = ReadFile(info.FilePath);
    std::vector<std::string> problems;
    if (main.State == Kind::Read) {
        problems = apply(main);
        if (problems.empty()) {
            info.WasLoaded = true;
            info.LastWritten = main.Text;
            Guarded(info.Data, [&] { info.Data->LoadFinish(); });
            return;
        }
    }
    std::string damage, kept;
    if (main.State != Kind::Missing) {
        damage = main.State == Kind::Read ? fmt::format("some values do not read ({})", fmt::join(problems, "; "))
                                          : main.Text;
        kept = KeepDamaged(info.FilePath);
    }

    // The file is missing or damaged: its last good copy takes its place, when it has one.
    const std::filesystem::path backup = GetBackupPath(info.FilePath);
    const Reading second = ReadFile(backup);
    std::string outcome;
    if (second.State == Kind::Read) {
        if (main.State == Kind::Read)
            restart();
        const std::vector<std::string> secondProblems = apply(second);
        if (main.State == Kind::Read && secondProblems.size() >= problems.size()) {
            restart();
            apply(main);
            outcome = "kept what read of it, as its last good copy reads no better";
        } else {
            outcome = secondProblems.empty()
                          ? "went on from its last good copy"
                          : fmt::format("went on from its last good copy, in which some values do not read ({})",
                                        fmt::join(secondProblems, "; "));
        }
        info.WasLoaded = true;
    } else {
        if (second.State == Kind::Damaged)
            KeepDamaged(backup);
        info.WasLoaded = main.State == Kind::Read;
        outcome = info.WasLoaded ? "kept what read of it, as it has no good copy"
                                 : "started it afresh, as it has no good copy";
    }
    if (main.State == Kind::Missing && second.State == Kind::Missing)
        return;
    const std::string name = info.FilePath.filename().string();
    if (main.State == Kind::Missing)
        LogWarning("TolmiraSave: {} is missing, and the game {}", name, outcome);
    else
        LogWarning("TolmiraSave: {} cannot be read: {}. It is kept as {}, and the game {}", name, damage, kept,
                   outcome);
    if (info.WasLoaded)
        Guarded(info.Data, [&] { info.Data->LoadFinish(); });
}

std::string TolmiraSave::KeepDamaged(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    const fs::path folder = MainPath() / DamagedFolder;
    const std::string name = file.filename().string();
    std::error_code error;
    fs::create_directories(folder, error);
    // The copies of one file are numbered from 1, the newest highest; the oldest go when there are too many.
    std::vector<std::pair<int, fs::path>> copies;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string copy = entry->path().filename().string();
        if (copy.size() > name.size() + 1 && copy.starts_with(name) && copy[name.size()] == '.')
            if (const std::optional<int64_t> number = ParseInt64(std::string_view(copy).substr(name.size() + 1));
                number && *number > 0 && *number < INT_MAX)
                copies.emplace_back(static_cast<int>(*number), entry->path());
    }
    std::ranges::sort(copies);
    const fs::path target = folder / fmt::format("{}.{}", name, copies.empty() ? 1 : copies.back().first + 1);
    fs::rename(file, target, error);
    if (error) {
        // Moving it failed; it is left in place, and the next save replaces it.
        return fmt::format("nothing, since it cannot be moved ({})", error.message());
    }
    copies.emplace_back(0, target);
    for (size_t excess = copies.size() > KeptDamagedCopies ? copies.size() - KeptDamagedCopies : 0, index = 0;
         index < excess; ++index)
        fs::remove_all(copies[index].second, error);
    return (fs::path(DamagedFolder) / target.filename()).string();
}

void TolmiraSave::Migrate() {
    // When only the version's own file is lost, the classes that did load must keep their values.
    _isMigrationLaunch = std::ranges::none_of(_infos, &SaveInfo::WasLoaded);
    RunHook([](const SaveInfo& info) {
        if (!info.WasLoaded)
            info.Data->SaveMigrate();
    });
}

void TolmiraSave::RunHook(const std::function<void(const SaveInfo&)>& hook) const {
    for (const SaveInfo& info : _infos)
        Guarded(info.Data, [&] { hook(info); });
}

const TolmiraSave::SaveInfo* TolmiraSave::GetSaveInfo(const std::type_info& type) const {
    auto found = std::ranges::find_if(_infos, [&](const SaveInfo& info) { return *info.Type.type == type; });
    return found == _infos.end() ? nullptr : &*found;
}

void TolmiraSave::SaveAll() {
    OnAllPreSavingEvent.Raise();
    RunHook([this](const SaveInfo& info) { Save(&info); });
}

void TolmiraSave::SaveExit() {
    OnExitSavingEvent.Raise();
    SaveAll();
}

void TolmiraSave::Save(const SaveInfo* info) {
    if (!info)
        return;
    FinishWrites();
    if (std::optional<SaveWriter::Job> job = Prepare(*info))
        Write(*info, *job);
}

void TolmiraSave::Write(const SaveInfo& info, SaveWriter::Job& job) {
    try {
        // What the file holds now is its last good copy; a write that is cut short leaves either generation whole.
        if (!job.BackupText.empty())
            _fileProxy.Save(job.BackupText, job.BackupPath);
        _fileProxy.Save(job.Text, job.Path);
        // Only the save system writes through the record, and the whole pass runs on one thread.
        const_cast<SaveInfo&>(info).LastWritten = std::move(job.Text); // NOLINT(cppcoreguidelines-pro-type-const-cast)
    } catch (const std::system_error& error) {
        ReportFailure(error.what());
    }
}

std::optional<SaveWriter::Job> TolmiraSave::Prepare(const SaveInfo& info) const {
    OnPreSavingEvent.Raise(info.Data);
    std::string text = info.Type.write(*info.Data);
    // The file holds these very words already, unless someone took it away: writing them again would only cost the
    // frame a wait for the disk.
    std::error_code unknown;
    if (!info.LastWritten.empty() && text == info.LastWritten && std::filesystem::exists(info.FilePath, unknown))
        return std::nullopt;
    return SaveWriter::Job{.Slot = static_cast<size_t>(&info - _infos.data()),
                           .Path = info.FilePath,
                           .BackupPath = GetBackupPath(info.FilePath),
                           .Text = std::move(text),
                           .BackupText = info.LastWritten};
}

void TolmiraSave::ReportFailure(std::string_view reason) {
    // The words stay as they are for those who look for them; the reason names the file, and tells a full disk from
    // a locked folder.
    LogError("Can't save. NO SPACE! ({})", reason);
}

void TolmiraSave::SaveAllAside() {
    OnAllPreSavingEvent.Raise();
    RunHook([this](const SaveInfo& info) {
        std::optional<SaveWriter::Job> job = Prepare(info);
        if (!job)
            return;
        // Later passes compare with what the file will hold once the writes are done.
        auto& known = const_cast<SaveInfo&>(info).LastWritten; // NOLINT(cppcoreguidelines-pro-type-const-cast)
        known = job->Text;
        try {
            _writer.Add(*job);
        } catch (const std::system_error&) {
            // The system gives no thread for the writes: this one is made at once, as SaveAll would.
            known = job->BackupText;
            Write(info, *job);
        }
    });
    // The writes may all be done by now, a failed one among them: the watch then tells of it at once.
    WatchWrites();
}

void TolmiraSave::FinishWrites() {
    _writer.Finish();
    ReportFailedWrites();
}

void TolmiraSave::ReportFailedWrites() {
    for (SaveWriter::Failure& failure : _writer.TakeFailures()) {
        ReportFailure(failure.Reason);
        // The file still holds its earlier text, whole, unless a later write has been given since.
        SaveInfo& info = _infos.at(failure.Work.Slot);
        if (info.LastWritten == failure.Work.Text)
            info.LastWritten = std::move(failure.Work.BackupText);
    }
}

Task TolmiraSave::WatchWrites() {
    if (std::exchange(_isWatchingWrites, true))
        co_return;
    while (_writer.IsBusy())
        co_await NextFrame();
    _isWatchingWrites = false;
    ReportFailedWrites();
}

TolmiraSave::~TolmiraSave() {
    FinishWrites();
}

void TolmiraSave::OnApplicationPause(bool pause) {
    if (pause)
        SaveExit();
}

void TolmiraSave::RequireReadableFiles() {
    const BinaryFileProxy proxy;
    for (const SaveClass& type : *Classes) {
        const std::filesystem::path file = GetFilePath(*type.type);
        for (const std::filesystem::path& path : {file, GetBackupPath(file)})
            if (FileReading reading = proxy.Examine(path); reading.State == FileReading::Kind::Forbidden)
                throw std::runtime_error(fmt::format("cannot read the save {}: {}. Nothing was changed; let the game "
                                                     "read it, or choose another folder with --data-dir",
                                                     path.string(), reading.Text));
    }
}

std::filesystem::path TolmiraSave::GetBackupPath(const std::filesystem::path& file) {
    return file.string() + std::string(BackupExt);
}

std::filesystem::path TolmiraSave::MainPath() {
    return Service<Folders>().data;
}

std::filesystem::path TolmiraSave::GetFilePath(const std::type_info& type) {
    auto found = std::ranges::find_if(*Classes, [&](const SaveClass& entry) { return *entry.type == type; });
    return MainPath() / fmt::format("{}{}", found == Classes->end() ? TypeName(type) : found->fullName, FileExt);
}

void TolmiraSave::RemoveFiles(std::string_view ext) {
    // A write still under way would bring a file back.
    if (HasInstance())
        Instance()->FinishWrites();
    for (const auto& entry : std::filesystem::directory_iterator(MainPath()))
        if (entry.is_regular_file() && entry.path().filename().string().find(ext) != std::string::npos)
            std::filesystem::remove(entry);
}

} // namespace framework
