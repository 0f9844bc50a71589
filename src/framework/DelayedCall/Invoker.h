#pragma once
// Invoker: a scene singleton with nothing of its own (a host for calls that need a component).
#include "src/framework/Service/SceneSingleton.h"

namespace Framework {

class Invoker : public SceneSingleton<Invoker> {};

}  // namespace Framework
