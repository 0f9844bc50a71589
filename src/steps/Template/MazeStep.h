#pragma once
// MazeStep: a maze board (the step's own object) with several runners, each at the start of its
// own path; the player taps the runner whose path leads to the goal.
//
//   StartStep   the in-game screen's native panel slides away, the hint goes off, and the board
//               comes in from world x -20 to its place in 1 s (OutBack). Only when it has
//               arrived does the hint come on and the step listen to its runners, so taps during
//               the slide-in are not heard.
//   A tap       hides the hint (for good); if no runner is running, SFX_Click and that runner
//               starts; while one runs, and once the step is done, taps do nothing.
//   A loser     vanishes at the end of its path: SFX_Wrong_Maze, and the player taps another.
//   The winner  SFX_Intro_Item; 0.5 s later the board leaves to world x 20 in 1 s (InBack), and
//               then the step completes.
// A board has exactly one winner; without one the step never completes. Sounds play at volume 1
// through the audio service.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Template/MazeUnit.h"

namespace Pelmora {

class MazeStep : public StepController {
public:
    static constexpr float kBoardInX = -20.0f;
    static constexpr float kBoardOutX = 20.0f;
    static constexpr float kSlideDuration = 1.0f;
    static constexpr float kLeaveDelay = 0.5f;

    // ---- Set in the editor ----
    std::vector<engine::Ref<MazeUnit>> _mazeUnits;
    engine::Ref<engine::GameObject> _tutorialObject;  // the hint

    void StartStep() override;
    // The runners' animations, on their own skeletons.
    void ListReferences(StepReferences& out) const override;
    bool isCompleted() const { return *_isCompleted; }

protected:
    void HandleMazeUnitClicked(MazeUnit& mazeUnit);
    void HandleMazeUnitRunComplete(bool isSuccess);

    engine::Runtime<bool> _isCompleted = false;

private:
    void OnBoardArrived();
    void PlaySound(ESound sound);

    engine::Runtime<std::vector<engine::ScopedConnection>> _unitEvents;  // to the runners, from the board's arrival
};

}  // namespace Pelmora
