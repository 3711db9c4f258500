// Declares the engine's classes, for headers that only hold references to them.
#pragma once

namespace engine {

class Animator;
class AudioSource;
class Box;
class Button;
class Camera;
class Canvas;
class Collider;
class GameObject;
class Graphic;
class GridLayout;
class GroupAlpha;
class Image;
class InputField;
class LayoutElement;
class Material;
class Mesh;
class MeshRenderer;
class Model;
class ParticleSystem;
class RectTransform;
class RecyclingGrid;
class RigidBody;
class ScrollView;
class Shine;
class Slider;
class StackLayout;
class Text;
class Texture;
class Toggle;

} // namespace engine
