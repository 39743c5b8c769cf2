#include "framework/save/tolmira_save.h"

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

void TolmiraSave::Load(SaveInfo& info) const {
    Json json;
    try {
        json = Json::Parse(_fileProxy.Load(info.FilePath).value_or("null"));
    } catch (const JsonError&) {
        return;
    }
    info.WasLoaded = json.IsObject();
    if (!info.WasLoaded)
        return;
    Guarded(info.Data, [&] {
        info.Type.read(*info.Data, json);
        info.Data->LoadFinish();
    });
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
    OnPreSavingEvent.Raise(info->Data);
    const std::string text = info->Type.write(*info->Data);
    try {
        _fileProxy.Save(text, info->FilePath);
    } catch (const std::system_error& error) {
        // The words stay as they are for those who look for them; the reason tells a full disk from a locked folder.
        LogError("Can't save. NO SPACE! ({})", error.code().message());
    }
}

void TolmiraSave::OnApplicationPause(bool pause) {
    if (pause)
        SaveExit();
}

std::filesystem::path TolmiraSave::MainPath() {
    return Service<Folders>().data;
}

std::filesystem::path TolmiraSave::GetFilePath(const std::type_info& type) {
    auto found = std::ranges::find_if(*Classes, [&](const SaveClass& entry) { return *entry.type == type; });
    return MainPath() / fmt::format("{}{}", found == Classes->end() ? TypeName(type) : found->fullName, FileExt);
}

void TolmiraSave::RemoveFiles(std::string_view ext) {
    for (const auto& entry : std::filesystem::directory_iterator(MainPath()))
        if (entry.is_regular_file() && entry.path().filename().string().find(ext) != std::string::npos)
            std::filesystem::remove(entry);
}

} // namespace framework
