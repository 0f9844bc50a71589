#pragma once
// How a text is compared with another by the extension operations.

namespace Framework {

enum class EStringMatchType : int {
    Exactly = 0,
    Exactly_IgnoreCase = 1,
    Contains = 2,
    Contains_IgnoreCase = 3,
};

}  // namespace Framework
