/*
 * Turns a Model into the bytes of a binary glTF file and back. The writer does its work while it
 * is constructed: the skin first, then the nodes with their meshes and materials, then the clips,
 * with the bulk data going into one shared buffer. Node indices are the same in model and file, so
 * joints, parents and animation targets need no translation. The reader rebuilds nodes, parents
 * and clips and undoes the same mirroring in z. Shader names, loop flags, events and a node's own
 * values travel as glTF extras.
 */
#include "tools/art/Gltf.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

namespace gltf = tinygltf;

// Indexed by the number of a Shader when writing and searched by name when reading, so the order
// has to follow that enum. The same holds for propertyNames and Clip::Property.
constexpr std::array<std::string_view, 4> shaderNames{"Lit", "Matcap", "Unlit", "Additive"};
constexpr std::array<std::string_view, 3> propertyNames{"translation", "rotation", "scale"};
constexpr int floats = TINYGLTF_COMPONENT_TYPE_FLOAT, bytes = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;

// Each Mirror is its own inverse.
Vec3 Mirror(Vec3 point) {
    return point * Vec3(1, 1, -1);
}

// Scale is the same on both sides of the mirror. A rotation keeps z and w and negates x and y: a
// quarter turn about y, (0, 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71), while a turn about z
// stays as it is.
Vec4 Mirror(Vec4 value, Clip::Property property) {
    if (property == Clip::Property::Scale) return value;
    return value * (property == Clip::Property::Position ? Vec4(1, 1, -1, 1) : Vec4(-1, -1, 1, 1));
}

// Gives the size of the list when the name is absent; MaterialIndex tells a new material by that.
template <class Names>
int IndexOf(const Names& names, const typename Names::value_type& name) {
    return int(std::ranges::find(names, name) - names.begin());
}

template <class Item>
int Append(std::vector<Item>& list, Item item) {
    list.push_back(std::move(item));
    return int(list.size()) - 1;
}

template <class Source, class Convert>
auto Gather(const std::vector<Source>& sources, Convert convert) {
    std::vector<std::decay_t<std::invoke_result_t<Convert, const Source&>>> result;
    for (const Source& source : sources)
        result.push_back(std::invoke(convert, source));
    return result;
}

/// Without the long tail that a float grows as a double.
gltf::Value ToValue(float number) {
    // 0.1f is about 0.1000000015 as a double; times 1e5 and rounded it is 10000, which divides
    // back to 0.1. Anything smaller than 0.000005 becomes 0.
    return gltf::Value(std::round(double(number) * 1e5) / 1e5);
}

gltf::Value ToValue(const std::string& text) {
    return gltf::Value(text);
}

gltf::Value ToValue(const std::vector<float>& numbers) {
    return gltf::Value(Gather(numbers, [](float number) { return ToValue(number); }));
}

class Writer {
public:
    // AddSkin has to come before the nodes, because Joints() looks bones up in the finished
    // _joints.
    explicit Writer(const Model& model) : _model(model) {
        _file.asset.version = "2.0";
        _file.asset.generator = "KorvelithGo art";
        _file.buffers.emplace_back();
        _file.scenes.emplace_back().nodes = {Model::root};
        _file.defaultScene = 0;
        AddSkin();
        for (const Model::Node& node : model.nodes)
            AddNode(node);
        for (const Clip& clip : model.clips)
            AddClip(clip);
        // glTF forbids a buffer of no bytes, and a model of bare nodes leaves it empty.
        if (_file.buffers[0].data.empty()) _file.buffers.clear();
    }

    std::string Bytes() {
        std::ostringstream stream;
        gltf::TinyGLTF library;
        library.SetImageWriter(nullptr, nullptr);
        if (!library.WriteGltfSceneToStream(&_file, stream, false, true)) throw std::runtime_error("cannot write glTF");
        return std::move(stream).str();
    }

private:
    int AddView(const void* start, size_t size) {
        auto& data = _file.buffers[0].data;
        gltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = size;
        // Rounded up to a multiple of 4, so that the next view starts aligned for floats: 6 bytes
        // of indices take up 8. byteLength stays 6, and the reader counts items by it.
        data.resize(data.size() + (size + 3) / 4 * 4);
        std::memcpy(data.data() + view.byteOffset, start, size);
        return Append(_file.bufferViews, std::move(view));
    }

    // The items are copied as they lie in memory, without a stride, so Item must be packed and
    // match both types: a Vec3 for three floats, a glm::u8vec4 for four bytes.
    template <class Item>
    int AddAccessor(const std::vector<Item>& items, int type, int componentType = floats) {
        gltf::Accessor accessor;
        accessor.bufferView = AddView(items.data(), items.size() * sizeof(Item));
        accessor.count = items.size();
        accessor.type = type;
        accessor.componentType = componentType;
        return Append(_file.accessors, std::move(accessor));
    }

    // Collects the bones that carry weight in skinned nodes, without repeats and in ascending
    // order. JOINTS_0 stores places in this list, not node indices: with joints 3, 5 and 9, bone 5
    // is written as 1.
    void AddSkin() {
        for (const Model::Node& node : _model.nodes)
            for (const Model::Part& part : node.parts)
                for (const Vertex& vertex : part.mesh.vertices)
                    for (int i = 0; i < 4 && node.skinned; ++i)
                        if (vertex.binding.weights[i] > 0 && std::ranges::count(_joints, vertex.binding.bones[i]) == 0)
                            _joints.push_back(vertex.binding.bones[i]);
        if (_joints.empty()) return;
        if (_joints.size() > Model::maxBones)
            throw std::length_error(fmt::format("a skin of {} bones", _joints.size()));
        std::ranges::sort(_joints);

        const std::vector<Mat4> rest = _model.Matrices(_model.RestPose());
        const Mat4 mirror = Compose(Vec3(0), Quat(), {1, 1, -1});
        gltf::Skin& skin = _file.skins.emplace_back();
        skin.joints = _joints;
        // A rest matrix in the file is mirror * rest * mirror. As mirror is its own inverse,
        // inverting that gives mirror * inverse(rest) * mirror. The order must be that of
        // skin.joints, since glTF pairs the two by place.
        skin.inverseBindMatrices =
            AddAccessor(Gather(_joints, [&](int joint) { return mirror * glm::inverse(rest.at(joint)) * mirror; }),
                        TINYGLTF_TYPE_MAT4);
    }

    // A parent has to stand before its children in the model: its file node is looked up here, and
    // at() throws if it is not there yet. Going in model order also keeps the index equal to the
    // node's place in the model, on which joints and clip targets rely.
    void AddNode(const Model::Node& node) {
        gltf::Node out;
        out.name = node.name;
        const auto& [position, turn, scale] = node.rest;
        // Defaults are left out, as glTF reads a missing value as no move, no turn or a scale of
        // 1. The signs are those of Mirror.
        if (position != Vec3(0)) out.translation = {position.x, position.y, -position.z};
        if (turn != Quat()) out.rotation = {-turn.x, -turn.y, turn.z, turn.w};
        if (scale != Vec3(1)) out.scale = {scale.x, scale.y, scale.z};

        gltf::Value::Object extras;
        for (const auto& [key, value] : node.extras)
            extras[key] = std::visit([](const auto& held) { return ToValue(held); }, value);
        if (!extras.empty()) out.extras = gltf::Value(std::move(extras));

        if (!node.parts.empty()) {
            gltf::Mesh mesh;
            mesh.name = node.name;
            for (const Model::Part& part : node.parts)
                mesh.primitives.push_back(MakePrimitive(part, node.skinned));
            out.mesh = Append(_file.meshes, std::move(mesh));
            if (node.skinned) out.skin = 0;
        }
        const int index = Append(_file.nodes, std::move(out));
        if (node.parent >= 0) _file.nodes.at(node.parent).children.push_back(index);
    }

    gltf::Primitive MakePrimitive(const Model::Part& part, bool skinned) {
        const std::vector<Vertex>& vertices = part.mesh.vertices;
        // Indices are written as 16 bits, and glTF keeps 65535 out of use as an index. The largest
        // mesh let through has 65534 vertices, so its last index is 65533.
        if (vertices.size() >= 0xFFFF) throw std::length_error(fmt::format("a mesh of {} vertices", vertices.size()));
        if (!std::ranges::all_of(vertices, engine::IsFinite, &Vertex::position))
            throw std::invalid_argument("a vertex is not finite");

        gltf::Primitive out;
        out.mode = TINYGLTF_MODE_TRIANGLES;
        out.material = MaterialIndex(part.material);
        // The returned reference points into _file.accessors and may dangle once another accessor
        // is added, so the caller has to finish with it first.
        const auto add = [&](const char* name, int type, int componentType, auto convert) -> gltf::Accessor& {
            return _file.accessors[out.attributes[name] = AddAccessor(Gather(vertices, convert), type, componentType)];
        };

        auto& positions =
            add("POSITION", TINYGLTF_TYPE_VEC3, floats, [](const Vertex& v) { return Mirror(v.position); });
        // glTF demands bounds for positions. Negating z swaps its ends: a mesh from z = 1 to z = 3
        // lies between -3 and -1 in the file.
        const auto [min, max] = part.mesh.Extent();
        positions.minValues = {min.x, min.y, -max.z};
        positions.maxValues = {max.x, max.y, -min.z};
        add("NORMAL", TINYGLTF_TYPE_VEC3, floats, [](const Vertex& v) { return Mirror(v.normal); });
        add("COLOR_0", TINYGLTF_TYPE_VEC4, bytes, [](const Vertex& v) {
            return glm::u8vec4(ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a));
        }).normalized = true;
        if (part.material.texture) add("TEXCOORD_0", TINYGLTF_TYPE_VEC2, floats, &Vertex::uv);
        if (skinned) {
            add("JOINTS_0", TINYGLTF_TYPE_VEC4, bytes, [&](const Vertex& v) { return Joints(v.binding); });
            add("WEIGHTS_0", TINYGLTF_TYPE_VEC4, floats, [](const Vertex& v) { return v.binding.weights; });
        }

        std::vector<uint16_t> indices;
        for (const Triangle& face : part.mesh.triangles)
            indices.insert(indices.end(), {uint16_t(face[0]), uint16_t(face[2]), uint16_t(face[1])});
        out.indices = AddAccessor(indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        return out;
    }

    // Uses the same test as AddSkin, a weight above 0, so that a bone looked up here is in
    // _joints. Slots without weight stay 0.
    glm::u8vec4 Joints(const Binding& binding) const {
        glm::u8vec4 joints(0);
        for (int i = 0; i < 4; ++i)
            if (binding.weights[i] > 0) joints[i] = uint8_t(IndexOf(_joints, binding.bones[i]));
        return joints;
    }

    // Equal materials share one entry. _materials and _file.materials grow together, so a place in
    // one is the index in the other.
    int MaterialIndex(const Material& material) {
        if (const int known = IndexOf(_materials, material); known < int(_materials.size())) return known;
        _materials.push_back(material);
        gltf::Material out;
        out.name = material.name;
        // glTF has no additive blending, so it is stored as BLEND, and the shader name in the
        // extras keeps the difference.
        out.alphaMode = material.transparent || material.shader == Shader::Additive ? "BLEND" : "OPAQUE";
        out.doubleSided = material.doubleSided;
        out.extras =
            gltf::Value(gltf::Value::Object{{"shader", ToValue(std::string(shaderNames[int(material.shader)]))}});
        auto& surface = out.pbrMetallicRoughness;
        surface.baseColorFactor = {material.color.r, material.color.g, material.color.b, material.color.a};
        surface.metallicFactor = 0;
        if (material.texture) surface.baseColorTexture.index = AddTexture(*material.texture);
        return Append(_file.materials, std::move(out));
    }

    // Returns the index of the texture, not of the image: the texture points to the image, and the
    // image to a view of PNG bytes.
    int AddTexture(const Picture& picture) {
        const std::string png = picture.ToPng();
        gltf::Image image;
        image.mimeType = "image/png";
        image.bufferView = AddView(png.data(), png.size());
        gltf::Texture texture;
        texture.source = Append(_file.images, std::move(image));
        return Append(_file.textures, std::move(texture));
    }

    void AddClip(const Clip& clip) {
        gltf::Animation out;
        out.name = clip.name;
        gltf::Value::Object extras{{"loop", gltf::Value(clip.loops)}};
        if (!clip.events.empty())
            extras["events"] = gltf::Value(Gather(clip.events, [](const Clip::Event& event) {
                return gltf::Value(gltf::Value::Object{{"time", ToValue(event.time)}, {"name", ToValue(event.name)}});
            }));
        out.extras = gltf::Value(std::move(extras));

        for (const Clip::Track& track : clip.tracks) {
            gltf::AnimationSampler sampler;
            sampler.input = AddAccessor(track.times, TINYGLTF_TYPE_SCALAR);
            // The bounds must be set before the values are added, while back() is still the
            // accessor of the times. Keys run in ascending order, so the first and last are the
            // bounds glTF requires here; a track needs at least one key.
            _file.accessors.back().minValues = {track.times.front()};
            _file.accessors.back().maxValues = {track.times.back()};
            const auto values = Gather(track.values, [&](Vec4 value) { return Mirror(value, track.property); });
            sampler.output = track.property == Clip::Property::Rotation
                                 ? AddAccessor(values, TINYGLTF_TYPE_VEC4)
                                 : AddAccessor(std::vector<Vec3>(values.begin(), values.end()), TINYGLTF_TYPE_VEC3);
            gltf::AnimationChannel& channel = out.channels.emplace_back();
            // No interpolation is set, so glTF's default applies, which is linear between keys, as
            // in PoseAt.
            channel.sampler = Append(out.samplers, std::move(sampler));
            channel.target_node = track.node;
            channel.target_path = propertyNames[int(track.property)];
        }
        _file.animations.push_back(std::move(out));
    }

    const Model& _model;
    gltf::Model _file;
    std::vector<int> _joints;
    std::vector<Material> _materials;
};

class Reader {
public:
    explicit Reader(std::string_view glb) {
        gltf::TinyGLTF library;
        std::string error, warning;
        if (!library.LoadBinaryFromMemory(&_file, &error, &warning, reinterpret_cast<const unsigned char*>(glb.data()),
                                          unsigned(glb.size())))
            throw std::runtime_error(error);
    }

    // glTF lists children where Model stores parents, so the parents are filled in once the nodes
    // exist.
    Model Read() const {
        Model model;
        model.nodes = Gather(_file.nodes, [&](const gltf::Node& node) { return ReadNode(node); });
        for (size_t i = 0; i < _file.nodes.size(); ++i)
            for (const int child : _file.nodes[i].children)
                model.nodes.at(child).parent = int(i);
        model.clips = Gather(_file.animations, [&](const gltf::Animation& clip) { return ReadClip(clip); });
        return model;
    }

private:
    // Copies the items out, so their alignment in the buffer does not matter. The count comes from
    // byteLength, which leaves out the padding.
    template <class Item>
    std::vector<Item> View(int index) const {
        const gltf::BufferView& view = _file.bufferViews.at(index);
        std::vector<Item> items(view.byteLength / sizeof(Item));
        std::memcpy(items.data(), _file.buffers.at(0).data.data() + view.byteOffset, items.size() * sizeof(Item));
        return items;
    }

    // Takes the whole view behind the accessor, which fits AddAccessor, as that makes a new view
    // for each accessor. The stored type is not looked at, so Item must be what was written.
    template <class Item>
    std::vector<Item> Items(int accessor) const {
        return View<Item>(_file.accessors.at(accessor).bufferView);
    }

    static float Number(const gltf::Value& value) { return float(value.GetNumberAsDouble()); }

    Model::Node ReadNode(const gltf::Node& node) const {
        Model::Node out{.name = node.name, .skinned = node.skin >= 0};
        if (const auto& p = node.translation; !p.empty()) out.rest.position = Vec3(p[0], p[1], -p[2]);
        if (const auto& r = node.rotation; !r.empty()) out.rest.rotation = glm::dquat(r[3], -r[0], -r[1], r[2]);
        if (const auto& s = node.scale; !s.empty()) out.rest.scale = Vec3(s[0], s[1], s[2]);
        for (const std::string& key : node.extras.Keys()) {
            const gltf::Value& value = node.extras.Get(key);
            if (value.IsString())
                out.extras[key] = value.Get<std::string>();
            else if (value.IsArray())
                out.extras[key] = Gather(value.Get<gltf::Value::Array>(), Number);
            else
                out.extras[key] = Number(value);
        }
        if (node.mesh >= 0)
            for (const gltf::Primitive& primitive : _file.meshes.at(node.mesh).primitives)
                out.parts.push_back({ReadMesh(primitive), ReadMaterial(_file.materials.at(primitive.material))});
        return out;
    }

    // The vertices are sized from POSITION first, as attributes are then stored by place. The
    // unnamed Item argument just tells the lambda which type to read. An absent attribute leaves
    // the defaults of Vertex.
    Mesh ReadMesh(const gltf::Primitive& primitive) const {
        Mesh mesh;
        mesh.vertices.resize(_file.accessors.at(primitive.attributes.at("POSITION")).count);
        const auto read = [&]<class Item>(const char* name, Item, auto store) {
            if (!primitive.attributes.contains(name)) return;
            const std::vector<Item> items = Items<Item>(primitive.attributes.at(name));
            for (size_t i = 0; i < items.size(); ++i)
                store(mesh.vertices.at(i), items[i]);
        };
        read("POSITION", Vec3(), [](Vertex& v, Vec3 position) { v.position = Mirror(position); });
        read("NORMAL", Vec3(), [](Vertex& v, Vec3 normal) { v.normal = Mirror(normal); });
        read("COLOR_0", glm::u8vec4(), [](Vertex& v, Vec4 c) { v.color = Color{c.r, c.g, c.b, c.a} * (1 / 255.0f); });
        read("TEXCOORD_0", Vec2(), [](Vertex& v, Vec2 uv) { v.uv = uv; });
        read("WEIGHTS_0", Vec4(), [](Vertex& v, Vec4 weights) { v.binding.weights = weights; });
        read("JOINTS_0", glm::u8vec4(), [&](Vertex& v, glm::u8vec4 joints) {
            // Turns places in the skin back into node indices. A slot without weight was written
            // as 0 and comes back as the first joint, which has no effect at a weight of 0.
            for (int i = 0; i < 4; ++i)
                v.binding.bones[i] = _file.skins.at(0).joints.at(joints[i]);
        });
        // Three indices are read at once as one face; swapping the last two undoes the writer's
        // swap.
        for (const glm::u16vec3& face : Items<glm::u16vec3>(primitive.indices))
            mesh.triangles.push_back({face.x, face.z, face.y});
        return mesh;
    }

    Material ReadMaterial(const gltf::Material& material) const {
        const auto& surface = material.pbrMetallicRoughness;
        const auto color = Gather(surface.baseColorFactor, [](double channel) { return float(channel); });
        // The shader comes from the extras, since BLEND stands for both transparent and additive
        // materials. An additive one is therefore read as transparent too.
        Material out{material.name, Shader(IndexOf(shaderNames, material.extras.Get("shader").Get<std::string>())),
                     Color{color[0], color[1], color[2], color[3]}, material.alphaMode == "BLEND",
                     material.doubleSided};
        if (const int texture = surface.baseColorTexture.index; texture >= 0) {
            const auto png = View<char>(_file.images.at(_file.textures.at(texture).source).bufferView);
            out.texture = std::make_shared<Picture>(Picture::FromPng({png.data(), png.size()}));
        }
        return out;
    }

    // The length is not stored: seconds starts at 0 and grows to the latest last key. Tracks
    // ending at 1 and 1.5 give 1.5.
    Clip ReadClip(const gltf::Animation& animation) const {
        Clip clip{animation.name, 0, animation.extras.Get("loop").Get<bool>()};
        if (animation.extras.Has("events"))
            for (const gltf::Value& event : animation.extras.Get("events").Get<gltf::Value::Array>())
                clip.events.push_back({Number(event.Get("time")), event.Get("name").Get<std::string>()});
        for (const gltf::AnimationChannel& channel : animation.channels) {
            const gltf::AnimationSampler& sampler = animation.samplers.at(channel.sampler);
            const auto property = Clip::Property(IndexOf(propertyNames, channel.target_path));
            const auto values = property == Clip::Property::Rotation
                                    ? Items<Vec4>(sampler.output)
                                    : Gather(Items<Vec3>(sampler.output), [](Vec3 value) { return Vec4(value, 0); });
            clip.tracks.push_back({channel.target_node, property, Items<float>(sampler.input),
                                   Gather(values, [&](Vec4 value) { return Mirror(value, property); })});
            clip.seconds = std::max(clip.seconds, clip.tracks.back().times.back());
        }
        return clip;
    }

    gltf::Model _file;
};

} // namespace

std::string ToGlb(const Model& model) {
    return Writer(model).Bytes();
}

Model FromGlb(std::string_view glb) {
    return Reader(glb).Read();
}

} // namespace art
