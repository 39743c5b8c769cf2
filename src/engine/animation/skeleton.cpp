/*
 * Dresses and resets a figure built from the objects below its own. The first call that needs them
 * captures the bones' transforms and the slots' sprites, once, and later resets go back to that
 * capture. Skin and variant changes only alter the list of shown skins or a slot's variant, then
 * pass each affected slot through Show, which picks its sprite.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/node.h"

namespace engine {

namespace {

template <class Visit>
void ForEachBelow(const SceneObject& parent, const Visit& visit) {
    for (const auto& child : parent.ChildList()) {
        visit(*child);
        ForEachBelow(*child, visit);
    }
}

} // namespace

Ref<SceneObject> FindDescendant(SceneObject& root, std::string_view name) {
    if (name.empty())
        return {};
    if (Ref<SceneObject> found = name == "." ? Ref(&root) : root.Find(name))
        return found;
    // Depth first: a child's whole subtree is searched before its next sibling, so a deep match
    // can win over a shallower one further on.
    for (const auto& child : root.ChildList())
        if (Ref<SceneObject> found = FindDescendant(*child, name))
            return found;
    return {};
}

void Skeleton::SetSkin(const std::string& name) {
    // Without this check an unknown name would still clear the shown skins and leave only
    // "default".
    if (FindSkin(name))
        CombineSkins({name});
}

void Skeleton::CombineSkins(const std::vector<std::string>& names) {
    SetUp();
    _shown.clear();
    if (const Skin* base = FindSkin("default"))
        _shown.push_back(base);
    for (const std::string& name : names)
        if (const Skin* skin = FindSkin(name))
            _shown.push_back(skin);
    for (const Slot& slot : _slots)
        Show(slot);
}

void Skeleton::SetSlotVariant(std::string_view slotName, std::string_view variant) {
    SetUp();
    // Slots that share a name all change, and a name that no slot has does nothing.
    for (Slot& slot : _slots) {
        if (slot.renderer && slot.renderer->Name() == slotName) {
            slot.variant = variant;
            Show(slot);
        }
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& slot : _slots) {
        // The shown skins stay, so a slot goes back to its plain skin sprite if there is one, not
        // straight to the captured one.
        slot.variant.clear();
        Show(slot);
    }
}

void Skeleton::SetToSetupPose() {
    for (const Bone& bone : _bones) {
        if (bone.object) {
            bone.object->SetOffset(bone.offset);
            bone.object->SetLocalEulerAngles(bone.angles);
            bone.object->SetLocalScale(bone.scale);
        }
    }
    SetSlotsToSetupPose();
}

void Skeleton::WhenLoaded() {
    if (!_skin.empty() && !FindSkin(_skin))
        throw ContentError("there is no skin \"" + _skin + "\"");
    for (const auto& [name, skin] : _skins) {
        for (const auto& [key, sprite] : skin) {
            // "face.angry" is checked as "face"; a key with no dot is checked whole, since substr
            // then takes everything.
            const Ref<SceneObject> bone = FindBone(key.substr(0, key.find('.')));
            if (!bone || !bone->GetComponent<SpriteRenderer>())
                throw ContentError(fmt::format("the skin \"{}\" fills \"{}\", which is no slot", name, key));
        }
    }
}

void Skeleton::WhenCreated() {
    SetUp();
}

void Skeleton::SetUp() {
    // The flag is set before the work because CombineSkins, called at the end, calls SetUp again
    // and would otherwise recurse without end.
    if (std::exchange(_isSetUp, true))
        return;
    size_t below = 0;
    ForEachBelow(GetSceneObject(), [&](const SceneObject&) { ++below; });
    _bones.reserve(below);
    _slots.reserve(below);
    CaptureBelow(GetSceneObject());
    // A slot with no variant looks for its name and a dot only where some skin has such a key.
    _hasBareVariantKeys = std::ranges::any_of(_skins, [](const auto& skin) {
        return std::ranges::any_of(skin.second, [](const auto& entry) { return entry.first.ends_with('.'); });
    });
    CombineSkins({_skin});
}

void Skeleton::CaptureBelow(const SceneObject& parent) {
    for (const auto& child : parent.ChildList()) {
        _bones.push_back({child, child->Offset(), child->LocalEulerAngles(), child->LocalScale()});
        if (const Ref<SpriteRenderer> renderer = child->GetComponent<SpriteRenderer>())
            _slots.push_back({renderer, renderer->GetSprite()});
        CaptureBelow(*child);
    }
}

const Ref<Sprite>* Skeleton::FindShown(std::string_view key) const {
    // Backwards, so later skins win and "default", pushed first, is asked last. An entry that
    // holds an empty sprite still counts as found.
    for (auto skin = _shown.rbegin(); skin != _shown.rend(); ++skin)
        if (const auto entry = (*skin)->find(key); entry != (*skin)->end())
            return &entry->second;
    return nullptr;
}

void Skeleton::Show(const Slot& slot) const {
    if (!slot.renderer)
        return;
    const std::string& name = slot.renderer->Name();
    const Ref<Sprite>* shown = nullptr;
    // The variant is sought in every shown skin before the plain name: "face.angry" in "default"
    // wins over "face" in a later skin.
    if (!slot.variant.empty() || _hasBareVariantKeys) {
        _key.assign(name).append(".").append(slot.variant);
        shown = FindShown(_key);
    }
    if (!shown)
        shown = FindShown(name);
    slot.renderer->SetSprite(shown ? *shown : slot.setupSprite);
}

} // namespace engine
