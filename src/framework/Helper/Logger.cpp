/*
 * Composes a log line's text: the context's name goes in front first, so the colour tag added
 * afterwards encloses the name as well as the message.
 */
#include "src/framework/Helper/Logger.h"

#include "src/framework/Extensions/ColorExtension.h"

namespace Framework {

std::string Logger::Format(const std::string& message, const engine::Object* context,
                           std::optional<engine::Color> color) {
    std::string text = context ? "[" + context->name() + "] " + message : message;
    if (color) text = "<color=#" + ColorExtension::ToHtmlStringRGB(*color) + ">" + text + "</color>";
    return text;
}

}  // namespace Framework
