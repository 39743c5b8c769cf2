// A cut-out figure. Its bones are the objects below it, and its slots are those of them that draw a sprite.
#pragma once

#include <map>

#include "engine/core/ordered_map.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

/// Sprites by slot ("face"), or by slot and variant ("face.angry").
using Skin = std::map<std::string, Ref<Sprite>, std::less<>>;

/// The descendant with that path, else the first with that name; "." is `root` itself. Empty when there is none.
Ref<SceneObject> FindDescendant(SceneObject& root, std::string_view name);

class Skeleton : public Component {
public:
    /// Empty when there is none.
    Ref<SceneObject> FindBone(std::string_view name) const { return FindDescendant(GetSceneObject(), name); }
    /// Measured from the skeleton's origin, along the world's axes.
    Vector2 BonePosition(const Ref<SceneObject>& bone) const { return bone->Position() - Position(); }

    /// Null when there is none.
    const Skin* FindSkin(const std::string& name) const { return _skins.Find(name); }
    /// Shows a skin over the one called "default", at once. Slots that neither fills show their authored sprites. An
    /// unknown name changes nothing.
    void SetSkin(const std::string& name);
    /// The same for several skins, later ones over earlier. Unknown names are skipped.
    void CombineSkins(const std::vector<std::string>& names);

    /// A slot shows its plain sprite while the variant is empty or the skin lacks it.
    void SetSlotVariant(std::string_view slot, std::string_view variant);
    void SetSlotsToSetupPose();
    /// Bones and slots.
    void SetToSetupPose();

    void WhenLoaded() override;

protected:
    void WhenCreated() override;

private:
    struct Bone {
        Ref<SceneObject> object;
        Vector3 offset, angles, scale;
    };
    struct Slot {
        Ref<SpriteRenderer> renderer;
        Ref<Sprite> setupSprite;
        std::string variant;
    };

    void SetUp();
    void CaptureBelow(const SceneObject& parent);
    void Show(const Slot& slot) const;
    /// From the skins shown, the last that fills it.
    const Ref<Sprite>* FindShown(std::string_view key) const;

    OrderedMap<std::string, Skin> _skins;
    /// The skin to start with.
    std::string _skin;
    /// The skins shown, later ones over earlier: they stay as they are once loaded.
    std::vector<const Skin*> _shown;
    /// Where a slot's key is put together.
    mutable std::string _key;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    /// Whether a skin has a key that ends in a dot, which is what a slot with no variant asks for first.
    bool _hasBareVariantKeys = false;
    bool _isSetUp = false;

    BOOST_DESCRIBE_CLASS(Skeleton, (Component), (), (), (_skins, _skin))
};

} // namespace engine
