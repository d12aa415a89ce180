#pragma once

namespace tarnhill {

class SceneObject;

/// Adds the feedback form, "FeedbackPanel", as an inactive child with a canvas of its own. Activate it to open it.
SceneObject& AddFeedbackForm(SceneObject& parent);

}  // namespace tarnhill
