// Components that decide how long their object lives.
#pragma once

#include "framework/framework.h"

namespace framework {

// Each of these two components acts once on its own object: one keeps it across scenes when
// created, the other requests its destruction with the authored _destroyTime when started.
class DontDestroyGameObject : public Component {
    void WhenCreated() override { GetSceneObject().KeepAcrossScenes(); }

    BOOST_DESCRIBE_CLASS(DontDestroyGameObject, (Component), (), (), ())
};

class AutoDestroyGameObject : public Component {
    void WhenStarted() override { GetSceneObject().Destroy(_destroyTime); }

    float _destroyTime = 0;

    BOOST_DESCRIBE_CLASS(AutoDestroyGameObject, (Component), (), (), (_destroyTime))
};

} // namespace framework
