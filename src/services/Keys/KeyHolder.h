#pragma once
// The boot scene's holder of the keys asset: installs it into KeyAds when it is created, before any
// component of the service framework first runs.
#include <memory>

#include "platform/engine/object.h"
#include "src/services/Keys/KeysData.h"

class KeyHolder : public engine::Component {
public:
    std::shared_ptr<KeysData> keysData;  // set in the editor

    void Awake() override;
};
