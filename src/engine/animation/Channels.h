// Reads and writes the property of an object that a channel stands for.
#pragma once

#include "engine/animation/AnimationClip.h"

namespace engine {

class GameObject;

/// An object that has nothing for the channel reads as all ones, and is left alone.
Vec4 ReadChannel(GameObject& object, Channel channel);
void WriteChannel(GameObject& object, Channel channel, Vec4 value);

} // namespace engine
