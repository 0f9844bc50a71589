#pragma once
// Where the data service stores records: the engine's preference store, or one file per key.
#include <cstdint>

enum class ESaveType : int32_t { PreferenceStore = 0, File = 1 };
