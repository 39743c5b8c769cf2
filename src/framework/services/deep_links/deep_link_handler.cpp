/*
 * Takes a key from the platform, finds the first implementation with that key and applies it. A
 * resource link grants its reward and then marks its key in the save data, and that mark is what
 * stops a second grant.
 */
#include "framework/services/deep_links/deep_link_handler.h"

#include "engine/platform/deep_links.h"
#include "framework/save/tolmira_save.h"

namespace framework {

bool DeepLinkImplementation::IsCollected() const {
    const Ref<ResourceDeepLinkSaveData> data = Data();
    const bool* collected = data ? data->CollectedList.Find(_key) : nullptr;
    // A link counts as not collected when there is no save data, no entry for its key, or an entry
    // that holds false.
    return collected && *collected;
}

void DeepLinkImplementation::SetIsCollected(bool isCollected) {
    if (const Ref<ResourceDeepLinkSaveData> data = Data())
        data->CollectedList[_key] = isCollected;
}

Ref<ResourceDeepLinkSaveData> DeepLinkImplementation::Data() const {
    return TolmiraSave::Instance()->GetData<ResourceDeepLinkSaveData>();
}

void DeepLinkImplementation::WhenLoaded() {
    if (_key.empty())
        throw ContentError("a deep link needs a key");
}

void ResourceDeepLinkImplementation::Apply() {
    if (IsCollected()) {
        LogInfo("{}the link {} was collected before, so it grants nothing", DeepLinkHandler::DebugTag, Key());
    } else {
        _reward->Collect();
        if (_shouldUse)
            _reward->Use();
        LogInfo("{}the link {} granted {} {}", DeepLinkHandler::DebugTag, Key(), _reward->Text(), _reward->Name());
    }
    // Marked only after the grant, so a link whose Collect throws stays open for another try. For
    // a link collected before, this just writes true again.
    SetIsCollected(true);
}

void DeepLinkHandler::Initialize() {
    SingletonMonoBehaviourResource<DeepLinkHandler>::Initialize();
    DeepLinks& links = Service<DeepLinks>();
    // Subscribing comes before the pending links are taken, so that a link arriving in between is
    // not missed. Pending ones then go through the same handler as later ones.
    links.OnDeepLink.Add(this, &DeepLinkHandler::HandleDeepLink);
    for (const std::string& key : links.TakePending())
        HandleDeepLink(key);
}

Ref<DeepLinkImplementation> DeepLinkHandler::GetImplementation(std::string_view key) const {
    for (const auto& implementation : _implementations)
        if (implementation->Key() == key)
            return implementation;
    return {};
}

void DeepLinkHandler::HandleDeepLink(const std::string& value) {
    if (const Ref<DeepLinkImplementation> implementation = GetImplementation(value))
        implementation->Apply();
    else
        LogInfo("{}no link has the key {}", DebugTag, value);
}

} // namespace framework
