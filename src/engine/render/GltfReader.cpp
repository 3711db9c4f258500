/*
 * Turns the bytes of a binary glTF into a ModelData. Parse checks the container and the nesting of
 * its JSON before tinygltf reads them, and one Reader then walks the library's result. Its later
 * steps look up what earlier ones left in `_pictures`, `_materials`, `_meshes` and `_places`, so
 * Read keeps to a fixed order. Indices that link one glTF object to another go through `at`, and a
 * bad one ends the read with an exception. Spend charges unpacked data to one budget, and
 * geometry, poses and tracks are mirrored in z on the way.
 */
#include "engine/render/GltfReader.h"

#include "engine/format/Json.h"
#include "engine/render/Shader.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <stdexcept>

namespace engine {
namespace {

namespace gltf = tinygltf;

// The limit on nodes also serves for parts, summed over the nodes, since many nodes may name one
// mesh.
constexpr size_t mostBytes = 32 << 20, mostNodes = 2048;
/// Of nodes and of JSON, both of which are walked by recursion.
constexpr int deepestNesting = 64;
/// Many parts may name the same bytes, so what they unpack to is bounded apart from the file.
constexpr size_t mostUnpackedBytes = 128 << 20;
/// Farther than this, arithmetic on a pose overflows.
constexpr double largestNumber = 1e9;

// glTF is right-handed: these mirror z.
const Vec3 mirrorPoint{1, 1, -1};
// Mirroring z reverses turns about x and y and leaves those about z, so (x, y, z, w) becomes (-x,
// -y, z, w).
const Vec4 mirrorRotation{-1, -1, 1, 1};

void Require(bool holds, const char* fault) {
    if (!holds) throw std::runtime_error(fault);
}

float Checked(double number) {
    // The comparison is false for NaN as well, so whatever passes is finite.
    Require(std::abs(number) <= largestNumber, "a number is out of range");
    return float(number);
}

template <class T>
T Load(const uint8_t* bytes) {
    T value;
    // A copy, because the bytes may lie at an address that is not aligned for T.
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

template <class Item>
float* FloatsOf(Item& item) {
    if constexpr (std::is_same_v<Item, float>)
        return &item;
    else
        return glm::value_ptr(item);
}

// An empty list gives `absent` whole. One that is too short throws from `at`, and numbers beyond
// the vector's length are ignored.
template <class Vector>
Vector VectorOr(const std::vector<double>& numbers, Vector absent) {
    for (int i = 0; i < Vector::length() && !numbers.empty(); ++i)
        absent[i] = Checked(numbers.at(size_t(i)));
    return absent;
}

/// The library would recurse as deep as the JSON does, and copy the whole file for each buffer.
void CheckJson(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Steps over the escaped character, so that \" does not end a string.
        if (c == '\\') ++i;
        if (c == '"') inString = !inString;
        // Brackets within strings do not count: {"a[":[1]} reaches a depth of 2, not 3.
        if (!inString) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        Require(depth <= deepestNesting, "its JSON is nested too deeply");
    }
    const json::Object members = json::ReadObject(text);
    const auto buffers = members.find("buffers");
    Require(buffers == members.end() || json::ReadArray(buffers->second).size() <= 1, "it has several buffers");
}

/// The library would read past a last chunk that is cut short.
void CheckContainer(std::span<const uint8_t> bytes) {
    constexpr size_t fileHeader = 12, chunkHeader = 8;
    Require(bytes.size() >= fileHeader + chunkHeader && bytes.size() <= mostBytes, "its size is absurd");
    // The third word of the header holds the length of the whole file.
    Require(Load<uint32_t>(&bytes[8]) == bytes.size(), "it is cut short");
    // Ends only when the chunks fill the file exactly. In a file of 60 bytes, a first chunk of 40
    // ends at 12 + 8 + 40 = 60. One of 44 would end at 64, where no further header fits, so it
    // throws. CheckJson may therefore rely on the first chunk's length.
    for (size_t at = fileHeader; at != bytes.size(); at += chunkHeader + Load<uint32_t>(&bytes[at]))
        Require(at + chunkHeader <= bytes.size(), "a chunk is cut short");
    CheckJson(
        {reinterpret_cast<const char*>(bytes.data()) + fileHeader + chunkHeader, Load<uint32_t>(&bytes[fileHeader])});
}

gltf::Model Parse(std::span<const uint8_t> bytes) {
    // Must come first, as the library is given the same bytes below.
    CheckContainer(bytes);
    gltf::TinyGLTF library;
    gltf::FsCallbacks noFiles{};
    library.SetFsCallbacks(noFiles);
    // Pictures are decoded later, once their place in the file has been checked.
    library.SetImageLoader([](auto...) { return true; }, nullptr);
    gltf::Model file;
    std::string fault, warning;
    // Warnings are dropped; the library's own error becomes the exception's text.
    if (!library.LoadBinaryFromMemory(&file, &fault, &warning, bytes.data(), unsigned(bytes.size())))
        throw std::runtime_error(fault);
    return file;
}

// A double holds all of these types exactly, even 32-bit integers. Normalized integers map their
// full range to 0..1, so a byte of 255 gives 1. Signed integers are refused.
double ReadComponent(const uint8_t* at, int type, bool normalized) {
    switch (type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(at);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return *at / (normalized ? 255.0 : 1.0);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Load<uint16_t>(at) / (normalized ? 65535.0 : 1.0);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<uint32_t>(at);
    default: throw std::runtime_error("an accessor has a type that is not supported");
    }
}

// Gives null unless the extras are an object. A string stays a string, and anything else becomes a
// list of floats: 3 gives {3}, true gives {1}, and [1, true, "x"] gives {1, 1, 0}, because what is
// neither number nor boolean counts as 0.
std::shared_ptr<const ModelExtras::Values> ReadExtras(const gltf::Value& extras) {
    if (!extras.IsObject()) return nullptr;
    const auto number = [](const gltf::Value& value) {
        return value.IsNumber() ? Checked(value.GetNumberAsDouble()) : float(value.IsBool() && value.Get<bool>());
    };
    auto values = std::make_shared<ModelExtras::Values>();
    for (const auto& [name, value] : extras.Get<gltf::Value::Object>()) {
        std::vector<float> numbers;
        if (value.IsArray())
            std::ranges::transform(value.Get<gltf::Value::Array>(), std::back_inserter(numbers), number);
        else
            numbers.push_back(number(value));
        if (value.IsString())
            values->emplace(name, value.Get<std::string>());
        else
            values->emplace(name, std::move(numbers));
    }
    return values;
}

/// A null value when there is none.
const gltf::Value& Member(const gltf::Value& object, const std::string& name) {
    // Static, because a reference to it leaves the function.
    static const gltf::Value none;
    return object.IsObject() ? object.Get(name) : none;
}

void ReadPose(const gltf::Node& node, ModelData::Node& out) {
    Vec3 position = VectorOr(node.translation, Vec3(0));
    Vec4 turn = VectorOr(node.rotation, Vec4(0, 0, 0, 1));
    out.scale = VectorOr(node.scale, Vec3(1));
    // A matrix replaces all three of the separate values read above.
    if (!node.matrix.empty()) {
        Mat4 matrix;
        // Both glTF and glm store columns one after another, so number 12 lands in [3][0], the x
        // of the translation.
        for (int i = 0; i < 16; ++i)
            matrix[i / 4][i % 4] = Checked(node.matrix.at(size_t(i)));
        Quat rotation;
        Vec3 skew;
        Vec4 perspective;
        // Fails for a matrix that cannot be inverted. Skew and perspective are read only because
        // the call demands them, and are then dropped.
        Require(glm::decompose(matrix, out.scale, rotation, position, skew, perspective), "a matrix is no pose");
        turn = {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    // Both ways of giving a pose meet here, still right-handed, so they are mirrored once. The
    // scale stays as it is: it acts along the node's own axes, where mirroring before and after
    // cancels out.
    turn *= mirrorRotation;
    out.position = position * mirrorPoint;
    // Quat takes w first, while glTF puts it last.
    out.rotation = glm::normalize(Quat(turn.w, turn.x, turn.y, turn.z));
}

// Serves for one Read, which moves the finished model out.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : _file(Parse(bytes)) {}

    // The order matters: materials need the pictures, parts the materials, and nodes the parts.
    // Skins and clips find their nodes through `_places`, which ReadTree fills, and joints can be
    // checked only once both nodes and skins exist.
    ModelData Read() {
        Require(_file.nodes.size() <= mostNodes, "it has too many nodes");
        for (const gltf::Image& image : _file.images)
            _pictures.push_back(ReadPicture(image));
        for (const gltf::Material& material : _file.materials)
            _materials.push_back(ReadMaterial(material));
        for (const gltf::Mesh& mesh : _file.meshes)
            _meshes.push_back(ReadParts(mesh));
        // The library gives -1 when the file names no default scene, and the first is taken then.
        // Nodes outside the chosen scene are not read, so a skin or a clip that refers to one
        // throws.
        for (const int node : _file.scenes.at(size_t(std::max(_file.defaultScene, 0))).nodes)
            ReadTree(node, std::nullopt, 0);
        for (const gltf::Skin& skin : _file.skins)
            _model.skins.push_back(ReadSkin(skin));
        for (const ModelData::Node& node : _model.nodes)
            CheckJoints(node);
        for (const gltf::Animation& animation : _file.animations)
            _model.clips.push_back(ReadClip(animation));
        return std::move(_model);
    }

private:
    void Spend(size_t bytes) {
        // Compared before subtracting, since the unsigned budget would wrap around below zero.
        Require(bytes <= _budget, "it unpacks to too much");
        _budget -= bytes;
    }

    // An index of -1, which stands for an absent view, becomes a huge size_t and throws from `at`.
    std::span<const uint8_t> BytesOf(int viewIndex) const {
        const gltf::BufferView& view = _file.bufferViews.at(size_t(viewIndex));
        const std::vector<uint8_t>& data = _file.buffers.at(size_t(view.buffer)).data;
        // Written with a subtraction because offset + length could overflow. With 100 bytes of
        // data and an offset of 90, a length of 10 passes and 20 does not.
        Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
                "a view lies outside its buffer");
        return std::span(data).subspan(view.byteOffset, view.byteLength);
    }

    /// Each item is made of floats; those that the accessor lacks are as in `blank`.
    template <class Item>
    std::vector<Item> ReadItems(int index, Item blank = {}) {
        const gltf::Accessor& accessor = _file.accessors.at(size_t(index));
        const std::span<const uint8_t> bytes = BytesOf(accessor.bufferView);
        const int width = gltf::GetComponentSizeInBytes(uint32_t(accessor.componentType));
        const int components = gltf::GetNumComponentsInType(uint32_t(accessor.type));
        // An accessor may have fewer components than Item but not more: three for a Vec4 keep the
        // blank's w, while a matrix for a Vec4 would write past the item.
        Require(width > 0 && components > 0 && components * sizeof(float) <= sizeof(Item) && !accessor.sparse.isSparse,
                "an accessor is of the wrong kind");
        const size_t size = size_t(width) * size_t(components);
        // BytesOf has already checked this index. A stride of 0 means that the items are packed,
        // so the item's own size takes over.
        const size_t stride = std::max(_file.bufferViews[size_t(accessor.bufferView)].byteStride, size);
        // The first item must fit, and then as many strides as the rest allows. With 100 bytes, an
        // offset of 4, items of 12 and a stride of 16, (100 - 4 - 12) / 16 = 5, so at most 6
        // items: the last covers bytes 84 to 96. A count of 0 is refused, which keeps count - 1
        // from wrapping and means that the result is never empty.
        Require(accessor.count > 0 && accessor.byteOffset <= bytes.size() &&
                    size <= bytes.size() - accessor.byteOffset &&
                    accessor.count - 1 <= (bytes.size() - accessor.byteOffset - size) / stride,
                "an accessor lies outside its view");
        // Before the allocation, so that an absurd count throws instead of taking the memory.
        Spend(accessor.count * sizeof(Item));

        std::vector<Item> items(accessor.count, blank);
        for (size_t i = 0; i < items.size(); ++i)
            for (int c = 0; c < components; ++c)
                FloatsOf(items[i])[c] = Checked(ReadComponent(&bytes[accessor.byteOffset + i * stride + c * width],
                                                              accessor.componentType, accessor.normalized));
        return items;
    }

    /// Empty when the primitive lacks it.
    template <class Item, class Convert>
    auto ReadAttribute(const gltf::Primitive& primitive, const char* name, Item blank, Convert convert) {
        std::vector<std::invoke_result_t<Convert, Item>> values;
        if (const auto found = primitive.attributes.find(name); found != primitive.attributes.end())
            std::ranges::transform(ReadItems(found->second, blank), std::back_inserter(values), convert);
        return values;
    }

    TexturePtr ReadPicture(const gltf::Image& image) {
        // The picture must lie in a view of the file: one given in another way has no view index,
        // and BytesOf throws.
        std::optional<Picture> picture = Picture::Decode(BytesOf(image.bufferView));
        Require(picture.has_value(), "a picture cannot be read");
        // The decoded size counts, which can be many times that of the bytes in the file.
        Spend(picture->Bytes().size());
        TexturePtr texture = Texture::FromPicture(std::move(*picture), image.name);
        texture->SetWrap(Texture::Wrap::Repeat);
        return texture;
    }

    MaterialPtr ReadMaterial(const gltf::Material& source) const {
        const gltf::Value& named = Member(source.extras, "shader");
        const std::string shader = named.IsString() ? named.Get<std::string>() : "Lit";
        const Blend blend = source.alphaMode == "BLEND" ? Blend::Alpha : Blend::Opaque;
        // "Additive" in the extras stands for "Unlit" with additive blending, whatever the alpha
        // mode says. A shader that is not registered gives "Lit" here, so GetShader has nothing to
        // log later.
        MaterialPtr material = shader == "Additive" ? Material::Create("Unlit", Blend::Additive)
                                                    : Material::Create(Shader::Find(shader) ? shader : "Lit", blend);
        material->name = source.name;
        material->state.doubleSided = source.doubleSided;
        material->SetVector("_Color", VectorOr(source.pbrMetallicRoughness.baseColorFactor, Vec4(1)));
        // The index leads to a texture, whose source is the image, and `_pictures` has the order
        // of the file's images.
        if (const int texture = source.pbrMetallicRoughness.baseColorTexture.index; texture >= 0)
            material->SetTexture("_MainTex", _pictures.at(size_t(_file.textures.at(size_t(texture)).source)));
        return material;
    }

    std::vector<ModelData::Part> ReadParts(const gltf::Mesh& mesh) {
        std::vector<ModelData::Part> parts;
        // A primitive without a material gets a plain "Lit" of its own.
        for (const gltf::Primitive& primitive : mesh.primitives)
            parts.push_back({ReadMesh(primitive), primitive.material < 0 ? Material::Create("Lit")
                                                                         : _materials.at(size_t(primitive.material))});
        return parts;
    }

    MeshPtr ReadMesh(const gltf::Primitive& primitive) {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
        const auto mirrored = [](Vec3 vector) { return vector * mirrorPoint; };
        // Clamped first, because converting a float outside a byte's range is undefined.
        const auto toBytes = [](Vec4 vector) { return glm::u8vec4(glm::clamp(vector, 0.0f, 255.0f)); };
        // Mirroring applies to positions and normals alike. Texture coordinates count v from the
        // other edge, so 0.25 becomes 0.75. Colours gain 0.5 so that truncation rounds: 0.5 gives
        // 127.5 + 0.5 = 128. A colour without alpha keeps the blank's 1.
        MeshData data{
            .positions = ReadAttribute(primitive, "POSITION", Vec3(0), mirrored),
            .normals = ReadAttribute(primitive, "NORMAL", Vec3(0), mirrored),
            .uvs = ReadAttribute(primitive, "TEXCOORD_0", Vec2(0), [](Vec2 uv) { return Vec2(uv.x, 1 - uv.y); }),
            .colors = ReadAttribute(primitive, "COLOR_0", Vec4(1), [&](Vec4 c) { return toBytes(c * 255.0f + 0.5f); }),
            .joints = ReadAttribute(primitive, "JOINTS_0", Vec4(0), toBytes),
            .weights = ReadAttribute(primitive, "WEIGHTS_0", Vec4(0), [](Vec4 weights) { return weights; }),
        };
        if (primitive.indices >= 0) {
            // Floats are exact for whole numbers up to 16,777,216. That is more vertices than the
            // budget can pay for at 12 bytes a position.
            for (const float index : ReadItems<float>(primitive.indices))
                data.indices.push_back(TruncateToInt<uint32_t>(index));
        } else {
            data.indices.resize(data.positions.size());
            std::iota(data.indices.begin(), data.indices.end(), 0);
        }
        // Mirroring turned the triangles inside out, and swapping two corners turns them back: 0,
        // 1, 2 becomes 0, 2, 1.
        for (size_t i = 0; i + 2 < data.indices.size(); i += 3)
            std::swap(data.indices[i + 1], data.indices[i + 2]);
        return Mesh::Create(std::move(data));
    }

    void ReadTree(int index, std::optional<size_t> parent, int depth) {
        const gltf::Node& node = _file.nodes.at(size_t(index));
        // Taken before the node is added, so a parent always stands before its children in the
        // model.
        const size_t place = _model.nodes.size();
        // A node met twice is either in a cycle or has two parents, and `emplace` reports it.
        // Roots have depth 0, so 64 levels pass and a 65th throws, which also bounds this
        // recursion.
        Require(_places.emplace(index, place).second && depth < deepestNesting, "its nodes are no tree");

        ModelData::Node out{.name = node.name, .parent = parent, .extras = ReadExtras(node.extras)};
        // Tracks find their target by name, so a nameless node gets one from its index in the
        // file, such as "Node 7".
        if (out.name.empty()) out.name = fmt::format("Node {}", index);
        ReadPose(node, out);
        if (node.mesh >= 0) out.parts = _meshes.at(size_t(node.mesh));
        if (node.skin >= 0) out.skin = node.skin;
        _partCount += out.parts.size();
        Require(_partCount <= mostNodes, "it has too many parts");
        _model.nodes.push_back(std::move(out));
        // Children get the parent's index rather than a pointer, since `_model.nodes` may move as
        // it grows.
        for (const int child : node.children)
            ReadTree(child, place, depth + 1);
    }

    ModelData::Skin ReadSkin(const gltf::Skin& skin) {
        Require(skin.joints.size() <= Shader::maxBones, "a skin has too many bones");
        ModelData::Skin out;
        // Keeps the order of the file's joints, because a vertex names its bones by their position
        // in this list, and the poses below pair with it.
        for (const int joint : skin.joints)
            out.bones.push_back(_places.at(joint));
        // Without matrices, glTF takes the identity for each joint.
        out.inverseBindPoses = skin.inverseBindMatrices < 0 ? std::vector(out.bones.size(), Mat4(1))
                                                            : ReadItems<Mat4>(skin.inverseBindMatrices);
        Require(out.inverseBindPoses.size() == out.bones.size(), "a skin has not one pose for each bone");
        const Mat4 mirror = Compose(Vec3(0), Quat(), mirrorPoint);
        // The first mirror takes a left-handed point back to the file's space and the second
        // returns the result. A translation of (1, 0, 5) thus becomes (1, 0, -5).
        for (Mat4& pose : out.inverseBindPoses)
            pose = mirror * pose * mirror;
        return out;
    }

    void CheckJoints(const ModelData::Node& node) {
        // Joints mean nothing without a skin, so they are left unchecked then.
        if (!node.skin) return;
        const size_t boneCount = _model.skins.at(*node.skin).bones.size();
        for (const ModelData::Part& part : node.parts) {
            // Nothing is unpacked here. The charge bounds the work instead, as many nodes may
            // share one large mesh and each of them walks it again.
            Spend(part.mesh->Data().joints.size());
            // All four are checked, even those whose weight is 0. With 20 bones, 19 is the highest
            // that passes.
            for (const glm::u8vec4& joints : part.mesh->Data().joints)
                Require(std::max({joints.x, joints.y, joints.z, joints.w}) < boneCount, "a vertex has no such bone");
        }
    }

    AnimationClipPtr ReadClip(const gltf::Animation& animation) {
        auto clip = std::make_shared<AnimationClip>(AnimationClip{.name = animation.name});
        const gltf::Value& loop = Member(animation.extras, "loop");
        // Only a boolean true makes it loop; the number 1 does not.
        clip->loop = loop.IsBool() && loop.Get<bool>();
        for (const gltf::AnimationChannel& channel : animation.channels) {
            // Weights of morph targets move no node, so they have no track.
            if (channel.target_path == "weights") continue;
            clip->tracks.push_back(ReadTrack(channel, animation.samplers.at(size_t(channel.sampler))));
            // The last key exists and is the latest, since ReadItems refuses an empty accessor and
            // ReadTrack refuses times that fall.
            clip->length = std::max(clip->length, clip->tracks.back().keys.back().time);
        }
        if (const gltf::Value& events = Member(animation.extras, "events"); events.IsArray())
            for (const gltf::Value& event : events.Get<gltf::Value::Array>()) {
                const gltf::Value &time = Member(event, "time"), &name = Member(event, "name");
                Require(time.IsNumber() && name.IsString(), "an event lacks its time or its name");
                clip->events.push_back({Checked(time.GetNumberAsDouble()), name.Get<std::string>()});
            }
        return clip;
    }

    AnimationTrack ReadTrack(const gltf::AnimationChannel& channel, const gltf::AnimationSampler& sampler) {
        AnimationTrack track{.target = _model.nodes[_places.at(channel.target_node)].name};
        // Every track holds its own copy of the name, so many channels on one node with a long
        // name add up.
        Spend(track.target.size());
        // Suits translation, for which `track.channel` keeps its default. Rotation and scale
        // replace both below.
        Vec4 mirror(mirrorPoint, 1);
        if (channel.target_path == "rotation")
            std::tie(track.channel, mirror) = std::pair(Channel::Rotation, mirrorRotation);
        if (channel.target_path == "scale") std::tie(track.channel, mirror) = std::pair(Channel::Scale, Vec4(1));
        if (sampler.interpolation == "STEP") track.interpolation = Interpolation::Step;

        const std::vector<float> times = ReadItems<float>(sampler.input);
        // Translations and scales have three components, so their w stays 0; rotations fill all
        // four.
        const std::vector<Vec4> values = ReadItems<Vec4>(sampler.output);
        // This also turns away cubic splines, which store three values for each time.
        Require(values.size() == times.size(), "a track has not one value for each time");
        for (size_t i = 0; i < times.size(); ++i) {
            // The first time may not be negative, and equal times may follow each other: 0, 1, 1,
            // 2 passes, and 0, 2, 1 throws.
            Require(times[i] >= (i == 0 ? 0 : times[i - 1]), "a track runs backwards");
            track.keys.push_back({times[i], values[i] * mirror});
        }
        return track;
    }

    gltf::Model _file;
    ModelData _model;
    // This and the two lists below keep the file's order, so its indices work on them directly.
    std::vector<TexturePtr> _pictures;
    std::vector<MaterialPtr> _materials;
    std::vector<std::vector<ModelData::Part>> _meshes;
    std::map<int, size_t> _places; // of the file's nodes, among the model's
    // One allowance for the whole read; nothing is ever given back.
    size_t _budget = mostUnpackedBytes;
    size_t _partCount = 0;
};

} // namespace

ModelData ReadGltf(std::span<const uint8_t> bytes) {
    return Reader(bytes).Read();
}

} // namespace engine
