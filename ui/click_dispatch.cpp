#include "click_dispatch.h"

#include <utility>

namespace {
// Everything runs on the one GUI thread.
std::exception_ptr keptException;
}  // namespace

void KeepClickException(std::exception_ptr exception) noexcept { keptException = std::move(exception); }

std::exception_ptr TakeClickException() noexcept { return std::exchange(keptException, nullptr); }
