#pragma once

#include <filesystem>
#include <functional>
#include <random>

#include "engine/app/application.h"
#include "framework/levels/common_location_info.h"
#include "playtest/planner.h"

namespace playtest {

struct Settings {
    ApplicationOptions Application;
    bool IsRandom = false;
    /// Where pictures go, if anywhere.
    std::filesystem::path Shots;
    /// Logged errors that contain one of these are passed to stderr instead of ending the play.
    std::vector<std::string> AllowedErrors;
    /// Told of each level as soon as the game has made it.
    std::function<void(const Level&)> OnLevelMade;
    /// The deep link that opens the game at each start, if any. What the game makes of it is printed to stderr.
    std::string DeepLink;
    /// Runs one frame of the game; without it, a step of the clock. A benchmark times it.
    std::function<void(engine::Application&)> RunFrame;
};

struct Outcome {
    std::string Level;
    /// "win", "lose" or "unfinished".
    std::string Result;
    /// Why a level was left unfinished: "no legal chain" or "move limit".
    std::string Why;
    int Moves = 0, Frames = 0;
};

/// Plays the real game by touches. Whatever shows a fault in the game is thrown.
class Playthrough {
public:
    explicit Playthrough(Settings settings);
    ~Playthrough();

    std::vector<std::string> LevelNames() const;
    /// Empties the data folder, and starts over on a save that stands just before that level.
    void PlaceBefore(const std::string& levelName);
    Outcome PlayLevel();
    /// The board as text, if there is one.
    std::string Board() const;

private:
    /// Gives the save every item that a level before this one would have unlocked.
    static void UnlockItemsBefore(framework::CommonLevelInfo& level, int levelNumber);
    void Start();
    void Step(int frames = 1);
    /// False when the level has ended instead.
    bool WaitForTurn();
    /// A stray tap has picked up an item; more taps will use it or put it back.
    bool IsAiming() const;
    bool TapAButton();
    /// Taps away a lesson's bubble that keeps the board from touches.
    bool TapABubble();
    /// Buys or chooses one of the items, which may then aim, act or be put back.
    bool UseAnItem();
    /// In the menu and on the building screen: builds if it can, and otherwise goes on.
    bool WalkTheCity();
    bool MakeMove();
    void Fidget();
    void Drag(const std::vector<Vector2>& points, bool isShot = false);
    void Shoot(std::string_view what);
    Application& RunningApplication();

    Settings _settings;
    std::mt19937 _random;
    std::optional<Application> _application;
    std::vector<std::string> _errors;
    Ref<Level> _level, _madeLevel;
    int _frames = 0, _shots = 0;
};

} // namespace playtest
