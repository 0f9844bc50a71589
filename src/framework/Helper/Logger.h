#pragma once
// Logger: log lines with a context name and a console colour.
//
// The text: the message's text form (TextForm.h; nothing for an absent message), after
// "[<context name>] " when a context is given, the whole wrapped in the console's colour tag
// "<color=#RRGGBB>...</color>" when a colour is given:
//     Logger::Log("hello", player, Color::red())   ->   <color=#FF0000>[Player] hello</color>
// Log, LogWarning and LogError write it at their level; LogAssert does nothing.
#include <optional>
#include <string>

#include "platform/engine/log.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "src/framework/Helper/TextForm.h"

namespace Framework {

class Logger {
public:
    template <class M>
    static void Log(const M& message, const engine::Object* context = nullptr,
                    std::optional<engine::Color> color = std::nullopt) {
        engine::Debug::Log(Format(Text(message), context, color));
    }
    template <class M>
    static void LogWarning(const M& message, const engine::Object* context = nullptr,
                           std::optional<engine::Color> color = std::nullopt) {
        engine::Debug::LogWarning(Format(Text(message), context, color));
    }
    template <class M>
    static void LogError(const M& message, const engine::Object* context = nullptr,
                         std::optional<engine::Color> color = std::nullopt) {
        engine::Debug::LogError(Format(Text(message), context, color));
    }
    template <class M>
    static void LogAssert(bool /*condition*/, const M& /*message*/, const engine::Object* /*context*/ = nullptr,
                          std::optional<engine::Color> /*color*/ = std::nullopt) {}

    static std::string Format(const std::string& message, const engine::Object* context,
                              std::optional<engine::Color> color);

private:
    template <class M>
    static std::string Text(const M& message) {
        if constexpr (std::is_same_v<M, std::nullptr_t>) return "";
        else if constexpr (std::is_pointer_v<M>) return message ? TextForm(*message) : "";
        else return TextForm(message);
    }
};

}  // namespace Framework
