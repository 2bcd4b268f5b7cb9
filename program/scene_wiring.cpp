/*
 * Collects the names of unset references as Need is chained, then has Check report them all in one
 * message through WiringFault.
 */
#include "program/scene_wiring.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/game_object.h"

namespace Program {

void WiringFault(const std::string& message) {
#ifndef NDEBUG
  std::fprintf(stderr, "scene wiring: %s\n", message.c_str());
  std::fflush(stderr);
  std::abort();
#else
  throw WiringError(message);
#endif
}

SceneReferences& SceneReferences::Need(std::string_view field, bool set) {
  if (!set) missing.emplace_back(field);
  return *this;
}

void SceneReferences::Check() const {
  if (missing.empty()) return;
  std::string fields;
  for (const std::string& field : missing) fields += (fields.empty() ? "" : ", ") + field;
  std::string type = owner.typeName();
  // Without a colon rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
  std::string name = type.substr(type.rfind(':') + 1);  // without its namespaces
  // This must come first, since WiringFault does not return.
  owner.setEnabled(false);
  WiringFault(name + " on '" + owner.gameObject().name() + "' has no " + fields + ": set it in " +
              sceneBuilder);
}

void MissingManager(std::string_view name, std::string_view builder) {
  WiringFault("this scene has no " + std::string(name) + ": add it in " + std::string(builder));
}

}  // namespace Program
