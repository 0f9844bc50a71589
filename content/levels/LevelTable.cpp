/*
 * Lists the shipped levels and turns a list of entries into the table asset. BuildLevelTable()
 * runs each entry's builder, registers the returned root under the key from LevelAssetKey() and
 * puts a reference with that same key in the row. An entry that yields no root is logged and gets
 * no row.
 */
#include "content/levels/LevelTable.h"

#include "content/levels/Ambalabu/AmbalabuLevel.h"
#include "content/levels/BabyShark/BabySharkLevel.h"
#include "content/levels/Bananini/BananiniLevel.h"
#include "content/levels/Bananini1/Bananini1Level.h"
#include "content/levels/BlackTungTung/BlackTungTungLevel.h"
#include "content/levels/Blue/BlueLevel.h"
#include "content/levels/Capuchino/CapuchinoLevel.h"
#include "content/levels/CrazyFog/CrazyFogLevel.h"
#include "content/levels/Doll2/Doll2Level.h"
#include "content/levels/Gumball/GumballLevel.h"
#include "content/levels/GummyBear/GummyBearLevel.h"
#include "content/levels/Karkerkur/KarkerkurLevel.h"
#include "content/levels/Lolipop/LolipopLevel.h"
#include "content/levels/Madam/MadamLevel.h"
#include "content/levels/Minion/MinionLevel.h"
#include "content/levels/Patapim/PatapimLevel.h"
#include "content/levels/Salesman/SalesmanLevel.h"
#include "content/levels/Sun/SunLevel.h"
#include "content/levels/TatataSahur/TatataSahurLevel.h"
#include "content/levels/Thanos/ThanosLevel.h"
#include "content/levels/Tom/TomLevel.h"
#include "content/levels/TralaleloTralala/TralaleloTralalaLevel.h"
#include "content/levels/Udin/UdinLevel.h"
#include "content/levels/WaffleWalter/WaffleWalterLevel.h"
#include "content/levels/Worker/WorkerLevel.h"
#include "content/levels/YellowTungTung/YellowTungTungLevel.h"
#include "platform/engine/log.h"

namespace content {

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. Order matters: a row inserted in the middle raises the LevelIndex of those after it.
// Karkerkur, eighth here, gets 7 when all seven before it build.
const std::vector<LevelEntry>& ShippedLevels() {
    // Rows follow the game's level order, Tom first; each level adds its row here.
    static const std::vector<LevelEntry> levels{
        TomLevel(),
        Doll2Level(),
        CrazyFogLevel(),
        SunLevel(),
        YellowTungTungLevel(),
        BlueLevel(),
        MinionLevel(),
        KarkerkurLevel(),
        ThanosLevel(),
        BananiniLevel(),
        Bananini1Level(),
        TatataSahurLevel(),
        CapuchinoLevel(),
        BabySharkLevel(),
        AmbalabuLevel(),
        GummyBearLevel(),
        BlackTungTungLevel(),
        SalesmanLevel(),
        PatapimLevel(),
        TralaleloTralalaLevel(),
        LolipopLevel(),
        UdinLevel(),
        WaffleWalterLevel(),
        MadamLevel(),
        WorkerLevel(),
        GumballLevel(),
    };
    return levels;
}

std::string LevelAssetKey(const std::string& levelId) { return "Levels/" + levelId; }

std::shared_ptr<Pelmora::LevelConfigSO> BuildLevelTable(engine::World& world, const std::vector<LevelEntry>& levels) {
    auto table = std::make_shared<Pelmora::LevelConfigSO>();
    for (const LevelEntry& entry : levels) {
        // An empty buildTemplate is handled like a builder that returned null; calling an empty
        // std::function would throw.
        engine::GameObject* root = entry.buildTemplate ? entry.buildTemplate(world) : nullptr;
        if (!root) {
            engine::Debug::LogError("Level table: level '" + entry.id + "' has no template; its row is left out");
            continue;
        }
        // The key depends on the id alone, so ids must be unique: two entries with one id would
        // register under the same key.
        const std::string key = LevelAssetKey(entry.id);
        world.RegisterAsset(key, root);
        Pelmora::LevelConfig row;
        // Counts the rows added so far, not the entries visited, so the indexes have no gaps: if
        // the second of three entries fails, the third gets 1.
        row.LevelIndex = static_cast<int>(table->Levels.size());
        row.LevelId = entry.id;
        // A thumbnail is optional: without one the row is still added, with a null SpineFile.
        row.SpineFile = entry.thumbnail ? entry.thumbnail() : nullptr;
        row.NormalAnimationName = entry.normalAnimation;
        row.CompleteAnimationName = entry.completeAnimation;
        row.LevelAssetReference = engine::AssetReference(key);
        table->Levels.push_back(std::move(row));
    }
    return table;
}

}  // namespace content
