#pragma once

namespace engine {
class Transform;
}
class FoldoutMenu;

// Builds the standard settings menu of a level scene: a gear button at the top right, the
// fold-out panel ("ShowFoldoutMenu") with the sound and reminder toggles and the language
// button, and the list of ten languages ("ShowLanguageFoldout"), every button bound to its
// handler on the menu.
class FoldoutMenuBuilder {
  public:
    // Builds under `uiSpace` (the scene's logical-pixel space, or the root when null).
    static FoldoutMenu* Build(engine::Transform* uiSpace);
};
