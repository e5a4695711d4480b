/*
 * Turns a type's mangled name into a short dotted one for messages, falling back to the mangled
 * name when demangling fails.
 */
#include "engine/core/class_name.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Velkaro::Engine {

namespace {

void ReplaceEach(std::string& text, std::string_view from, std::string_view to) {
    // Goes on after the inserted text, so a replacement is not searched again.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

std::string QualifiedClassName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    std::string name = demangled ? demangled.get() : type.name();
    if (name.ends_with('*'))
        name.pop_back();
    ReplaceEach(name, "(anonymous namespace)::", "");
    ReplaceEach(name, "Velkaro::", "");
    // Last, since the patterns above still contain "::".
    ReplaceEach(name, "::", ".");
    return name;
}

std::string ClassName(const std::type_info& type) {
    const std::string name = QualifiedClassName(type);
    // Looks only before any template arguments: "Core.List<Core.Menu>" gives "List<Core.Menu>",
    // not "Menu>".
    const std::size_t dot = name.rfind('.', name.find('<'));
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

} // namespace Velkaro::Engine
