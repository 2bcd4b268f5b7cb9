#pragma once

namespace Program {

// The scenes, by build index.
inline constexpr int kMainMenuScene = 0;
inline constexpr int kEditorScene = 1;
inline constexpr int kPreviewScene = 2;

}  // namespace Program
