// Calling convention of every function that crosses the host boundary:
// element-list routines, module hooks, callbacks, handlers and host services.
#pragma once

#if defined(_WIN32) && !defined(_WIN64)
#define GAUGE_CALL __stdcall
#else
#define GAUGE_CALL
#endif

// Marks the two exported tables; everything else in a module stays hidden.
#if defined(_WIN32)
#define GAUGE_EXPORT
#else
#define GAUGE_EXPORT __attribute__((visibility("default")))
#endif
