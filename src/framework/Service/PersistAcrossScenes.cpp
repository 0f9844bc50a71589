/*
 * Exempts the owning object from scene unloading as soon as Awake runs.
 */
#include "src/framework/Service/PersistAcrossScenes.h"

#include "platform/engine/world.h"

void PersistAcrossScenes::Awake() { world().DontDestroyOnLoad(gameObject()); }
