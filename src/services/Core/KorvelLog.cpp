/*
 * Puts the framework's prefix in front of each message and passes it to the engine's log at the
 * matching level.
 */
#include "src/services/Core/KorvelLog.h"

#include <string>

#include "platform/engine/log.h"

namespace {
std::string Prefixed(std::string_view text) {
    std::string s(KorvelLog::Prefix);
    s += text;
    return s;
}
}  // namespace

void KorvelLog::Log(std::string_view text) { engine::Debug::Log(Prefixed(text)); }

void KorvelLog::LogError(std::string_view text) { engine::Debug::LogError(Prefixed(text)); }
