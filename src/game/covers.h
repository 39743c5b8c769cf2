// The two covers behind which the state changes. Each class has its own template, and so its own look.
#pragma once

#include "framework/ui/screens/transition_popups.h"
#include "game/game.h"

namespace game {

class TransitionPopup : public DynamicTransitionPopup {
    BOOST_DESCRIBE_CLASS(TransitionPopup, (DynamicTransitionPopup), (), (), ())
};

class TutorialTransitionPopup : public DynamicTransitionPopup {
    BOOST_DESCRIBE_CLASS(TutorialTransitionPopup, (DynamicTransitionPopup), (), (), ())
};

} // namespace game
