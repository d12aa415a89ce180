#pragma once

namespace tarnhill {

/// Registers every scene, template and resource for this launch. The makers' scenes exist only in development mode.
void RegisterContent();

}  // namespace tarnhill
