/*
 * Shows or hides the block by switching the game object that holds baseModel.
 */
#include "editor/block.h"

#include "engine/core/game_object.h"

namespace Program::Editor {

void Block::ActiveEditorCallBack() { baseModel->gameObject().setActive(true); }
void Block::DisableEditorCallBack() { baseModel->gameObject().setActive(false); }

}  // namespace Program::Editor
