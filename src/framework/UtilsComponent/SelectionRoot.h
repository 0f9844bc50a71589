#pragma once
// SelectionRoot: the editor's marker for selection roots (a click on any descendant in the scene
// view selects this object). It does nothing while the game runs.
#include "platform/engine/object.h"

namespace Framework {

class SelectionRoot : public engine::Component {};

}  // namespace Framework
