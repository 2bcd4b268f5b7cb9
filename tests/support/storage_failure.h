#pragma once

#include <optional>

#include "engine/storage/storage.h"

// The code of the storage failure the call throws, or none when it throws none.
template <class F>
std::optional<engine::storage::StorageError::Code> failureOf(F&& call) {
  try {
    call();
  } catch (const engine::storage::StorageError& error) {
    return error.code();
  }
  return std::nullopt;
}
