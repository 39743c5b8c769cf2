#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The ears of a scene. While there are listeners and all are switched off, sources play on unheard.
class AudioListener : public Component {
public:
    static bool IsSoundHeard();

protected:
    void WhenCreated() override;

private:
    BOOST_DESCRIBE_CLASS(AudioListener, (Component), (), (), ())
};

} // namespace engine
