#include "platform/scratch/scratch_card.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

namespace scratch {

using engine::Vector2;
using engine::Vector3;

namespace {

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Cells of a side: the sprite's size in cells, at least one, at most kMaxCellsPerSide.
int CellsOf(float units, float cellsPerUnit, bool& clamped) {
    const double cells = std::ceil(static_cast<double>(units) * cellsPerUnit - 1e-4);
    if (cells > ScratchCard::kMaxCellsPerSide) {
        clamped = true;
        return ScratchCard::kMaxCellsPerSide;
    }
    return std::max(1, static_cast<int>(cells));
}

}  // namespace

ScratchCard::ScratchCard(const ScratchCard& o)
    : engine::Component(o),
      cellsPerUnit(o.cellsPerUnit),
      brushRadius(o.brushRadius),
      inputEnabled(o.inputEnabled),
      mode(o.mode),
      brushScale(o.brushScale) {}

engine::SpriteRenderer* ScratchCard::Sprite() const { return GetComponent<engine::SpriteRenderer>(); }

void ScratchCard::Start() { EnsureGrid(); }

int ScratchCard::width() const { return EnsureGrid() ? width_ : 0; }
int ScratchCard::height() const { return EnsureGrid() ? height_ : 0; }

bool ScratchCard::EnsureGrid() const {
    if (gridMade_) return true;
    auto fail = [this](const std::string& why) {
        if (!warned_) engine::Debug::LogWarning("ScratchCard on '" + gameObject().name() + "': " + why);
        warned_ = true;
        return false;
    };
    engine::SpriteRenderer* sr = Sprite();
    if (!sr || !sr->sprite) return fail("no sprite to mask");
    const Vector2 size = sr->drawMode == engine::SpriteDrawMode::Simple ? sr->sprite->size : sr->size;
    if (!(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y) ||
        !(cellsPerUnit > 0) || !std::isfinite(cellsPerUnit))
        return fail("the sprite or the cell size is empty");
    gridMade_ = true;
    bool clamped = false;
    width_ = CellsOf(size.x, cellsPerUnit, clamped);
    height_ = CellsOf(size.y, cellsPerUnit, clamped);
    if (clamped)
        engine::Debug::LogWarning("ScratchCard on '" + gameObject().name() + "': mask limited to " +
                                  std::to_string(width_) + " x " + std::to_string(height_) + " cells");
    rectW_ = size.x;
    rectH_ = size.y;
    rectX_ = -sr->sprite->pivot.x * size.x;
    rectY_ = -sr->sprite->pivot.y * size.y;
    cells_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
    return true;
}

bool ScratchCard::ScreenToMaskPosition(Vector2 screen, Vector2& maskPosition) {
    if (!EnsureGrid() || !Finite(screen)) return false;
    engine::Camera* cam = engine::Camera::main(gameObject().world());
    if (!cam) return false;
    const engine::Ray ray = cam->ScreenPointToRay({screen.x, screen.y, 0});
    const engine::Transform& t = transform();
    const Vector3 normal = t.rotation() * Vector3::forward();
    const float along = Vector3::Dot(normal, ray.direction);
    if (std::fabs(along) < 1e-6f) return false;
    const float distance = Vector3::Dot(normal, t.position() - ray.origin) / along;
    const Vector3 local = t.InverseTransformPoint(ray.GetPoint(distance));
    const Vector2 p{(local.x - rectX_) / rectW_ * static_cast<float>(width_),
                    (local.y - rectY_) / rectH_ * static_cast<float>(height_)};
    if (!Finite(p)) return false;
    maskPosition = p;
    return true;
}

void ScratchCard::Stamp(Vector2 at) {
    lastStampCells_ = 0;
    if (!EnsureGrid() || !isActiveAndEnabled()) return;
    const Vector3 scale = transform().lossyScale();
    if (!Finite(at) || !Finite(brushScale) || !std::isfinite(brushRadius)) {
        engine::Debug::LogWarning("ScratchCard.Stamp on '" + gameObject().name() + "': not a number");
        return;
    }
    if (scale.x == 0 || scale.y == 0) return;
    // The brush's half-axes in cells: world units, to the sprite's own units, to cells.
    const float rx = std::fabs(brushRadius * brushScale.x / scale.x) * static_cast<float>(width_) / rectW_;
    const float ry = std::fabs(brushRadius * brushScale.y / scale.y) * static_cast<float>(height_) / rectH_;
    if (!(rx > 0) || !(ry > 0) || !std::isfinite(rx) || !std::isfinite(ry)) return;

    // Rows whose cell centres (j + 0.5) lie within ry of the brush's centre, clipped to the grid.
    const int j0 = std::max(0, static_cast<int>(std::ceil(at.y - ry - 0.5f)));
    const int j1 = std::min(height_ - 1, static_cast<int>(std::floor(at.y + ry - 0.5f)));
    const uint8_t value = mode == ScratchMode::Erase ? 1 : 0;
    int changed = 0;
    for (int j = j0; j <= j1; ++j) {
        const float dy = (static_cast<float>(j) + 0.5f - at.y) / ry;
        const float rest = 1 - dy * dy;
        if (rest < 0) continue;
        const float half = rx * std::sqrt(rest);
        const int i0 = std::max(0, static_cast<int>(std::ceil(at.x - half - 0.5f)));
        const int i1 = std::min(width_ - 1, static_cast<int>(std::floor(at.x + half - 0.5f)));
        if (i1 < i0) continue;
        uint8_t* row = cells_.data() + static_cast<size_t>(j) * static_cast<size_t>(width_);
        const auto differ = std::count(row + i0, row + i1 + 1, static_cast<uint8_t>(1 - value));
        changed += static_cast<int>(differ);
        std::fill(row + i0, row + i1 + 1, value);
        lastStampCells_ += i1 - i0 + 1;
    }
    if (changed == 0) return;
    erased_ += value ? changed : -changed;
    Changed();
}

void ScratchCard::FillInstantly() {
    if (!EnsureGrid()) return;
    std::fill(cells_.begin(), cells_.end(), static_cast<uint8_t>(1));
    if (erased_ == static_cast<int>(cells_.size())) return;
    erased_ = static_cast<int>(cells_.size());
    Changed();
}

void ScratchCard::ClearInstantly() {
    if (!EnsureGrid()) return;
    std::fill(cells_.begin(), cells_.end(), static_cast<uint8_t>(0));
    if (erased_ == 0) return;
    erased_ = 0;
    Changed();
}

float ScratchCard::ErasedFraction() const {
    if (!EnsureGrid()) return 0;
    return static_cast<float>(static_cast<double>(erased_) / static_cast<double>(cells_.size()));
}

bool ScratchCard::IsErased(int x, int y) const {
    if (!EnsureGrid() || x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return cells_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] != 0;
}

void ScratchCard::Update() {
    if (!inputEnabled || !engine::Input::GetMouseButton(0)) return;
    const Vector3 pointer = engine::Input::mousePosition();
    Vector2 at;
    if (ScreenToMaskPosition({pointer.x, pointer.y}, at)) Stamp(at);
}

void ScratchCard::Changed() {
    if (queued_) return;
    queued_ = true;
    gameObject().world().System<ScratchSystem>().Queue(*this);
}

void ScratchCard::Deliver() {
    queued_ = false;
    const float fraction = ErasedFraction();
    if (fraction == reported_) return;
    reported_ = fraction;
    try {
        OnErasedFractionChanged.Invoke(fraction);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    } catch (...) {
        engine::Debug::LogError("[Exception] unknown exception in a scratch-card listener");
    }
}

void ScratchSystem::Queue(ScratchCard& card) { queued_.emplace_back(&card); }

void ScratchSystem::OnPhase(engine::FramePhase phase) {
    if (phase != engine::FramePhase::EndOfFrame || queued_.empty()) return;
    // Cards changed by a listener now are heard at the end of the next frame.
    std::vector<engine::Ref<ScratchCard>> now;
    now.swap(queued_);
    for (auto& card : now)
        if (ScratchCard* c = card.get()) c->Deliver();
}

}  // namespace scratch
