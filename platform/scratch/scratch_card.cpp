/*
 * Turns stamps from the pointer or from callers into changes of a per-sprite cell mask and
 * announces the erased share once the frame ends. Calls that need cells first go through
 * EnsureGrid, which sizes the mask as soon as it can; the later steps rely on the sizes it stored.
 * A screen point becomes a cell position, Stamp rewrites runs of cells row by row and adjusts a
 * running count, and Changed puts the card in the world's queue. ScratchSystem later calls
 * Deliver, which compares the fraction with the last reported one.
 */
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
    // Subtracting 1e-4 keeps float noise from adding a cell: 1.1f units at 10 cells per unit is
    // 11.0000002, which would round up to 12 but gives 11 here.
    const double cells = std::ceil(static_cast<double>(units) * cellsPerUnit - 1e-4);
    // The limit is tested while the value is still a double, because converting one too large for
    // an int is undefined.
    if (cells > ScratchCard::kMaxCellsPerSide) {
        clamped = true;
        return ScratchCard::kMaxCellsPerSide;
    }
    return std::max(1, static_cast<int>(cells));
}

}  // namespace

engine::SpriteRenderer* ScratchCard::Sprite() const { return GetComponent<engine::SpriteRenderer>(); }

void ScratchCard::Start() { EnsureGrid(); }

int ScratchCard::width() const { return EnsureGrid() ? mask_->width : 0; }
int ScratchCard::height() const { return EnsureGrid() ? mask_->height : 0; }

bool ScratchCard::EnsureGrid() const {
    Mask& m = *mask_;
    if (m.made) return true;
    auto fail = [&](const std::string& why) {
        // The warning is given once per mask, but made stays false, so a later call tries again
        // and succeeds when a sprite has arrived.
        if (!m.warned) engine::Debug::LogWarning("ScratchCard on '" + gameObject().name() + "': " + why);
        m.warned = true;
        return false;
    };
    engine::SpriteRenderer* sr = Sprite();
    if (!sr || !sr->sprite) return fail("no sprite to mask");
    const Vector2 size = sr->drawMode == engine::SpriteDrawMode::Simple ? sr->sprite->size : sr->size;
    if (!(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y) ||
        !(cellsPerUnit > 0) || !std::isfinite(cellsPerUnit))
        return fail("the sprite or the cell size is empty");
    m.made = true;
    bool clamped = false;
    m.width = CellsOf(size.x, cellsPerUnit, clamped);
    m.height = CellsOf(size.y, cellsPerUnit, clamped);
    if (clamped)
        engine::Debug::LogWarning("ScratchCard on '" + gameObject().name() + "': mask limited to " +
                                  std::to_string(m.width) + " x " + std::to_string(m.height) + " cells");
    m.rectW = size.x;
    m.rectH = size.y;
    // Lower-left corner relative to the pivot: pivot (0.5, 0.5) on a 2 x 1 sprite gives (-1,
    // -0.5).
    m.rectX = -sr->sprite->pivot.x * size.x;
    m.rectY = -sr->sprite->pivot.y * size.y;
    m.cells.assign(static_cast<size_t>(m.width) * static_cast<size_t>(m.height), 0);
    return true;
}

bool ScratchCard::ScreenToMaskPosition(Vector2 screen, Vector2& maskPosition) {
    Mask& m = *mask_;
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
    // From local units to cells: with rectX -1, rectW 2 and 128 cells, local x 0 becomes 64.
    const Vector2 p{(local.x - m.rectX) / m.rectW * static_cast<float>(m.width),
                    (local.y - m.rectY) / m.rectH * static_cast<float>(m.height)};
    if (!Finite(p)) return false;
    maskPosition = p;
    return true;
}

void ScratchCard::Stamp(Vector2 at) {
    Mask& m = *mask_;
    // Reset before any check, so a refused stamp reads as zero cells covered.
    m.lastStampCells = 0;
    if (!EnsureGrid() || !isActiveAndEnabled()) return;
    const Vector3 scale = transform().lossyScale();
    if (!Finite(at) || !Finite(brushScale) || !std::isfinite(brushRadius)) {
        engine::Debug::LogWarning("ScratchCard.Stamp on '" + gameObject().name() + "': not a number");
        return;
    }
    if (scale.x == 0 || scale.y == 0) return;
    // The brush's half-axes in cells: world units, to the sprite's own units, to cells.
    const float rx = std::fabs(brushRadius * brushScale.x / scale.x) * static_cast<float>(m.width) / m.rectW;
    const float ry = std::fabs(brushRadius * brushScale.y / scale.y) * static_cast<float>(m.height) / m.rectH;
    if (!(rx > 0) || !(ry > 0) || !std::isfinite(rx) || !std::isfinite(ry)) return;

    // Rows whose cell centres (j + 0.5) lie within ry of the brush's centre, clipped to the grid.
    const int j0 = std::max(0, static_cast<int>(std::ceil(at.y - ry - 0.5f)));
    // For at.y 10 and ry 2 these bounds give rows 8 to 11, whose centres run from 8.5 to 11.5.
    const int j1 = std::min(m.height - 1, static_cast<int>(std::floor(at.y + ry - 0.5f)));
    const uint8_t value = mode == ScratchMode::Erase ? 1 : 0;
    int changed = 0;
    for (int j = j0; j <= j1; ++j) {
        const float dy = (static_cast<float>(j) + 0.5f - at.y) / ry;
        const float rest = 1 - dy * dy;
        if (rest < 0) continue;
        // Half the ellipse's width at this row: with rx and ry 2 at (10, 10), row 10 covers
        // columns 8 to 11 and row 11 only 9 and 10.
        const float half = rx * std::sqrt(rest);
        const int i0 = std::max(0, static_cast<int>(std::ceil(at.x - half - 0.5f)));
        const int i1 = std::min(m.width - 1, static_cast<int>(std::floor(at.x + half - 0.5f)));
        if (i1 < i0) continue;
        uint8_t* row = m.cells.data() + static_cast<size_t>(j) * static_cast<size_t>(m.width);
        // Counted before the fill overwrites them: cells holding the opposite value are exactly
        // those this stamp changes, which keeps erased equal to the number of 1s.
        const auto differ = std::count(row + i0, row + i1 + 1, static_cast<uint8_t>(1 - value));
        changed += static_cast<int>(differ);
        std::fill(row + i0, row + i1 + 1, value);
        m.lastStampCells += i1 - i0 + 1;
    }
    if (changed == 0) return;
    m.erased += value ? changed : -changed;
    Changed();
}

void ScratchCard::FillInstantly() {
    Mask& m = *mask_;
    if (!EnsureGrid()) return;
    std::fill(m.cells.begin(), m.cells.end(), static_cast<uint8_t>(1));
    if (m.erased == static_cast<int>(m.cells.size())) return;
    m.erased = static_cast<int>(m.cells.size());
    Changed();
}

void ScratchCard::ClearInstantly() {
    Mask& m = *mask_;
    if (!EnsureGrid()) return;
    std::fill(m.cells.begin(), m.cells.end(), static_cast<uint8_t>(0));
    if (m.erased == 0) return;
    m.erased = 0;
    Changed();
}

float ScratchCard::ErasedFraction() const {
    Mask& m = *mask_;
    if (!EnsureGrid()) return 0;
    return static_cast<float>(static_cast<double>(m.erased) / static_cast<double>(m.cells.size()));
}

bool ScratchCard::IsErased(int x, int y) const {
    Mask& m = *mask_;
    if (!EnsureGrid() || x < 0 || y < 0 || x >= m.width || y >= m.height) return false;
    return m.cells[static_cast<size_t>(y) * static_cast<size_t>(m.width) + static_cast<size_t>(x)] != 0;
}

void ScratchCard::Update() {
    if (!inputEnabled || !engine::Input::GetMouseButton(0)) return;
    const Vector3 pointer = engine::Input::mousePosition();
    Vector2 at;
    if (ScreenToMaskPosition({pointer.x, pointer.y}, at)) Stamp(at);
}

void ScratchCard::Changed() {
    Mask& m = *mask_;
    // One queue entry per card, however many stamps land before delivery.
    if (m.queued) return;
    m.queued = true;
    gameObject().world().System<ScratchSystem>().Queue(*this);
}

void ScratchCard::Deliver() {
    Mask& m = *mask_;
    // Cleared before listeners run, so a listener that changes this card can queue it again.
    m.queued = false;
    const float fraction = ErasedFraction();
    // Erasing ten cells and restoring ten within one frame leaves the fraction as it was, so
    // nothing fires.
    if (fraction == m.reported) return;
    m.reported = fraction;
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
    // Swapping first means a listener's Queue call appends to the emptied list, not to the one
    // being walked, where growth would invalidate the iterators.
    now.swap(queued_);
    for (auto& card : now)
        if (ScratchCard* c = card.get()) c->Deliver();
}

}  // namespace scratch
