/*
 * Passes its asset to KeyAds, while its own shared pointer keeps that asset alive.
 */
#include "src/services/Keys/KeyHolder.h"

#include "src/services/Keys/KeyAds.h"

void KeyHolder::Awake() { KeyAds::Init(keysData); }
