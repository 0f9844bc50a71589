#pragma once
// One row of the level table, set in the editor.
#include <string>

#include "platform/engine/world.h"
#include "platform/skeleton/skeleton_data.h"

namespace Pelmora {

struct LevelConfig {
    // The level's place in the game, from 0; equal to the row's position in the table.
    int LevelIndex = 0;
    // The level's key: saved in the player's lists, carried by PlayButtonClickedEvent, the tile's caption.
    std::string LevelId;
    // The monster's skeleton, for the tile's animated thumbnail.
    spine::SkeletonDataAsset SpineFile;
    std::string NormalAnimationName;    // looped by the thumbnail while the level is not completed
    std::string CompleteAnimationName;  // looped once it is
    // The level's stored template, instantiated by the level loader.
    engine::AssetReference LevelAssetReference;
};

}  // namespace Pelmora
