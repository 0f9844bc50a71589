#pragma once
// An empty generic configuration base named after the spreadsheet loader. No configuration of the
// game derives from it.
#include "src/shell/Configs/GameConfig.h"

namespace Framework {

template <class T>
class GoogleSheetConfigSO : public GameConfig {};

}  // namespace Framework
