// The sound and the vibration that answer a touch or a hit.
#pragma once

#include "framework/runtime/multicall_locker.h"
#include "framework/scene_kit/feedback/impact_feedback.h"

namespace framework {

/// A sound, as what lies below the audio systems knows it.
class ISoundUnit {
public:
    virtual ~ISoundUnit() = default;
    virtual void PlayAsEffect() = 0;
};

/// Authored as `{"sfxUnit": "Audio/Foo", "taptic": "Light"}`, or as just the sound's path.
class GameImpactInfo {
public:
    /// Plays a vibration. The application connects it to the haptics service.
    static inline AppStatic<Callback<ImpactFeedback>> Vibrate;

    /// False, with nothing played, while its key is locked.
    bool Impact() const;
    void SetSfxUnit(Ref<ISoundUnit> unit) { _sfxUnit = std::move(unit); }

    friend void Read(const Node& node, GameImpactInfo& info);

private:
    ImpactFeedback _taptic = ImpactFeedback::None;
    Ref<ISoundUnit> _sfxUnit;
    MulticallInfo _multicall = MulticallInfo::Default();

    BOOST_DESCRIBE_CLASS(GameImpactInfo, (), (), (), (_taptic, _sfxUnit, _multicall))
};

class ScriptableImpactInfo : public Asset {
public:
    bool Impact() const { return _impactInfo.Impact(); }

private:
    GameImpactInfo _impactInfo;

    BOOST_DESCRIBE_CLASS(ScriptableImpactInfo, (Asset), (), (), (_impactInfo))
};

} // namespace framework
