/*
 * Builds a level template as a tree under one root. The constructor lays out the canvas,
 * background and item bar; the other methods add objects by slash-separated path, making missing
 * parents on the way, and wire the shared parts into the level controller. Mistakes do not stop
 * the build: they are collected and logged, so one run can show several. Finish comes last,
 * because it reads the controller's step list to give the bar buttons their steps and then checks
 * the whole tree.
 */
#include "content/kit/LevelKit.h"

#include <algorithm>

#include "platform/engine/log.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_particle.h"
#include "src/steps/Common/LevelAdsPanel.h"
#include "src/steps/Template/AdsStep.h"

namespace content {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* kCanvas = "Canvas";
constexpr const char* kItemBar = "ItemBar";
constexpr const char* kHand = "Hand";
constexpr const char* kSteps = "Steps";
constexpr const char* kTip = "Tip";
// This name and the next are also lookup keys: SuccessFx and AdPanel use them to find the object
// an earlier call made.
constexpr const char* kSuccessFx = "SuccessFx";
constexpr const char* kAdPanel = "AdPanel";

// With the anchors on opposite corners and no extra size, the rectangle keeps filling its parent
// whatever size that has.
engine::RectTransform& Stretch(GameObject& go) {
    engine::RectTransform& rt = engine::EnsureRectTransform(go);
    rt.set_anchorMin({0, 0});
    rt.set_anchorMax({1, 1});
    rt.set_sizeDelta({0, 0});
    rt.set_anchoredPosition({0, 0});
    return rt;
}

// The path split at its last '/': the parent's path ("" for the root) and the name.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    // "Tools/Spray/Flow" gives "Tools/Spray" and "Flow"; "Tools/" gives an empty name, which
    // MakeNew rejects.
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

// Whether a tool is in view from the start: its object and every object it sits in (below the
// root) are active. A tool on a tray that its step switches on counts as starting inactive.
bool StartsActive(const GameObject& tool, const GameObject& root) {
    for (const engine::Transform* t = &tool.transform(); t && t != &root.transform(); t = t->parent())
        if (!t->gameObject().activeSelf()) return false;
    return true;
}

std::string StepName(const Pelmora::StepController* step) {
    return step ? "'" + step->gameObject().name() + "'" : "(none)";
}

}  // namespace

LevelKit::LevelKit(engine::World& world, std::string levelId, float cameraSize)
    : _world(world), _levelId(std::move(levelId)) {
    _root = world.CreateTemplate(_levelId + "Level");
    _controller = _root->AddComponent<Pelmora::LevelController>();
    _controller->_cameraSize = cameraSize;

    _canvas = engine::CreateUIObject(world, kCanvas, &_root->transform());
    auto* canvas = _canvas->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    auto* scaler = _canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    _canvas->AddComponent<engine::GraphicRaycaster>();

    // Made before the bar, so that as the earlier sibling it is drawn beneath it.
    _background = engine::CreateUIObject(world, Pelmora::LevelController::kBackgroundName, &_canvas->transform());
    Stretch(*_background);
    // Were it a raycast target, every press on the level would land on the UI instead; Check tests
    // this again at the end, in case a level has changed it.
    _background->AddComponent<engine::Image>()->raycastTarget = false;

    GameObject* barGo = engine::CreateUIObject(world, kItemBar, &_canvas->transform());
    engine::RectTransform& barRect = engine::EnsureRectTransform(*barGo);
    barRect.set_anchorMin({0.5f, 1});
    barRect.set_anchorMax({0.5f, 1});
    barRect.set_anchoredPosition({0, kBarTop});
    barGo->AddComponent<engine::CanvasGroup>();
    _bar = barGo->AddComponent<Pelmora::LevelItemBar>();
    GameObject* hand = engine::CreateUIObject(world, kHand, &barGo->transform());
    engine::EnsureRectTransform(*hand).set_sizeDelta({80, 80});
    hand->AddComponent<engine::Image>()->raycastTarget = false;
    hand->SetActive(false);
    _bar->_tutorialHand = &engine::EnsureRectTransform(*hand);
    barGo->SetActive(false);
    _controller->_itemsBar = _bar;
    // There are no buttons yet, so this gives the bar the width of one.
    LayoutBar();

    _steps = GameObject::Create(world, kSteps, &_root->transform());
}

// Records and logs the text, then returns normally; the caller decides whether to carry on or hand
// back null.
void LevelKit::Problem(const std::string& text) {
    _problems.push_back(text);
    engine::Debug::LogError("Level '" + _levelId + "': " + text);
}

// Walks up to the root and puts each parent's name in front. The root's own name is left out, so
// the result has the form Find takes, and the root itself gives an empty path.
std::string LevelKit::PathOf(const GameObject& go) const {
    std::string path;
    for (const engine::Transform* t = &go.transform(); t && t != &_root->transform(); t = t->parent())
        path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
    return path;
}

// Looks up without creating, unlike Ensure. An empty path means the root; a missing object is
// reported as a problem and returned as null.
GameObject* LevelKit::Find(const std::string& path) {
    engine::Transform* t = path.empty() ? &_root->transform() : _root->transform().Find(path);
    if (!t) {
        Problem("there is no '" + path + "'");
        return nullptr;
    }
    return &t->gameObject();
}

// The parent decides the kind of child: under a RectTransform it becomes a UI object, elsewhere a
// plain one. Paths that start at the canvas therefore yield UI objects all the way down.
GameObject* LevelKit::MakeChild(GameObject& parent, const std::string& name) {
    if (parent.GetComponent<engine::RectTransform>()) return engine::CreateUIObject(_world, name, &parent.transform());
    return GameObject::Create(_world, name, &parent.transform());
}

// Each recursion drops the last name until it reaches an existing object or the empty path, then
// the missing ones are made on the way back. For "Tools/Spray" in an empty level, "Tools" is made
// first and "Spray" inside it.
GameObject* LevelKit::Ensure(const std::string& path) {
    if (path.empty()) return _root;
    if (engine::Transform* t = _root->transform().Find(path)) return &t->gameObject();
    auto [parentPath, name] = SplitPath(path);
    GameObject* parent = Ensure(parentPath);
    return parent ? MakeChild(*parent, name) : nullptr;
}

// Parents are reused or created as needed, but the last object is always a new one. Null comes
// back when the path has no last name, so callers test for it before adding components.
GameObject* LevelKit::MakeNew(const std::string& path) {
    auto [parentPath, name] = SplitPath(path);
    if (name.empty()) {
        Problem("'" + path + "' is no object's path");
        return nullptr;
    }
    GameObject* parent = Ensure(parentPath);
    if (!parent) return nullptr;
    // A duplicate is reported yet still made, so the caller's components go on a fresh object and
    // not a second time on the older one.
    if (parent->transform().Find(name)) Problem("'" + path + "' is made twice");
    return MakeChild(*parent, name);
}

// A level has one monster. A second call reports a problem and returns the first one unchanged,
// ignoring its arguments.
spine::SkeletonAnimation* LevelKit::Monster(spine::SkeletonDataAsset data, Vector3 position, const std::string& idle) {
    if (_monster) {
        Problem("the monster is made twice");
        return _monster;
    }
    // Needs no null test: the name is not empty and its parent is the root.
    GameObject* go = MakeNew("Monster");
    go->transform().set_position(position);
    _monster = go->AddComponent<spine::SkeletonAnimation>();
    _monster->skeletonDataAsset = std::move(data);
    _monster->startingAnimation = idle;
    _monster->startingLoop = true;
    _controller->_monsterSpine = _monster;
    return _monster;
}

// The box is a trigger, so it detects overlaps without pushing bodies away.
engine::BoxCollider2D* LevelKit::Target(const std::string& path, Vector3 position, Vector2 size) {
    GameObject* go = MakeNew(path);
    if (!go) return nullptr;
    go->transform().set_position(position);
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->size = size;
    box->isTrigger = true;
    return box;
}

// First half of making a tool: the body, collider and sorting group. The object stays active and
// has no hit point until FinishTool is called with its item component.
GameObject* LevelKit::ToolObject(const std::string& path, Vector3 position, const ToolShape& shape) {
    GameObject* go = MakeNew(path);
    if (!go) return nullptr;
    go->transform().set_position(position);
    go->AddComponent<engine::BoxCollider2D>()->size = shape.size;
    // Kinematic, so that gravity and collisions do not move the tool.
    go->AddComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Kinematic;
    go->AddComponent<engine::SortingGroup>()->sortingOrder = shape.sortingOrder;
    return go;
}

// Second half of making a tool. It supplies two things Check demands: a hit point on a child
// object and an inactive start.
void LevelKit::FinishTool(GameObject& go, Pelmora::DraggableItem& item, const ToolShape& shape) {
    GameObject* tip = GameObject::Create(_world, kTip, &go.transform());
    // A local position, so the tip is an offset from the tool and travels with it.
    tip->transform().set_localPosition({shape.tip.x, shape.tip.y, 0});
    auto* hit = tip->AddComponent<engine::BoxCollider2D>();
    hit->size = shape.tipSize;
    hit->isTrigger = true;
    item._hitPoint = hit;
    go.SetActive(false);
}

GameObject* LevelKit::Object(const std::string& path, Vector3 position, bool active) {
    GameObject* go = MakeNew(path);
    if (!go) return nullptr;
    go->transform().set_position(position);
    go->SetActive(active);
    return go;
}

// Starts hidden, unlike a Tray, which is otherwise built the same way.
GameObject* LevelKit::Hint(const std::string& path, Vector3 position) {
    GameObject* go = Object(path, position, false);
    if (go) go->AddComponent<engine::SpriteRenderer>();
    return go;
}

GameObject* LevelKit::Tray(const std::string& path, Vector3 position) {
    GameObject* go = Object(path, position, true);
    if (go) go->AddComponent<engine::SpriteRenderer>();
    return go;
}

// The first call creates the effect and later calls return the same one, so steps can share it.
engine::UIParticle* LevelKit::SuccessFx() {
    if (engine::Transform* t = _canvas->transform().Find(kSuccessFx)) return t->gameObject().GetComponent<engine::UIParticle>();
    GameObject* go = engine::CreateUIObject(_world, kSuccessFx, &_canvas->transform());
    return go->AddComponent<engine::UIParticle>();
}

// One panel per level, made on the first call and shared by later ones. It starts hidden, with
// both of its buttons already wired in.
Pelmora::LevelAdsPanel* LevelKit::AdPanel() {
    if (engine::Transform* t = _canvas->transform().Find(kAdPanel))
        return t->gameObject().GetComponent<Pelmora::LevelAdsPanel>();
    GameObject* go = engine::CreateUIObject(_world, kAdPanel, &_canvas->transform());
    engine::EnsureRectTransform(*go).set_sizeDelta({800, 600});
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::CanvasGroup>();
    auto* panel = go->AddComponent<Pelmora::LevelAdsPanel>();
    auto button = [&](const char* name, Vector2 at, Vector2 size) {
        GameObject* b = engine::CreateUIObject(_world, name, &go->transform());
        engine::RectTransform& rt = engine::EnsureRectTransform(*b);
        rt.set_sizeDelta(size);
        rt.set_anchoredPosition(at);
        b->AddComponent<engine::Image>();
        return b->AddComponent<engine::Button>();
    };
    panel->_watchAdsButton = button("Watch", {0, -100}, {420, 160});
    panel->_closeButton = button("Decline", {320, 220}, {110, 110});
    go->SetActive(false);
    return panel;
}

// Step names are kept unique by numbering from 2: asking for "Wash" three times gives "Wash",
// "Wash2" and "Wash3".
GameObject* LevelKit::StepObject(std::string name) {
    std::string unique = name;
    for (int n = 2; _steps->transform().Find(unique); ++n) unique = name + std::to_string(n);
    return GameObject::Create(_world, unique, &_steps->transform());
}

// Returns the button at this index, first making every button up to it. Index 2 on an empty bar
// creates Item0, Item1 and Item2, so list position and name number agree. A negative index is
// reported and gives null.
Pelmora::SelectItemButton* LevelKit::BarButton(int itemIndex) {
    if (itemIndex < 0) {
        Problem("bar button " + std::to_string(itemIndex) + " asked for");
        return nullptr;
    }
    auto& buttons = _bar->_selectItemButtons;
    GameObject& bar = _bar->gameObject();
    while (static_cast<int>(buttons.size()) <= itemIndex) {
        const std::string name = "Item" + std::to_string(buttons.size());
        GameObject* go = engine::CreateUIObject(_world, name, &bar.transform());
        engine::EnsureRectTransform(*go).set_sizeDelta({kButtonSize, kButtonSize});
        go->AddComponent<engine::Image>();
        auto* button = go->AddComponent<engine::Button>();
        auto* select = go->AddComponent<Pelmora::SelectItemButton>();
        select->_stepIndex = -1;  // Finish gives it its step's number
        select->_button = button;
        GameObject* icon = engine::CreateUIObject(_world, "Icon", &go->transform());
        auto* iconImage = icon->AddComponent<engine::Image>();
        // The icon lies over the button, so it must not catch the presses meant for it; the same
        // goes for the overlay below.
        iconImage->raycastTarget = false;
        select->_itemIcon = iconImage;
        GameObject* done = engine::CreateUIObject(_world, "Done", &go->transform());
        done->AddComponent<engine::Image>()->raycastTarget = false;
        done->SetActive(false);
        select->_completedOverlay = done;
        buttons.emplace_back(select);
        // The hand stays drawn above the buttons.
        if (engine::Transform* hand = bar.transform().Find(kHand)) hand->SetAsLastSibling();
    }
    LayoutBar();
    return buttons[static_cast<size_t>(itemIndex)].get();
}

// Centres the row on the bar and fits the bar's width to it. With three buttons the offsets are
// -1, 0 and 1 times the spacing; with two they are -0.5 and 0.5. It has to run again whenever a
// button is added.
void LevelKit::LayoutBar() {
    const auto& buttons = _bar->_selectItemButtons;
    // At least 1, so an empty bar still has a width.
    const float n = static_cast<float>(std::max<size_t>(buttons.size(), 1));
    engine::EnsureRectTransform(_bar->gameObject()).set_sizeDelta({n * kButtonSpacing + 20, kButtonSize + 40});
    for (size_t i = 0; i < buttons.size(); ++i)
        if (Pelmora::SelectItemButton* b = buttons[i].get())
            engine::EnsureRectTransform(b->gameObject())
                .set_anchoredPosition({(static_cast<float>(i) - (n - 1) / 2) * kButtonSpacing, 0});
}

// Creates the buttons the steps ask for and links each to a step number, its position in the
// controller's list.
void LevelKit::MakeButtons() {
    const auto& steps = _controller->_steps;
    for (size_t s = 0; s < steps.size(); ++s) {
        const Pelmora::StepController* step = steps[s].get();
        if (!step) continue;
        // An intro step without an item index uses button 0; any other step without one gets no
        // button.
        const int index = step->_isPlayIntro && step->_itemIndex < 0 ? 0 : step->_itemIndex;
        if (index < 0) continue;
        Pelmora::SelectItemButton* button = BarButton(index);
        // The first step to use a button keeps it: if steps 1 and 3 both have item index 0, button
        // 0 stays with step 1.
        if (button && button->_stepIndex < 0) button->_stepIndex = static_cast<int>(s);
    }
    const auto& buttons = _bar->_selectItemButtons;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] && buttons[i]->_stepIndex < 0) {
            // Happens when item indices leave a gap: with only 0 and 2 in use, button 1 was made
            // just to fill the row. It is reported and pointed at step 0, so that no negative
            // number remains.
            Problem("bar button " + std::to_string(i) + " belongs to no step");
            buttons[i]->_stepIndex = 0;
        }
}

// Runs once, after all steps are in the controller's list. A second call reports a problem and
// returns the root without repeating the work.
GameObject* LevelKit::Finish() {
    if (_finished) {
        Problem("the level is finished twice");
        return _root;
    }
    _finished = true;
    MakeButtons();
    Check();
    return _root;
}

// Only reports, changing nothing in the level. Each test stands by itself, so one fault does not
// hide the next.
void LevelKit::Check() {
    const auto& steps = _controller->_steps;

    // The steps: there, siblings, the first playing the intro.
    if (steps.empty()) Problem("it has no steps");
    // Taken from the first step that is present; the later ones are compared with it.
    const engine::Transform* stepsParent = nullptr;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Pelmora::StepController* step = steps[i].get();
        if (!step) {
            Problem("step " + std::to_string(i) + " is missing");
            // A missing step is reported once and skipped, here and in the later loop, since
            // everything below dereferences it.
            continue;
        }
        const engine::Transform* parent = step->transform().parent();
        if (!stepsParent) stepsParent = parent;
        else if (parent != stepsParent)
            Problem("step " + std::to_string(i) + " (" + StepName(step) + ") is not a sibling of the steps before it");
        if (i == 0 && !step->_isPlayIntro) Problem("the first step (" + StepName(step) + ") does not play the intro");
    }

    // The canvas: a press on the Background must reach the level.
    if (auto* image = _background->GetComponent<engine::Image>(); image && image->raycastTarget)
        Problem("the canvas's Background is a raycast target: every press would be over the UI");

    // The tools.
    for (Pelmora::DraggableItem* item : _root->GetComponentsInChildren<Pelmora::DraggableItem>(true)) {
        // The search includes inactive objects, because a properly built tool is inactive at this
        // point.
        GameObject& go = item->gameObject();
        const std::string tool = "tool '" + PathOf(go) + "'";
        if (StartsActive(go, *_root)) Problem(tool + " starts active");
        if (!go.GetComponent<engine::Collider2D>()) Problem(tool + " has no 2D collider");
        if (!go.GetComponent<Pelmora::DragHandler>()) Problem(tool + " has no DragHandler");
        if (!go.GetComponent<engine::SortingGroup>()) Problem(tool + " has no sorting group");
        // The tool's own collider does not count as a hit point: it has to sit on an object below
        // the tool.
        const engine::Collider2D* hit = item->_hitPoint.get();
        if (!hit || &hit->gameObject() == &go || !hit->transform().IsChildOf(go.transform()))
            Problem(tool + " has no hit point on a child");
    }

    // What each step names: the answers it reads and the animations it plays.
    for (size_t i = 0; i < steps.size(); ++i) {
        const Pelmora::StepController* step = steps[i].get();
        if (!step) continue;
        const std::string which = "step " + std::to_string(i) + " (" + StepName(step) + ")";
        if (auto* ads = dynamic_cast<const Pelmora::AdsStep*>(step); ads && !ads->_adsPanel)
            Problem(which + " is ad-gated and has no ad panel");

        Pelmora::StepReferences refs;
        step->ListReferences(refs);
        for (const auto& answer : refs.answers) {
            // Searches only the steps before this one. For step 3 that means 0 to 2, so a step
            // reading its own answer or a later one's is reported, as its answer would not be
            // there yet.
            auto earlier = std::find_if(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(i),
                                        [&](const auto& s) { return s.get() == answer.step; });
            // The cast gives null for a null step as well, so an unset reference also ends up in
            // the report.
            const bool gated = dynamic_cast<const Pelmora::AdsStep*>(answer.step) != nullptr;
            if (!answer.step || !gated || earlier == steps.begin() + static_cast<std::ptrdiff_t>(i))
                Problem(which + " reads the answer of " + StepName(answer.step) + " (" + answer.field +
                        "), which is no earlier ad-gated step");
        }
        for (const auto& anim : refs.animations) {
            // An empty name means that no animation was chosen, which is allowed.
            if (anim.name.empty()) continue;
            // A reference without a skeleton of its own means the monster. If the level has none,
            // the data is null and the first report below applies.
            const spine::SkeletonAnimation* skeleton = anim.skeleton ? anim.skeleton : _monster;
            const spine::SkeletonData* data = skeleton ? skeleton->skeletonDataAsset.get() : nullptr;
            const std::string whose =
                skeleton && skeleton != _monster ? "'" + PathOf(skeleton->gameObject()) + "'" : "the monster";
            // Tested first, because the animation lookup needs the data.
            if (!data)
                Problem(which + " plays \"" + anim.name + "\" (" + anim.field + ") on " + whose +
                        ", which has no skeleton data");
            else if (!data->FindAnimation(anim.name))
                Problem(which + " plays \"" + anim.name + "\" (" + anim.field + "), which " + whose + " does not have");
        }
    }
}

}  // namespace content
