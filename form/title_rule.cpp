#include "title_rule.h"

#include <algorithm>
#include <cstddef>

namespace {

// Bytes of the UTF-8 character that starts with lead; an invalid lead counts as one.
std::size_t CharacterLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::string ApplicationTitle(std::string_view fileName, const LowerCase& lowerCase) {
    const std::string_view name = fileName.substr(0, fileName.find('.'));
    if (name.empty()) return {};
    const std::size_t first = std::min(CharacterLength(static_cast<unsigned char>(name.front())), name.size());
    return std::string(name.substr(0, first)) + lowerCase(name.substr(first));
}
