// Pooled numbers that float up from whatever was hit, healed or paid.
#pragma once

#include "framework/pool/pool_container.h"
#include "framework/state/level_source.h"
#include "framework/ui/animation/dynamic_ui_element.h"
#include "framework/ui/widgets/text_universal.h"
#include "framework/utils/list_utills.h"

namespace framework {

/// Plays its animation once, calls back, and returns to its pool. The animation must end invisible.
class AnimatedNumberInfoUiElement : public Component, public IUnorderedListElement, public IPoolEntity {
public:
    void SetupForTransform(const Ref<SceneObject>& rootTransform);
    virtual void Initialize(Action callback = {});
    virtual void Initialize(std::string text, Color color, Action callback = {});
    /// Returns it to its pool without calling back.
    virtual void Dispose();

    void SetText(std::string text, Color color);
    void SetText(std::string text);
    void SetTextFormat(std::string format) { _textFormat = std::move(format); }

    void SwitchPoolObjectActivity(bool) override {}

protected:
    Required<TextUniversal> _text;

private:
    void WhenCreated() override { _dynamicUiElement->Setup(); }
    void Finish();

    /// A term.
    std::string _textFormat = "-{0}";
    Required<DynamicUiElement> _dynamicUiElement;
    PoolType _poolType = PoolType::Default;
    Action _callback;

    BOOST_DESCRIBE_CLASS(AnimatedNumberInfoUiElement, (Component), (), (_text),
                         (_textFormat, _dynamicUiElement, _poolType))
};

/// Also returns to its pool when the level ends.
class OnLevelAnimatedNumberInfoUiElement : public AnimatedNumberInfoUiElement {
public:
    using AnimatedNumberInfoUiElement::Initialize;
    void Initialize(std::string text, Color color, Action callback = {}) override;
    void Dispose() override;

private:
    Subscription _levelDisposal;

    BOOST_DESCRIBE_CLASS(OnLevelAnimatedNumberInfoUiElement, (AnimatedNumberInfoUiElement), (), (), ())
};

} // namespace framework
