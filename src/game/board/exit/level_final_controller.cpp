/*
 * Puts the finish character on the finish cell and turns two outside events into signals: target
 * progress of 1 means ready, the character's death means final. The grid, spawner and target
 * controllers must be available before it initializes.
 */
#include "game/board/exit/level_final_controller.h"

#include "game/board/grid/grid_controller.h"
#include "game/board/grid/spawner_controller.h"
#include "game/board/level/level.h"
#include "game/board/level/level_target_controller.h"
#include "game/board/tiles/tile.h"
#include "game/characters/character.h"

namespace game {

void LevelFinalController::InitializeImpl() {
    _isFinal = false;
    const Ref<GridController> grid = Main()->GetGridController();
    _final = Main()->GetSpawnerController()->Spawn(
        {.Prefab = _finishCharacterPrefab, .Position = grid->FinishTile()->Position()});
    _final->Initialize();
    // The tile and the grid both refer to this same character.
    grid->FinishTile()->SetCharacter(_final);
    grid->SetFinishCharacter(_final);
    _final->OnKilled.Add(this, [this](const Ref<IDamageable>&) { FinalOnKilled(); });
    _progressReports =
        Main()->GetLevelTargetController()->OnProgressChanged.Add(this, [this](float progress, int, int) {
            if (progress >= 1) {
                _isReadyForFinish = true;
                OnReadyForFinish.Raise();
            }
        });
}

void LevelFinalController::FinalOnKilled() {
    // The flag is set and level input disposed before the event, so listeners already see
    // IsFinal() as true.
    _isFinal = true;
    Main()->GetSpawnerController()->DisposeCharacter(_final);
    Main()->DisposeLevelInput();
    OnFinalCharacterKilled.Raise();
}

} // namespace game
