// Included before every C++ source of the browser build: what the C++20 library
// of Debian's emscripten (3.1.6) lacks and the project uses, from the compiler's
// built-ins, so that the sources stay standard C++. Sources of an older standard
// (GoogleTest's) see nothing of it.
#pragma once
#if __cplusplus >= 202002L
#include <bit>
#include <type_traits>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
#endif
