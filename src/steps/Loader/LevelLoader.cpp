/*
 * Turns play, next, replay and home events into one of two coroutines that swap the level behind a
 * transition popup. Both raise the same busy flag, so a request made while either runs is dropped,
 * not queued. The level object and its table row are kept as a pair in _currentLevelInstance and
 * _currentLevelConfig, which UnloadLevel clears together. Since the object can vanish during a
 * wait, the load checks it again before using it.
 */
#include "src/steps/Loader/LevelLoader.h"

#include "platform/engine/log.h"
#include "src/framework/EventBus/IEventBus.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/shell/Define/TimeDefine.h"
#include "src/shell/UI/Core/IUIManager.h"
#include "src/shell/UI/HomeScreen/HomeScreen.h"
#include "src/shell/UI/InGame/InGameScreen.h"
#include "src/shell/UI/Popups/TransitionPopup.h"
#include "src/shell/UI/WinPopup/WinPopup.h"

namespace Pelmora {

namespace {
// Marks the loader busy for the life of one sequence, whichever way the sequence ends.
class BusyScope {
public:
    // Raises the flag at once; the destructor lowers it, so early co_return paths need no clean-up
    // of their own.
    explicit BusyScope(LevelLoader* loader, bool& flag) : loader_(loader), flag_(&flag) { flag = true; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    ~BusyScope() {
        if (loader_) *flag_ = false;  // the flag lives in the loader: only while it does
    }

private:
    // Tracks whether the loader still exists, because a suspended sequence can be torn down after
    // it, and flag_ would then point into freed memory.
    engine::Ref<LevelLoader> loader_;
    bool* flag_;
};

IUIManager* UI() { return ServiceLocator::Get<IUIManager>(); }
}  // namespace

void LevelLoader::OnEnable() {
    IEventBus* bus = ServiceLocator::Get<IEventBus>();
    // Without a bus the loader still works through direct LoadLevel calls; only events are lost.
    if (!bus) {
        engine::Debug::LogError("LevelLoader: no event bus is registered; level requests will not be heard");
        return;
    }
    bus->AddListener<PlayButtonClickedEvent>(
        engine::Action<PlayButtonClickedEvent>::Bind(this, &LevelLoader::HandlePlayButtonClickedEvent));
    bus->AddListener<PlayNextLevelEvent>(
        engine::Action<PlayNextLevelEvent>::Bind(this, &LevelLoader::HandlePlayNextLevelEvent));
    bus->AddListener<ReplayEvent>(engine::Action<ReplayEvent>::Bind(this, &LevelLoader::HandleReplayLevelEvent));
    bus->AddListener<BackHomeEvent>(engine::Action<BackHomeEvent>::Bind(this, &LevelLoader::HandleBackHomeEvent));
}

void LevelLoader::OnDisable() {
    IEventBus* bus = ServiceLocator::Get<IEventBus>();
    if (!bus) return;
    bus->RemoveListener<PlayButtonClickedEvent>(
        engine::Action<PlayButtonClickedEvent>::Bind(this, &LevelLoader::HandlePlayButtonClickedEvent));
    bus->RemoveListener<PlayNextLevelEvent>(
        engine::Action<PlayNextLevelEvent>::Bind(this, &LevelLoader::HandlePlayNextLevelEvent));
    bus->RemoveListener<ReplayEvent>(engine::Action<ReplayEvent>::Bind(this, &LevelLoader::HandleReplayLevelEvent));
    bus->RemoveListener<BackHomeEvent>(engine::Action<BackHomeEvent>::Bind(this, &LevelLoader::HandleBackHomeEvent));
}

// Needs both halves: the row is stored before instantiation begins, so a row alone means a load
// still in progress, and an instance can disappear while its row remains.
bool LevelLoader::IsLevelLoaded() const { return static_cast<bool>(_currentLevelInstance) && _currentLevelConfig; }

bool LevelLoader::Refuse(const std::string& request) const {
    if (!_isBusy) return false;
    engine::Debug::LogWarning("LevelLoader: a level change is under way; " + request + " ignored");
    return true;
}

// Takes the object's pointer first, then clears the fields, so nothing reached during the release
// sees a level that is going away. If ReleaseInstance reports that it did not handle the object,
// it is destroyed directly.
void LevelLoader::UnloadLevel() {
    engine::GameObject* instance = _currentLevelInstance ? &_currentLevelInstance->gameObject() : nullptr;
    _currentLevelInstance = nullptr;
    _currentLevelConfig.reset();
    if (!instance) return;
    if (!world().ReleaseInstance(instance)) engine::Destroy(instance);
}

engine::Task<> LevelLoader::LoadLevel(std::string levelId) {
    // Checked before the coroutine is entered, so a refused request shows no popup and leaves the
    // running sequence's flag alone. The caller receives a task that is already complete.
    if (Refuse("loading level '" + levelId + "'")) return engine::Tasks::CompletedTask();
    return LoadSequence(std::move(levelId));
}

engine::Task<> LevelLoader::BackHome() {
    if (Refuse("going home")) return engine::Tasks::CompletedTask();
    return HomeSequence();
}

// The way out of a failed load: by then the screens are hidden and the old level released, so the
// home screen is shown before the covering popup is removed.
void LevelLoader::ReturnHome() {
    if (IUIManager* ui = UI()) {
        ui->ShowScreen<HomeScreen>();
        ui->HidePopup<TransitionPopup>();
    }
}

// Takes the id by value because the coroutine uses it after several suspensions, when a caller's
// string could be gone.
engine::Task<> LevelLoader::LoadSequence(std::string levelId) {
    BusyScope busy(this, _isBusy);
    // Ties the waits below to the life of this component.
    const engine::CancellationToken ct = engine::GetCancellationTokenOnDestroy(*this);

    if (IUIManager* ui = UI()) ui->ShowPopup<TransitionPopup>();
    // Gives the popup time to cover the view before screens and the old level are removed behind
    // it.
    co_await engine::Tasks::Delay(TimeDefine::TRANSITION_DURATION, false, ct);

    if (IUIManager* ui = UI()) {
        ui->HideScreen<InGameScreen>();
        ui->HideScreen<HomeScreen>();
        ui->HidePopup<WinPopup>();
    }
    // Either half is enough to unload: if the level object was destroyed elsewhere, its leftover
    // row still has to be cleared.
    if (_currentLevelInstance || _currentLevelConfig) UnloadLevel();

    const LevelConfig* row = nullptr;
    if (_levelConfig) row = _levelConfig->GetLevelConfig(levelId);
    else engine::Debug::LogError("LevelLoader has no level table");
    if (!row) {
        ReturnHome();
        co_return;
    }
    // The row and its asset reference are copied before the next wait, and the table pointer is
    // not used after it.
    _currentLevelConfig = *row;
    const engine::AssetReference asset = row->LevelAssetReference;
    engine::Task<engine::GameObject*> instantiation = engine::Tasks::InstantiateAsync(asset, &transform(), ct);
    engine::GameObject* root = co_await instantiation;
    if (!root) {
        // The row was stored ahead of the result, so a failed load must clear it, or the loader
        // would keep the row of a level that never appeared.
        _currentLevelConfig.reset();
        ReturnHome();
        co_return;
    }
    LevelController* controller = root->GetComponent<LevelController>();
    if (!controller) {
        engine::Debug::LogError("Level '" + levelId + "': its object '" + root->name() + "' has no LevelController");
        _currentLevelConfig.reset();
        // _currentLevelInstance is not set yet, so UnloadLevel could not find this object; it is
        // released here in the same two-step way.
        if (!world().ReleaseInstance(root)) engine::Destroy(root);
        ReturnHome();
        co_return;
    }
    _currentLevelInstance = controller;
    controller->ValidateLevel(levelId);

    // Hands control back once between creating the level and initialising it, which is why the
    // instance is checked again below.
    co_await engine::Tasks::Yield(ct);
    if (IUIManager* ui = UI()) ui->HidePopup<TransitionPopup>();
    if (!_currentLevelInstance) co_return;  // the level object went away meanwhile
    _currentLevelInstance->Init(levelId);

    // StartLevel waits one more transition time after the popup is told to hide. The loader stays
    // busy until then, so a replay or home request in this gap is refused.
    co_await engine::Tasks::Delay(TimeDefine::TRANSITION_DURATION, false, ct);
    if (_currentLevelInstance) _currentLevelInstance->StartLevel();
}

// The same cover, wait and unload order as a load, but it ends at the home screen. HomeScreen is
// hidden first and shown again after the unload and one yield, while the popup still covers the
// change.
engine::Task<> LevelLoader::HomeSequence() {
    BusyScope busy(this, _isBusy);
    const engine::CancellationToken ct = engine::GetCancellationTokenOnDestroy(*this);

    if (IUIManager* ui = UI()) ui->ShowPopup<TransitionPopup>();
    co_await engine::Tasks::Delay(TimeDefine::TRANSITION_DURATION, false, ct);

    if (IUIManager* ui = UI()) {
        ui->HideScreen<HomeScreen>();
        ui->HidePopup<WinPopup>();
        ui->HideScreen<InGameScreen>();
    }
    if (_currentLevelInstance || _currentLevelConfig) UnloadLevel();

    co_await engine::Tasks::Yield(ct);
    if (IUIManager* ui = UI()) {
        ui->ShowScreen<HomeScreen>();
        ui->HidePopup<TransitionPopup>();
    }
}

// Event handlers cannot await, so the task is detached with Forget; overlapping requests are
// handled by the busy check, not here.
void LevelLoader::HandlePlayButtonClickedEvent(PlayButtonClickedEvent e) { LoadLevel(e.LevelId).Forget(); }

void LevelLoader::HandlePlayNextLevelEvent(PlayNextLevelEvent) {
    if (!_levelConfig || _levelConfig->Levels.empty()) {
        engine::Debug::LogError("LevelLoader: the level table has no level to play next");
        return;
    }
    if (IsLevelLoaded()) {
        // With level index 4 loaded this looks up index 5. When there is no such row, or no level
        // is loaded, control falls through to the first level of the table, so play wraps round
        // after the last one.
        if (const LevelConfig* next = _levelConfig->GetLevelConfig(_currentLevelConfig->LevelIndex + 1)) {
            LoadLevel(next->LevelId).Forget();
            return;
        }
    }
    LoadLevel(_levelConfig->Levels.front().LevelId).Forget();
}

void LevelLoader::HandleReplayLevelEvent(ReplayEvent) {
    if (!IsLevelLoaded()) return;
    // The id is copied into the by-value parameter, so it survives UnloadLevel clearing the row it
    // came from.
    LoadLevel(_currentLevelConfig->LevelId).Forget();
}

void LevelLoader::HandleBackHomeEvent(BackHomeEvent) { BackHome().Forget(); }

}  // namespace Pelmora
