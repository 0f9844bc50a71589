/*
 * Exempts the owning object from scene unloading as soon as Awake runs.
 */
#include "src/framework/Service/KeepAcrossScenes.h"

#include "platform/engine/world.h"

void KeepAcrossScenes::Awake() { world().DontDestroyOnLoad(gameObject()); }
