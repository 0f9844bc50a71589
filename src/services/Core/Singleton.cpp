/*
 * Reports a missing editor reference by owner and field name, and returns the check's result so
 * callers can branch on it.
 */
#include "src/services/Core/Singleton.h"

#include <string>

#include "src/services/Core/KorvelLog.h"

namespace KorvelService {

bool RequireReference(bool present, std::string_view owner, std::string_view field) {
    if (present) return true;
    std::string message(owner);
    message += " has no ";
    message += field;
    message += ": set it on the instance in the boot scene";
    KorvelLog::LogError(message);
    return false;
}

}  // namespace KorvelService
