#pragma once

namespace tarnhill {

/// Registers, for development mode, the scenes of the makers' harnesses and aids. docs/tools.md describes them.
void RegisterToolScenes();

}  // namespace tarnhill
