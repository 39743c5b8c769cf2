// Copies the pose of one skeleton onto another whose bones have matching names, for rigs that are swapped at run time.
#pragma once

#include "framework/framework.h"

namespace framework {

class RagdollSkeletonConverter : public Component {
public:
    /// How a target bone's name must match a source bone's.
    enum class CheckType { Equals, ContainsInTo, ContainsInFrom };
    BOOST_DESCRIBE_NESTED_ENUM(CheckType, Equals, ContainsInTo, ContainsInFrom)

    /// The authoring menu's "ChangeRig": each source bone's local pose, and perhaps its name, go to the first target
    /// bone that matches it. Bones that match nothing are left alone.
    void ChangeRig();
    /// The authoring menu's "Fix Scale": the target root's scale is taken out and put into the positions below it.
    void FixScale();

private:
    Ref<SceneObject> _fromRagdollRoot;
    Ref<SceneObject> _toRagdollRoot;
    CheckType _checkType = CheckType::Equals;
    bool _shouldRename = false;

    BOOST_DESCRIBE_CLASS(RagdollSkeletonConverter, (Component), (), (),
                         (_fromRagdollRoot, _toRagdollRoot, _checkType, _shouldRename))
};

/// The object and all below it, inactive ones too, each before its children.
std::vector<Ref<SceneObject>> HierarchyOf(SceneObject& root);

} // namespace framework
