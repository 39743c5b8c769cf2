// The small canvas over a character, and the base of the widgets on it.
#pragma once

#include "framework/utils/controller_base.h"
#include "game/characters/damage_info.h"

namespace game {

class InfoController : public Component {
public:
    /// Both are raised before IsActive changes.
    Event<Ref<InfoController>> OnShow, OnHide;
    bool IsActive = false;

    virtual void Initialize(Ref<Character> character);
    virtual void Dispose() { _character = {}; }
    virtual void SetSelected(bool /*isSelected*/) {}
    void ShowInfo();
    void HideInfo();

protected:
    Ref<Character> _character;

    BOOST_DESCRIBE_CLASS(InfoController, (Component), (), (), ())
};

/// Shows the canvas while at least one widget has something to show.
class CharacterInfoController : public ControllerBase<Character> {
public:
    const Ref<SceneObject>& Canvas() const { return _canvas; }
    void SetSelected(bool isSelected) const;
    void Hide() const { SwitchCanvas(false); }
    void TryShow() const;

private:
    void InitializeImpl() override;
    void DisposeImpl() override;
    void WidgetOnShow(Ref<InfoController> widget);
    void WidgetOnHide(Ref<InfoController> widget);
    void SwitchCanvas(bool isShown) const;

    std::vector<Required<InfoController>> _infoControllers;
    Ref<SceneObject> _canvas;
    int _counter = 0;

    BOOST_DESCRIBE_CLASS(CharacterInfoController, (ControllerBase<Character>), (), (), (_infoControllers, _canvas))
};

} // namespace game
