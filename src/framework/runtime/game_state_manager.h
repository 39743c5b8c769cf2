#pragma once

#include "framework/runtime/singleton.h"

namespace framework {

enum class GameState {
    None,
    Menu,
    Game,
    Shop,
    Loading,
    LevelsScreen,
    Finish,
    Guns,
    Revive,
    Shop1,
    Shop2,
    Shop3,
    Shop4,
    Shop5,
    MetaBuilding
};
BOOST_DESCRIBE_ENUM(GameState, None, Menu, Game, Shop, Loading, LevelsScreen, Finish, Guns, Revive, Shop1, Shop2, Shop3,
                    Shop4, Shop5, MetaBuilding)

/// Something that conditions read, and that says when they should be read again.
class IConditionController {
public:
    Event<> OnConditionRefresh;

    virtual ~IConditionController() = default;
};

/// Holds the application's top-level state. Every change to another state is accepted.
class GameStateManager : public SingletonMonoBehaviourResource<GameStateManager>, public IConditionController {
public:
    Event<GameState> OnGameStateChanged;

    template <class T>
    static Ref<T> SpecificInstance() {
        return Instance().As<T>();
    }

    GameState GetGameState() const { return _gameState; }
    void SetGameState(GameState state);
    GameState PrevState() const { return _prevState; }

    /// Runs `callback` on entering `state` from `prevState`, before the event. Of several, only the first runs.
    void RegisterState(GameState state, GameState prevState, Action callback = {});
    void RegisterState(GameState state, const std::vector<GameState>& prevStates, const Action& callback = {});

protected:
    virtual void ApplyNewState(GameState newState);

private:
    std::map<std::pair<GameState, GameState>, Action> _registeredStates;
    GameState _gameState = GameState::None;
    GameState _prevState = GameState::None;

    BOOST_DESCRIBE_CLASS(GameStateManager, (Component), (), (), ())
};

} // namespace framework
