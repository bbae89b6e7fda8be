#include "engine/platform/app_info.h"

#include <cctype>
#include <cstdlib>

namespace ts {

std::string AppInfo::systemLanguage() {
    // The first variable that is set wins, as the C library orders them.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* value = std::getenv(var);
        if (!value || !*value)
            continue;
        std::string v(value);
        if (v == "C" || v == "POSIX" || v.rfind("C.", 0) == 0)
            return "en";
        std::string code;
        for (char c : v) {
            if (!std::isalpha(static_cast<unsigned char>(c)))
                break;
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (code.size() >= 2)
            return code.substr(0, 2);
    }
    return "en";
}

}  // namespace ts
