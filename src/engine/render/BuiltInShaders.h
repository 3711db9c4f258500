// The engine's own shaders.
#pragma once

namespace engine {

/// Shader calls it before its first use.
void RegisterBuiltInShaders();

} // namespace engine
