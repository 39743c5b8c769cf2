#pragma once

#include "framework/levels/common_level.h"
#include "framework/levels/common_levels_manager.h"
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

/// What holds the authored list of extensions and drives them: the game's levels manager.
class ILevelExtensionsOwner {
public:
    virtual ~ILevelExtensionsOwner() = default;
    virtual const std::vector<Owned<LevelExtensionBase>>& Extensions() const = 0;
};

/// The first extension of that kind in the levels manager's list; empty when it has none.
template <class T>
Ref<T> FindLevelExtension() {
    const auto* owner = CommonLevelsManager::HasInstance()
                            ? dynamic_cast<const ILevelExtensionsOwner*>(CommonLevelsManager::Instance().Get())
                            : nullptr;
    if (owner)
        for (const auto& extension : owner->Extensions())
            if (const Ref<T> found = Ref<LevelExtensionBase>(extension).As<T>())
                return found;
    return {};
}

} // namespace game
