#pragma once
// Full-screen views.
#include "src/shell/UI/Core/UIBase.h"

class ScreenBase : public UIBase {};
