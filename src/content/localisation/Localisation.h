#pragma once

namespace tarnhill {

/// Registers the texts of assets/localisation/<Language>/*.json as the framework's table. Each file is a flat object
/// of keys and texts. A language is read when it is first used, and shows the English text for a key that it lacks.
void RegisterLocalisation();

}  // namespace tarnhill
