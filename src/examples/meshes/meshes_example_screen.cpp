/*
 * Prepares the copied mesh once, at creation, and then keeps the timeline in step with the sound
 * switch. Show and Hide attach and detach the button's handler, and play and pause the timeline. A
 * click changes the audio system first, so that the timeline and the text are updated after the
 * new state is in place.
 */
#include "examples/meshes/meshes_example_screen.h"

#include "framework/shell/audio/audio_system.h"
#include "framework/shell/audio/timeline_utils.h"

namespace examples {

void MeshesExampleScreen::Create() {
    MonetizationBaseScreen::Create();
    _fixer->Fix();
    // The copy's materials are its own, made by its cloner, so the tint leaves the courier's scarf as it is.
    for (const Ref<MeshMaterial>& material : _copy->Materials())
        if (material)
            material->SetColor(_copyTint);
}

void MeshesExampleScreen::Show() {
    MonetizationBaseScreen::Show();
    // Removing first leaves a single handler even if Show runs twice with no Hide between; with
    // two, one click would switch the sound and switch it back.
    _soundButton->OnClick.Remove(this, &MeshesExampleScreen::SwitchSound);
    _soundButton->OnClick.Add(this, &MeshesExampleScreen::SwitchSound);
    _timelinePlayer->Play();
    TimelineUtils::SwitchEnablingLikeSfx(*_timelinePlayer);
    ShowSoundState();
}

void MeshesExampleScreen::Hide() {
    MonetizationBaseScreen::Hide();
    _soundButton->OnClick.Remove(this, &MeshesExampleScreen::SwitchSound);
    _timelinePlayer->Pause();
}

void MeshesExampleScreen::SwitchSound() {
    SfxAudioSystem::Instance()->SwitchAudioAvailability();
    TimelineUtils::SwitchEnablingLikeSfx(*_timelinePlayer);
    ShowSoundState();
}

void MeshesExampleScreen::ShowSoundState() {
    _soundText->SetText(SfxAudioSystem::Instance()->IsAudioEnabled() ? _soundOnTerm : _soundOffTerm);
}

} // namespace examples
