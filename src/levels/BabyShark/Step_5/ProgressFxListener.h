#pragma once
// ProgressFxListener: a component kept on the scar layers' objects of the BabyShark level. It has
// no fields and does nothing.
#include "platform/engine/object.h"

namespace Pelmora {

class ProgressFxListener : public engine::Component {};

}  // namespace Pelmora
