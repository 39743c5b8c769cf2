// Drops further templates into a level when it is initialised.
#pragma once

#include "framework/framework.h"

namespace framework {

class ChildPrefabEntity;

class CommonChildPrefabInfo : public Object {
public:
    Ref<ChildPrefabEntity> Prefab;
    Ref<SceneObject> Parent;
    /// In the world, like the rotation.
    Vector3 Position{0};
    Quaternion Rotation{1, 0, 0, 0};
    Vector3 LocalScale{1};

    BOOST_DESCRIBE_CLASS(CommonChildPrefabInfo, (), (Prefab, Parent, Position, Rotation, LocalScale), (), ())
};

class DefaultChildPrefabInfo : public CommonChildPrefabInfo {
    BOOST_DESCRIBE_CLASS(DefaultChildPrefabInfo, (CommonChildPrefabInfo), (), (), ())
};

class ChildPrefabEntity : public Component {
public:
    virtual Owned<CommonChildPrefabInfo> DefaultInfoInstance() const { return MakeOwned<DefaultChildPrefabInfo>(); }
    virtual void FillInfo(CommonChildPrefabInfo& /*info*/) const {}
    virtual void Load(const CommonChildPrefabInfo& info);
    virtual void Unload() {}

    BOOST_DESCRIBE_CLASS(ChildPrefabEntity, (Component), (), (), ())
};

class CommonLevelChildLoader : public Component {
public:
    /// Only the first call loads. The children go away with the level.
    void LoadPrefabsToLevel();

private:
    std::vector<Owned<CommonChildPrefabInfo>> _childPrefabInfos;
    bool _isPrefabsLoaded = false;

    BOOST_DESCRIBE_CLASS(CommonLevelChildLoader, (Component), (), (), (_childPrefabInfos, _isPrefabsLoaded))
};

} // namespace framework
