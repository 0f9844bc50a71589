/*
 * Runs a tap-to-choose maze round from slide-in to slide-out. StartStep only starts the tween; its
 * end calls OnBoardArrived, which connects the runners' events to the two handlers here. A click
 * travels from a MazeUnit to HandleMazeUnitClicked, which calls back StartRun, and the run's
 * result returns through HandleMazeUnitRunComplete. _isCompleted is set once, on the winning
 * result, and shuts out taps while the board leaves.
 */
#include "src/steps/Template/MazeStep.h"

#include "platform/engine/event.h"
#include "platform/tween/tween.h"
#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/shell/UI/Core/IUIManager.h"
#include "src/shell/UI/InGame/InGameScreen.h"

namespace Pelmora {

void MazeStep::StartStep() {
    StepController::StartStep();
    if (IUIManager* ui = ServiceLocator::Get<IUIManager>())
        if (InGameScreen* screen = ui->GetScreen<InGameScreen>()) screen->HideNative();
    if (_tutorialObject) _tutorialObject->SetActive(false);
    engine::Ref<MazeStep> self(this);
    // The target x is read before From moves the board to its start, so the board ends where it
    // was placed.
    engine::Tween::MoveX(transform(), transform().position().x, kSlideDuration)
        .From(kBoardInX)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (MazeStep* step = self.get()) step->OnBoardArrived();
        });
}

void MazeStep::OnBoardArrived() {
    if (_tutorialObject) _tutorialObject->SetActive(true);
    // Dropping the old connections first keeps a repeated arrival from handling each tap twice.
    _unitEvents->clear();
    for (auto& unit : _mazeUnits) {
        if (!unit) continue;
        _unitEvents->push_back(unit->OnUnitClicked.Connect(this, &MazeStep::HandleMazeUnitClicked));
        _unitEvents->push_back(unit->OnRunComplete.Connect(this, &MazeStep::HandleMazeUnitRunComplete));
    }
}

void MazeStep::HandleMazeUnitClicked(MazeUnit& mazeUnit) {
    // Needed because the winner is no longer running while the board waits 0.5 s and slides for 1
    // s.
    if (*_isCompleted) return;
    if (_tutorialObject) _tutorialObject->SetActive(false);
    for (auto& unit : _mazeUnits)
        if (unit && unit->IsRunning()) return;
    PlaySound(ESound::SFX_Click);
    mazeUnit.StartRun();
}

void MazeStep::HandleMazeUnitRunComplete(bool isSuccess) {
    // A loss leaves _isCompleted false, so the remaining runners still answer taps.
    if (!isSuccess) {
        PlaySound(ESound::SFX_Wrong_Maze);
        return;
    }
    _isCompleted = true;
    PlaySound(ESound::SFX_Intro_Item);
    engine::Ref<MazeStep> self(this);
    Framework::DelayedCallExtension::InvokeDelay(*this, kLeaveDelay, [self] {
        MazeStep* step = self.get();
        if (!step) return;
        engine::Tween::MoveX(step->transform(), kBoardOutX, kSlideDuration)
            .SetEase(engine::Ease::InBack)
            .OnComplete([self] {
                if (MazeStep* s = self.get()) s->CompleteStep();
            });
    });
}

void MazeStep::ListReferences(StepReferences& out) const {
    // The list index goes into the field name, so empty slots are skipped without renumbering the
    // others.
    for (size_t i = 0; i < _mazeUnits.size(); ++i)
        if (const MazeUnit* unit = _mazeUnits[i].get())
            if (const spine::SkeletonAnimation* skeleton = unit->_skeletonAnimation.get())
                out.Animate(unit->_animationName, "_mazeUnits[" + std::to_string(i) + "]._animationName", skeleton);
}

void MazeStep::PlaySound(ESound sound) {
    Framework::IAudioManager* audio = _audioManager ? _audioManager : ServiceLocator::Get<Framework::IAudioManager>();
    if (audio) audio->PlaySound(sound, 1, 0, false, false, 0);
}

}  // namespace Pelmora
