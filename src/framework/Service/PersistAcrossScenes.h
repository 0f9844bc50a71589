#pragma once
// PersistAcrossScenes: when created, marks its own object so that it survives when another scene
// is loaded in place of the current one (the same as KeepAcrossScenes).
#include "platform/engine/object.h"

class PersistAcrossScenes : public engine::Component {
public:
    void Awake() override;
};
