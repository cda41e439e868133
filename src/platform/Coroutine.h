// The coroutine library under one name: `rb::coro` is `std`, or `std::experimental` where the
// standard library still ships coroutines only there (the browser toolchain's libc++).
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace rb {
namespace coro = std;
}  // namespace rb
#else
#include <experimental/coroutine>
namespace rb {
namespace coro = std::experimental;
}  // namespace rb
#endif
