/*
 * Shows and hides the item by switching the active state of baseModel's game object.
 */
#include "editor/item.h"

#include "engine/core/game_object.h"

namespace Program::Editor {

void Item::ActiveEditorCallBack() { baseModel->gameObject().setActive(true); }
void Item::DisableEditorCallBack() { baseModel->gameObject().setActive(false); }

}  // namespace Program::Editor
