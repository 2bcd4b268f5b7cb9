#pragma once

#include <exception>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

// Runs one call into a component, logging an exception as an error instead of letting it end the
// frame: a failing operation stops itself, not the program.
template <class F>
void guarded(const Object& where, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    log::error(where.describe() + ": " + e.what());
  }
}

}  // namespace engine
