#pragma once

#include "game/board/level/level_controller.h"

namespace game {

class Character;

/// The character on the finish cell, whose death wins the level.
class LevelFinalController : public LevelController {
public:
    /// With every report of progress once the targets are met.
    Event<> OnReadyForFinish;
    Event<> OnFinalCharacterKilled;

    bool IsReadyForFinish() const { return _isReadyForFinish; }
    /// It is dead.
    bool IsFinal() const { return _isFinal; }

private:
    void InitializeImpl() override;
    void DisposeImpl() override { _progressReports.Cancel(); }
    void FinalOnKilled();

    Required<Character> _finishCharacterPrefab;

    Ref<Character> _final;
    Subscription _progressReports;
    bool _isReadyForFinish = false, _isFinal = false;

    BOOST_DESCRIBE_CLASS(LevelFinalController, (LevelController), (), (), (_finishCharacterPrefab))
};

} // namespace game
