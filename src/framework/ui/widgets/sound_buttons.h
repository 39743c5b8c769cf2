// Buttons that click through one of the audio systems.
#pragma once

#include "framework/shell/audio/audio_system.h"
#include "framework/ui/widgets/buttons.h"

namespace framework {

// Runs the base button's click first, then plays the assigned sound through the singleton of the
// audio system given as the template argument, so one class serves both music and effects.
template <class System>
class SoundButton : public ButtonBase {
protected:
    void Click() override {
        ButtonBase::Click();
        System::Instance()->Play(_clickSound);
    }

private:
    Ref<AudioSystemUnit> _clickSound;

    BOOST_DESCRIBE_CLASS(SoundButton, (ButtonBase), (), (), (_clickSound))
};

using MusicSoundButton = SoundButton<MusicAudioSystem>;
using SfxSoundButton = SoundButton<SfxAudioSystem>;

} // namespace framework
