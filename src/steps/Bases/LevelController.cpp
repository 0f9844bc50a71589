/*
 * Runs a level as a chain of events: starting a step returns at once, and the step's
 * StepCompleteEvent later moves the index on and starts the next. Init has to come before
 * StartLevel, because it stores the level id and the services and gives the steps their monster
 * and bar. The background found at the start is kept until completion, which takes it out of its
 * canvas and into the world. Services that were not found are skipped where they are used.
 */
#include "src/steps/Bases/LevelController.h"

#include "platform/engine/log.h"
#include "platform/render/layers.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"
#include "src/framework/EventBus/IEventBus.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/services/Tracking/TrackingManager.h"
#include "src/shell/Cameras/IMainCamera.h"
#include "src/shell/Data/IDataManager.h"
#include "src/shell/Data/UserData.h"
#include "src/shell/UI/Core/IUIManager.h"
#include "src/shell/UI/InGame/InGameScreen.h"
#include "src/shell/UI/WinPopup/WinPopup.h"

namespace Pelmora {

namespace {
// The render layer of that name (the project settings name it), or -1.
int RenderLayer(const std::string& name) {
    return engine::Layers::NameToLayer(name);
}
}  // namespace

// Services, step index and flags stay at their defaults, so a copy begins at step 0 and needs its
// own Init. A new editor field must be added to this list, or instantiated levels lose its value.
LevelController::LevelController(const LevelController& o)
    : engine::Component(o),
      _cameraSize(o._cameraSize),
      _monsterSpine(o._monsterSpine),
      _itemsBar(o._itemsBar),
      _steps(o._steps) {}

void LevelController::Init(const std::string& levelId) {
    _uiManager = ServiceLocator::Get<IUIManager>();
    _mainCamera = ServiceLocator::Get<IMainCamera>();
    _eventBus = ServiceLocator::Get<IEventBus>();
    _dataManager = ServiceLocator::Get<IDataManager>();

    // A second registration would advance the level by two steps for one event; the flag prevents
    // it.
    if (_eventBus && !_isListening) {
        _eventBus->AddListener<StepCompleteEvent>(engine::Action<StepCompleteEvent>::Bind(this, &LevelController::HandleStepCompleted));
        _isListening = true;
    }
    _levelId = levelId;
    if (_mainCamera) {
        _mainCamera->SetSize(_cameraSize);
        _mainCamera->Adapt();
    }
    for (auto& step : _steps)
        if (step) step->Init(_monsterSpine.get(), _itemsBar.get());
    if (LevelItemBar* bar = _itemsBar.get()) {
        bar->OnShow += engine::Action<>::Bind(this, &LevelController::OnItemsShow);
        bar->OnHide += engine::Action<>::Bind(this, &LevelController::OnItemsHide);
    }
}

void LevelController::OnDestroy() {
    // A level destroyed before it registered has nothing to remove.
    if (!_isListening) return;
    // Asked again: the bus is gone when the whole game shuts down.
    if (IEventBus* bus = ServiceLocator::Get<IEventBus>())
        bus->RemoveListener<StepCompleteEvent>(engine::Action<StepCompleteEvent>::Bind(this, &LevelController::HandleStepCompleted));
    _isListening = false;
}

int LevelController::ValidateLevel(const std::string& levelId) const {
    const std::string level = "Level '" + levelId + "'";
    int problems = 0;
    auto report = [&](const std::string& text) {
        engine::Debug::LogError(level + ": " + text);
        ++problems;
    };
    if (_steps.empty()) report("it has no steps");
    const LevelItemBar* bar = _itemsBar.get();
    const int buttons = bar ? static_cast<int>(bar->_selectItemButtons.size()) : 0;
    for (size_t i = 0; i < _steps.size(); ++i) {
        const StepController* step = _steps[i].get();
        const std::string which = "step " + std::to_string(i);
        if (!step) {
            report(which + " is missing");
            continue;
        }
        // With the defaults (bar shown, index -1) a step shows no button, so it passes without a
        // check.
        const bool needsButton = step->_isPlayIntro || (step->_isShowItemBarWhenStart && step->_itemIndex >= 0);
        if (!needsButton) continue;
        if (!bar) {
            report(which + " (" + step->gameObject().name() + ") needs the item bar, and the level has none");
            continue;
        }
        // An intro step without an index is checked against button 0. On a bar of 3 buttons,
        // indexes 0 to 2 pass if their slot is filled, and 3 is reported.
        const int index = step->_isPlayIntro && step->_itemIndex < 0 ? 0 : step->_itemIndex;
        if (index >= buttons || !bar->_selectItemButtons[static_cast<size_t>(index)])
            report(which + " (" + step->gameObject().name() + ") has item index " + std::to_string(index) +
                   ", and the item bar has " + std::to_string(buttons) + " buttons");
    }
    return problems;
}

void LevelController::StartLevel() {
    engine::Debug::Log("Start level: " + _levelId);
    KorvelService::Tracking::TrackingManager::LogEvent("character_select", {{"character", _levelId}});
    StartCurrentStep();
    // Comes after the first step's start, so renderers that this start activates under the monster
    // get the layer too; the search skips inactive ones.
    ChangeMonsterRenderLayer();
    FindBackground();
}

void LevelController::StartCurrentStep() {
    // With 3 steps, indexes 0 to 2 start a step and index 3 completes the level. An empty list
    // completes it straight away.
    if (_currentStepIndex < static_cast<int>(_steps.size())) {
        if (StepController* step = _steps[static_cast<size_t>(_currentStepIndex)].get()) step->StartStep();
        else engine::Debug::LogError("Level '" + _levelId + "': step " + std::to_string(_currentStepIndex) + " is missing");
        return;
    }
    CompleteLevel();
}

// The event does not say which step raised it, so a raise counts for the current one. A step that
// completes inside its own StartStep makes this call nest within StartCurrentStep, and the index
// has already moved when the outer call returns.
void LevelController::HandleStepCompleted(StepCompleteEvent) {
    if (_isCompleted) return;
    ++_currentStepIndex;
    StartCurrentStep();
}

void LevelController::ChangeMonsterRenderLayer() {
    spine::SkeletonAnimation* monster = _monsterSpine.get();
    if (!monster) return;
    const int layer = RenderLayer(kMonsterLayer);
    // A negative layer means the project has no layer of that name; the monster then keeps its
    // own.
    if (layer < 0) return;
    for (engine::MeshRenderer* r : monster->gameObject().GetComponentsInChildren<engine::MeshRenderer>(false))
        r->gameObject().set_layer(layer);
}

void LevelController::FindBackground() {
    engine::Canvas* canvas = gameObject().GetComponentInChildren<engine::Canvas>(false);
    engine::Transform* background = canvas ? canvas->transform().Find(kBackgroundName) : nullptr;
    if (!background) {
        engine::Debug::LogError("Level '" + _levelId + "' has no active canvas with a child named \"" +
                                kBackgroundName + "\"");
        _goBackground = nullptr;
        return;
    }
    _goBackground = &background->gameObject();
    const int layer = RenderLayer(kBackgroundLayer);
    if (layer >= 0) _goBackground->set_layer(layer);
}

void LevelController::CompleteLevel() {
    // Set before anything else, so a StepCompleteEvent raised during the saving or the popup
    // cannot complete the level again.
    _isCompleted = true;
    if (_dataManager) {
        if (engine::Ref<UserData> userData = _dataManager->GetData<UserData>()) {
            userData->SaveLevelCompletion(_levelId);
            userData->UnlockNextLevel(_levelId);
        }
    }
    if (_uiManager) _uiManager->ShowPopup<WinPopup>();

    engine::GameObject* background = _goBackground.get();
    if (!background) {
        engine::Debug::LogError("Level '" + _levelId + "' has no background to move into the world");
        return;
    }
    background->transform().SetParent(&transform(), true);
    // Replaces the scale that the reparenting worked out. Under a level root of scale 1, a
    // background 1000 units wide becomes 1000 * 0.015 = 15 world units wide.
    background->transform().set_localScale(engine::Vector3::one() * kBackgroundWorldScale);
    engine::Canvas* canvas = background->GetComponent<engine::Canvas>();
    // UI graphics draw only under a canvas, and the background has just left its parent's, so it
    // gets its own unless it already has one.
    if (!canvas) canvas = background->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
}

void LevelController::OnItemsShow() {
    if (!_uiManager) return;
    // The screen is looked up at the time of the call, and nothing happens when there is none.
    if (InGameScreen* screen = _uiManager->GetScreen<InGameScreen>()) screen->HideNative();
}

void LevelController::OnItemsHide() {
    if (!_uiManager) return;
    if (InGameScreen* screen = _uiManager->GetScreen<InGameScreen>()) screen->ShowNative();
}

}  // namespace Pelmora
