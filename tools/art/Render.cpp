/*
 * Rasterises a posed model in software. Render collects the points to frame, Camera fits them into
 * the square picture, and Canvas projects each part and fills its triangles. Fill tests eight
 * samples a pixel, ColorAt shades once for them, and Store writes the covered samples, which
 * Resolve averages at the end. Opaque parts are drawn before transparent ones, because only opaque
 * samples write depth.
 */
#include "tools/art/Render.h"

#include <algorithm>
#include <bit>

namespace art {
namespace {

/// Where a pixel is sampled: no two samples share a row or a column.
constexpr int sampleCount = 8;
// Entry i of both tables makes one point. The values are the middles of eight equal strips, each
// used once in x and once in y, so a nearly upright or level edge fades in eight steps.
constexpr std::array<float, sampleCount> sampleX{0.5625f, 0.4375f, 0.8125f, 0.3125f,
                                                 0.1875f, 0.0625f, 0.6875f, 0.9375f};
constexpr std::array<float, sampleCount> sampleY{0.3125f, 0.6875f, 0.5625f, 0.1875f,
                                                 0.8125f, 0.4375f, 0.9375f, 0.0625f};
/// From the camera to the model, in lengths of the model's diagonal.
constexpr float cameraDistance = 2.2f;

/// `normal` is in the camera's space, where -z points at the viewer.
Vec3 Shade(Shader shader, Vec3 color, Vec3 normal) {
    if (shader == Shader::Unlit || shader == Shader::Additive) return color;
    const float key = glm::dot(normal, Vec3(-0.42f, 0.62f, -0.66f));
    if (shader == Shader::Lit) return color * Lerp(Vec3(0.62f, 0.65f, 0.78f), Vec3(1.06f, 1.04f, 1), key * 0.9f + 0.2f);

    const Vec3 light = Lerp(Vec3(0.76f, 0.68f, 0.79f), Vec3(1.06f, 1.04f, 1), SmoothStep(key * 0.72f + 0.36f));
    // 0 where the surface faces the viewer and 1 at the silhouette. Cubing it keeps the rim
    // narrow: at normal.z = -0.5 just 0.125 is left. The factor after it favours the upper right,
    // across from the key light at the upper left.
    const float edge = 1 - std::abs(normal.z);
    const float rim = edge * edge * edge * Clamp01(0.5f + 0.45f * normal.x + 0.35f * normal.y);
    const float sheen = SmoothStep((glm::dot(normal, Vec3(-0.3f, 0.46f, -0.835f)) - 0.9f) * 10);
    return color * light + (color * 0.5f + 0.4f) * rim * 0.75f + 0.07f * sheen;
}

class Camera {
public:
    Camera(const View& view, const std::vector<Vec3>& subject) {
        Bounds bounds, seen;
        for (const Vec3& point : subject)
            bounds.Include(point);
        const Vec3 outward = Heading(view.yaw, view.rise);
        _position = bounds.Center() + outward * glm::length(bounds.Size()) * cameraDistance;
        _toView = glm::transpose(glm::mat3_cast(LookRotation(-outward)));
        // Project runs here with a zoom of 1 and no shift, so position and rotation must be set
        // before this and the other two after. The extent measured gives both: 256 pixels at a
        // fill of 0.92 make the longer side 235.5 pixels.
        for (const Vec3& point : subject)
            seen.Include(Project(point));
        _zoom = float(view.size) * view.fill / std::max({seen.Size().x, seen.Size().y, 1e-6f});
        _shift = float(view.size) / 2 - Vec2(seen.Center()) * _zoom;
    }

    /// Pixels from the top left, and a nearness that is linear across the picture.
    Vec3 Project(Vec3 point) const {
        const Vec3 seen = _toView * (point - _position);
        // The reciprocal of depth is linear on the picture, so Fill can interpolate it with plain
        // weights. Larger is nearer, and y is negated as rows run downward.
        return {Vec2(seen.x, -seen.y) / seen.z * _zoom + _shift, 1 / seen.z};
    }

    Vec3 Turn(Vec3 normal) const { return _toView * normal; }

private:
    Vec3 _position;
    glm::mat3 _toView;
    float _zoom = 1;
    Vec2 _shift{0};
};

/// Tests each sample, but shades a triangle only once in each pixel.
class Canvas {
public:
    explicit Canvas(int size) : _size(size), _pixels(size_t(size) * size) {}

    void Draw(const Model::Part& part, const Camera& camera) {
        std::vector<Vertex> vertices = part.mesh.vertices;
        for (Vertex& vertex : vertices) {
            vertex.position = camera.Project(vertex.position);
            vertex.normal = camera.Turn(vertex.normal);
        }
        for (const Triangle& face : part.mesh.triangles)
            Fill(vertices[face[0]], vertices[face[1]], vertices[face[2]], part.material);
    }

    Picture Resolve() const {
        Picture picture(_size, _size);
        for (int i = 0; i < _size * _size; ++i) {
            glm::ivec4 sum(0);
            for (const glm::u8vec4& color : _pixels[i].colors)
                sum += color;
            if (sum.a == 0) continue;
            // Undoes the premultiplying. Four of eight samples in opaque red sum to 1020 in both
            // red and alpha: the colour is 1 and the alpha 1020 / 2040 = 0.5.
            const Vec3 color = Vec3(sum) / float(sum.a);
            picture.Set(i % _size, i / _size, {color.r, color.g, color.b, float(sum.a) / (255 * sampleCount)});
        }
        return picture;
    }

private:
    struct Pixel {
        std::array<float, sampleCount> nearness{};
        std::array<glm::u8vec4, sampleCount> colors{}; ///< premultiplied
    };

    void Fill(const Vertex& a, const Vertex& b, const Vertex& c, const Material& material) {
        const Vec3 origin = a.position, ab = b.position - origin, ac = c.position - origin;
        const float area = ab.x * ac.y - ab.y * ac.x;
        // Written with a negation so that an area that is not a number is dropped too. A negative
        // area is a back face.
        if (!(std::abs(area) > 1e-6f) || (area < 0 && !material.doubleSided)) return;
        const Vec2 towardB = Vec2(ac.y, -ac.x) / area, towardC = Vec2(-ab.y, ab.x) / area;
        // Clamped to `_size`, one past the last pixel, so a triangle wholly right of or below the
        // picture gives an empty loop.
        const glm::ivec2 first(glm::clamp(glm::min(origin, glm::min(b.position, c.position)), 0.0f, float(_size)));
        const glm::ivec2 last(glm::clamp(glm::max(origin, glm::max(b.position, c.position)), 0.0f, float(_size - 1)));

        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                Pixel& pixel = _pixels[size_t(y) * _size + x];
                std::array<float, sampleCount> u, v, nearness;
                unsigned covered = 0;
                for (int i = 0; i < sampleCount; ++i) {
                    const float dx = float(x) - origin.x + sampleX[i], dy = float(y) - origin.y + sampleY[i];
                    u[i] = dx * towardB.x + dy * towardB.y;
                    v[i] = dx * towardC.x + dy * towardC.y;
                    nearness[i] = origin.z + ab.z * u[i] + ac.z * v[i];
                }
                // The slight tolerance closes gaps that rounding could leave along shared edges.
                // Depth must be strictly nearer, so an opaque surface keeps its place against a
                // later one at equal depth.
                for (int i = 0; i < sampleCount; ++i)
                    covered |=
                        unsigned(std::min({u[i], v[i], 1 - u[i] - v[i]}) >= -1e-5f && nearness[i] > pixel.nearness[i])
                        << i;
                if (!covered) continue;
                // Shading at a covered sample keeps colour and normal within the triangle, where
                // the pixel's middle could lie outside.
                const int any = std::countr_zero(covered);
                Store(pixel, covered, nearness, ColorAt(a, b, c, u[any], v[any], material, area < 0), material);
            }
        }
    }

    static Vec4 ColorAt(const Vertex& a, const Vertex& b, const Vertex& c, float u, float v, const Material& material,
                        bool fromBehind) {
        const auto mix = [&](auto member) { return a.*member * (1 - u - v) + b.*member * u + c.*member * v; };
        Color color = mix(&Vertex::color) * material.color;
        if (const auto& texture = material.texture) {
            const Vec2 size(texture->Width(), texture->Height());
            // `fract` repeats the texture. It can round up to 1 for a tiny negative coordinate, so
            // the limit of size - 1 keeps the texel in range.
            const glm::ivec2 texel(glm::min(glm::fract(mix(&Vertex::uv)) * size, size - 1.0f));
            color = color * texture->At(texel.x, texel.y);
        }
        const Vec3 normal = Normalized(mix(&Vertex::normal)) * (fromBehind ? -1.0f : 1.0f);
        return glm::clamp(Vec4(Shade(material.shader, {color.r, color.g, color.b}, normal), color.a), 0.0f, 1.0f);
    }

    static void Store(Pixel& pixel, unsigned covered, const std::array<float, sampleCount>& nearness, Vec4 color,
                      const Material& material) {
        const bool adds = material.shader == Shader::Additive, isOpaque = !adds && !material.transparent;
        const Vec3 light = Vec3(color) * (isOpaque ? 1 : color.a);
        // Additive light takes its brightest channel as alpha, so a glow shows on a clear
        // background: (0.5, 0.2, 0) gets 0.5.
        const Vec4 source = Vec4(light, isOpaque ? 1 : adds ? std::max({light.r, light.g, light.b}) : color.a) * 255.0f;
        const glm::u8vec4 solid(source + 0.5f);
        for (int i = 0; i < sampleCount; ++i) {
            if (!(covered >> i & 1)) continue;
            // Transparent samples leave the depth alone, so transparent parts drawn later behind
            // them still blend in.
            if (isOpaque) pixel.nearness[i] = nearness[i];
            pixel.colors[i] =
                isOpaque ? solid
                         : glm::u8vec4(glm::min(source + Vec4(pixel.colors[i]) * (adds ? 1 : 1 - color.a), 255.0f));
        }
    }

    int _size;
    std::vector<Pixel> _pixels;
};

} // namespace

Picture Render(const Model& model, const View& view) {
    return Render(model, model.RestPose(), view);
}

Picture Render(const Model& model, const Pose& pose, const View& view) {
    const std::vector<Model::Part> parts = model.Posed(pose);

    std::vector<Vec3> subject;
    if (view.framed) {
        // The bits of `corner` pick min or max on each axis: 5 is binary 101, so x and z take max
        // and y takes min.
        for (int corner = 0; corner < 8; ++corner)
            subject.push_back(view.framed->min + view.framed->Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
    } else {
        for (const Model::Part& part : parts)
            for (const Vertex& vertex : part.mesh.vertices)
                subject.push_back(vertex.position);
    }

    const Camera camera(view, subject);
    Canvas canvas(view.size);
    for (const bool transparent : {false, true})
        for (const Model::Part& part : parts)
            if (part.material.transparent == transparent) canvas.Draw(part, camera);
    return canvas.Resolve();
}

} // namespace art
