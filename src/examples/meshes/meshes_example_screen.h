// The meshes example: the courier's scarf, a copy of it rebound to the bones of a windsock and given a colour of its
// own, and a timeline of two sounds that is muted and unmuted with the sound switch.
#pragma once

#include "engine/timeline/timeline_player.h"
#include "examples/examples.h"
#include "framework/scene_kit/rendering/skinned_mesh_renderer_fixer.h"
#include "framework/shell/examples/monetization_base_screen.h"
#include "framework/ui/widgets/text_universal.h"

namespace examples {

class MeshesExampleScreen : public MonetizationBaseScreen {
public:
    void Create() override;
    void Show() override;

protected:
    void Hide() override;

private:
    void SwitchSound();
    void ShowSoundState();

    /// Rebinds the copy to the windsock's bones.
    Required<SkinnedMeshRendererFixer> _fixer;
    /// The copy, whose own materials take the tint.
    Required<SkinnedMeshRenderer> _copy;
    Color _copyTint = Color::White();
    Required<TimelinePlayer> _timelinePlayer;
    Required<Button> _soundButton;
    Required<TextUniversal> _soundText;
    std::string _soundOnTerm, _soundOffTerm;

    BOOST_DESCRIBE_CLASS(MeshesExampleScreen, (MonetizationBaseScreen), (), (),
                         (_fixer, _copy, _copyTint, _timelinePlayer, _soundButton, _soundText, _soundOnTerm,
                          _soundOffTerm))
};

} // namespace examples
