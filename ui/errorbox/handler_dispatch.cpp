#include "handler_dispatch.h"

#include <utility>

namespace {
// Everything runs on the one GUI thread.
std::exception_ptr keptException;
}  // namespace

void KeepHandlerException(std::exception_ptr exception) noexcept { keptException = std::move(exception); }

std::exception_ptr TakeHandlerException() noexcept { return std::exchange(keptException, nullptr); }
