#pragma once

#include <cstdio>
#include <cstdlib>

// A property of a reader that must hold for every input: when it does not, the fuzzer is stopped
// with the property's text, so the input is kept as a crash case.
#define FUZZ_CHECK(condition)                                                       \
  do {                                                                              \
    if (!(condition)) {                                                             \
      std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                 \
    }                                                                               \
  } while (false)
