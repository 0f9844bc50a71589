#pragma once
// ScratchCard: the scratch-card mask of a sprite. It sits on a layer's object beside its
// SpriteRenderer and keeps a grid of cells over the sprite's rectangle, each either erased (the
// layer is hidden there) or not (the layer shows there). Brush stamps erase or restore the cells
// under a brush hole; the card reports the erased fraction, 0 to 1.
//
// - The grid: `cellsPerUnit` cells per world unit of the sprite's own size (its rectangle before
//   the transform), at least one cell a side and at most kMaxCellsPerSide. It is made at the card's
//   first use (any call below, or its start), from the settings and the sprite of that moment, and
//   keeps its size afterwards; while there is no renderer or no sprite the card has no cells and
//   does nothing (one warning).
// - Mask positions are in cells from the lower-left corner of the sprite's rectangle: cell (i, j)
//   covers [i, i + 1) x [j, j + 1). ScreenToMaskPosition goes from a screen point through the main
//   camera onto the sprite's plane and into its rectangle (rotation and scale included); points
//   outside the rectangle give positions outside [0, width) x [0, height), which stamps clip.
// - The brush hole is an ellipse: `brushRadius` world units across each half-axis at brush scale
//   (1, 1), times `brushScale`. A stamp covers every cell whose centre lies inside it, so a stamp
//   costs the cells under the brush, never the whole grid.
// - `mode`: Erase (0) stamps erase cells, Restore (1) stamps bring them back. FillInstantly erases
//   every cell, ClearInstantly restores every cell.
// - The erased fraction is kept as a count of erased cells, changed cell by cell as a stamp or a
//   fill changes them; reading it costs nothing.
// - A stamp takes effect only while the card is enabled on an active object (a hidden layer is not
//   rubbed); fills and clears apply at any time.
// - Notification: OnErasedFractionChanged(fraction) fires at most once a frame, at the end of the
//   frame (FramePhase::EndOfFrame), when the fraction differs from the last one it reported (0 at
//   creation). A change made in a frame is reported even when the layer's object was switched off
//   later in that frame, so the stamp that finishes a layer is heard. A listener that throws is
//   logged as one error line ("[Exception] <what>") and the frame goes on.
// - Its own pointer input (`inputEnabled`, on by default): every frame the pointer is held, it
//   stamps where the pointer is. Game code that stamps by itself switches it off.
// Bad input (a position or scale that is not a number) logs a warning and stamps nothing.
// A copy (instantiation) copies the settings only: a fresh grid, nothing erased, no listeners.
#include <cstdint>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/engine/world.h"

namespace engine {
class SpriteRenderer;
}

namespace scratch {

enum class ScratchMode { Erase = 0, Restore = 1 };

class ScratchCard : public engine::Component {
public:
    // ---- Set in the editor ----
    float cellsPerUnit = 64;
    float brushRadius = 0.5f;
    bool inputEnabled = true;
    ScratchMode mode = ScratchMode::Erase;
    engine::Vector2 brushScale{1, 1};

    static constexpr int kMaxCellsPerSide = 4096;

    engine::Event<float> OnErasedFractionChanged;

    // The mask position under a screen point (false, and nothing written, without a main camera,
    // without cells, or when the camera looks along the sprite's plane).
    bool ScreenToMaskPosition(engine::Vector2 screen, engine::Vector2& maskPosition);
    // One brush hole at a mask position, in the current mode.
    void Stamp(engine::Vector2 maskPosition);
    void FillInstantly();
    void ClearInstantly();

    float ErasedFraction() const;
    int width() const;
    int height() const;
    int erasedCells() const { return mask_->erased; }
    // Whether the cell is erased (false outside the grid).
    bool IsErased(int x, int y) const;
    // Cells the last stamp covered (inside the grid), whether or not it changed them.
    int lastStampCells() const { return mask_->lastStampCells; }

protected:
    void Start() override;
    void Update() override;

private:
    friend class ScratchSystem;
    bool EnsureGrid() const;
    void Changed();
    void Deliver();
    engine::SpriteRenderer* Sprite() const;

    struct Mask {
        std::vector<uint8_t> cells;  // 1: erased
        int width = 0;
        int height = 0;
        bool made = false;
        bool warned = false;
        float rectX = 0, rectY = 0, rectW = 0, rectH = 0;  // the sprite's own rectangle
        int erased = 0;
        int lastStampCells = 0;
        float reported = 0;
        bool queued = false;
    };
    // Made at the first use, also by the read-only calls.
    mutable engine::Runtime<Mask> mask_;
};

// Delivers the cards' changes at the end of the frame, in the order the cards first changed.
class ScratchSystem : public engine::WorldSystem {
public:
    explicit ScratchSystem(engine::World&) {}
    void Queue(ScratchCard& card);
    void OnPhase(engine::FramePhase phase) override;

private:
    std::vector<engine::Ref<ScratchCard>> queued_;
};

}  // namespace scratch
