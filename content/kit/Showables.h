#pragma once
// The showable objects of level content, made as the editor holds them: foam blobs that a tool
// raises (TomLevel::Foam with its picture and trigger box) and feathers that scissors cut
// (TomLevel::Feathers). Each is one object at a path under the level's root, found by the steps
// that own it through their container.
//
//     content::FoamBlob(kit, "Monster/Foams/Foam1", {-1, 2}, {.triggerTag = "Sponge"});
//     content::Feather(kit, "Monster/Feathers/Feather1", {0, 5}, "Scissors");
#include <string>
#include <vector>

#include "content/kit/LevelKit.h"
#include "src/levels/Tom/Items/Feathers.h"
#include "src/levels/Tom/Items/Foam.h"

namespace content {

struct FoamLook {
    std::string triggerTag = "Sponge";   // the tag of the tool collider that raises the blob
    std::string sfx = "SFX_SprayCement"; // the blob's sound, an exact ESound name
    bool vibrates = true;
    engine::Vector2 size{1, 1};          // the trigger box
    std::vector<engine::Color> colours{{1, 1, 1, 1}, {0.85f, 0.95f, 1, 1}, {1, 0.95f, 0.85f, 1}};
};

// A blob at `path`, at world `position`: a trigger box, the picture ("Parent" with "Foam",
// "Foam2" and "Bubble"), hidden until it is shown.
Pelmora::TomLevel::Foam* FoamBlob(LevelKit& kit, const std::string& path, engine::Vector3 position,
                                  const FoamLook& look = {});

// A feather at `path`, at world `position`, cut by a tool collider tagged `triggerTag`: a trigger
// box and the picture "Sprite".
Pelmora::TomLevel::Feathers* Feather(LevelKit& kit, const std::string& path, engine::Vector3 position,
                                     const std::string& triggerTag, bool vibrates = true);

}  // namespace content
