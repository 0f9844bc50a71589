#pragma once
// KeepAcrossScenes: when created, marks its own object so that it survives when another scene is
// loaded in place of the current one (PersistAcrossScenes does the same).
#include "platform/engine/object.h"

class KeepAcrossScenes : public engine::Component {
public:
    void Awake() override;
};
