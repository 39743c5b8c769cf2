#pragma once

#include "framework/levels/common_level.h"
#include "game/game.h"

namespace game {

class Level;

/// A plug-in of the levels manager. It lives as long as the game, and is bound to each level in turn.
class LevelExtensionBase : public Object {
public:
    /// Once, at start-up.
    virtual void Create() {}
    void Initialize(Ref<CommonLevel> level);
    void Refresh(float deltaTime);
    void FinishLevel(bool isWin);

    /// The level that it is bound to; empty between levels.
    template <class T = Level>
    Ref<T> Main() const {
        return _main.As<T>();
    }

protected:
    virtual bool CanRefresh() const { return _isInitialized; }
    virtual void InitializeImpl() {}
    virtual void RefreshImpl(float /*deltaTime*/) {}
    virtual void FinishImpl(bool /*isWin*/) {}

private:
    Ref<CommonLevel> _main;
    bool _isInitialized = false;

    BOOST_DESCRIBE_CLASS(LevelExtensionBase, (), (), (), ())
};

} // namespace game
