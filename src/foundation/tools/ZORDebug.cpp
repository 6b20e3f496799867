#include "foundation/tools/ZORDebug.h"

#include "engine/scene/Object.h"
#include "foundation/tools/ZORPrefs.h"

namespace ZORTool::Utilities {

using engine::LogLevel;

bool ZORDebug::IsShow() {
    return Tools::ZORPrefs::GetBool(KEY_DEBUG_SHOW);
}

void ZORDebug::SetIsShow(bool isShow) {
    Tools::ZORPrefs::SetBool(KEY_DEBUG_SHOW, isShow, false);
}

void ZORDebug::Log(std::string_view message, Context context) {
    Write(LogLevel::Info, message, context);
}

void ZORDebug::LogWarning(std::string_view message, Context context) {
    Write(LogLevel::Warning, message, context);
}

void ZORDebug::LogError(std::string_view message, Context context) {
    Write(LogLevel::Error, message, context);
}

void ZORDebug::LogException(const std::exception& error, Context context) {
    LogError(fmt::format("{}: {}", engine::TypeName(typeid(error)), error.what()), context);
}

void ZORDebug::Write(LogLevel level, std::string_view message, Context context) {
    if (!IsShow()) {
        return;
    }
    engine::Log::Write(level, context ? fmt::format("{} ({})", message, context->Path()) : message);
}

} // namespace ZORTool::Utilities
