#include "phone/desktop/DesktopBackCamera.h"

#include "engine/core/Jobs.h"
#include "engine/storage/Settings.h"
#include "phone/desktop/DesktopGyroscope.h"
#include "phone/desktop/DesktopSheets.h"

#include <thread>

namespace phone {
namespace {

/// The answer lasts, as a phone's permission does.
constexpr std::string_view permissionKey = "SimulatedCameraPermission";

/// 360 degrees across; its height then spans 135 degrees.
constexpr engine::Vec2i panoramaSize{4096, 1536};
constexpr float panoramaDegreesHigh = 360.f * float(panoramaSize.y) / float(panoramaSize.x);

/// One texture for the process: drawing it takes a moment.
engine::TexturePtr PanoramaTexture() {
    static std::weak_ptr<engine::Texture> kept;
    if (engine::TexturePtr texture = kept.lock()) return texture;
    engine::TexturePtr texture = engine::Texture::FromPicture(DrawPanorama(panoramaSize), "camera panorama");
    texture->SetWrap(engine::Texture::Wrap::Repeat);
    kept = texture;
    return texture;
}

/// The panorama texture is coarser than the screen: wherever the lens rests, the part it sees is drawn again, at the
/// screen's detail, and shown once it is ready, as a camera settles its focus. A still picture that is shown larger
/// is drawn with detail to spare, since it is magnified further meanwhile.
constexpr float liveDetail = 1, stillDetail = 1.6f;
/// What is drawn reaches this much beyond what is shown: a little turn of the phone, or a magnification that shrinks
/// a little, still finds it all.
constexpr float liveReach = 1.25f, stillReach = 1.05f;
/// Texels for each pixel of the screen below which a part is drawn again.
constexpr float enoughDetail = 0.9f;
/// Frames that the lens must rest before its part is drawn.
constexpr int restingFrames = 3;
/// Pixels along the longer side of a part drawn again, which every graphics device we run on holds in a texture.
constexpr int largestSide = 4096;

class PanoramaPicture final : public CameraPicture, public engine::Tracked {
public:
    explicit PanoramaPicture(engine::Vec2i size) : _size(size), _texture(PanoramaTexture()) {}

    const engine::TexturePtr& Texture() const override { return IsSharp() ? _sharp->texture : _texture; }
    engine::Vec2i Size() const override { return _size; }

    engine::Rect View() const override {
        const engine::Rect field = Field();
        if (!IsSharp()) return field;
        const engine::Vec2 scale = engine::Vec2(1) / _sharp->part.Size();
        return {(field.min - _sharp->part.min) * scale, (field.max - _sharp->part.min) * scale};
    }

    void ShowMagnified(float times) override {
        _times = std::max(times, 1.f);
        const engine::Rect field = Field();
        _resting = field == _lastField ? _resting + 1 : 0;
        _lastField = field;
        if (_drawing || Detail() >= enoughDetail || (_playing && _resting < restingFrames)) return;
        const float reach = _playing ? liveReach : stillReach;
        const engine::Vec2i pixels = PixelsFor(reach, _playing ? liveDetail : stillDetail);
        // On a screen so large that the texture can hold no more, the picture is drawn again only where that helps.
        if (float(pixels.y) / (reach * float(_size.y)) > Detail() * 1.2f) DrawSharp(reach, pixels);
    }

    void Play() override { _playing = true; }
    void Pause() override {
        if (_playing) _frozen = Field();
        _playing = false;
    }
    void Stop() override { Pause(); }
    bool IsPlaying() const override { return _playing; }

private:
    /// A part of the panorama drawn at a detail of its own.
    struct Detailed {
        engine::TexturePtr texture;
        engine::Rect part; // in the panorama's texture coordinates
    };

    /// What the lens sees: where it looks now, or where it looked when the picture was paused.
    engine::Rect Field() const {
        if (!_playing && _frozen) return *_frozen;
        const auto& gyroscope = Get<DesktopGyroscope>();
        const float high = DesktopBackCamera::fieldOfView / panoramaDegreesHigh;
        const float wide = high * float(panoramaSize.y) / float(panoramaSize.x) * float(_size.x) / float(_size.y);
        const float across = gyroscope.yaw / 360;
        // The lens looks down by the pitch, as far as the panorama reaches; beyond, it shows its edge.
        const float up = std::clamp(0.5f - gyroscope.pitch / panoramaDegreesHigh, high / 2, 1 - high / 2);
        return {{across - wide / 2, up - high / 2}, {across + wide / 2, up + high / 2}};
    }

    /// The part of the field that the screen shows, at the middle of a field shown larger.
    engine::Rect Shown() const {
        const engine::Rect field = Field();
        const engine::Vec2 half = field.Size() / (2 * _times);
        return {field.Center() - half, field.Center() + half};
    }

    /// Whether the part drawn sharp holds all that is shown.
    bool IsSharp() const {
        if (!_sharp) return false;
        const engine::Rect shown = Shown(), part = _sharp->part.Grown(1e-6f);
        return glm::all(glm::greaterThanEqual(shown.min, part.min)) &&
               glm::all(glm::lessThanEqual(shown.max, part.max));
    }

    /// Texels of the texture shown for each pixel of the screen.
    float Detail() const {
        const engine::Vec2i texels = Texture()->Size();
        const float height = IsSharp() ? _sharp->part.Height() : 1;
        return float(texels.y) / height * Shown().Height() / float(_size.y);
    }

    /// The size of a part drawn `reach` times as large as what is shown, with `detail` texels for each pixel of the
    /// screen, as far as a texture may be large.
    engine::Vec2i PixelsFor(float reach, float detail) const {
        const engine::Vec2 wanted = engine::Vec2(_size) * (reach * detail);
        const float fits = std::min(1.f, float(largestSide) / std::max(wanted.x, wanted.y));
        return glm::max(engine::Vec2i(wanted * fits), engine::Vec2i(1));
    }

    /// Off the main thread, since it takes a moment; until it comes the picture shows what it had.
    void DrawSharp(float reach, engine::Vec2i pixels) {
        const engine::Rect shown = Shown();
        const engine::Vec2 half = shown.Size() * (reach / 2);
        const engine::Rect part{shown.Center() - half, shown.Center() + half};
        _drawing = true;
        engine::Jobs::Run([pixels, part] {
            return DrawPanorama(pixels, part);
        }).Then(engine::Bind(this, [this, part](const engine::Picture& picture) {
            _drawing = false;
            if (!picture.IsEmpty()) _sharp = Detailed{engine::Texture::FromPicture(picture, "camera detail"), part};
        }));
    }

    engine::Vec2i _size;
    engine::TexturePtr _texture;
    bool _playing = false;
    std::optional<engine::Rect> _frozen; // the lens's field when it was paused
    std::optional<Detailed> _sharp;
    bool _drawing = false;
    float _times = 1;
    engine::Rect _lastField;
    int _resting = 0; // frames for which the field has not moved
};

} // namespace

std::optional<bool> DesktopBackCamera::Stored() const {
    if (!engine::Settings::HasKey(permissionKey)) return std::nullopt;
    return engine::Settings::GetInt(permissionKey, 0) == 1;
}

void DesktopBackCamera::ForgetPermission() {
    permission.reset();
    engine::Settings::DeleteKey(permissionKey);
}

bool DesktopBackCamera::HasCameraPermission(std::function<void(bool granted)> onAnswer) {
    ++asked;
    if (!permission) permission = Stored();
    if (permission == true) return true;
    if (permission == false) {
        // Refused for good: a phone answers at once, and asks nothing.
        std::thread([&] { onAnswer(false); }).join();
        return false;
    }
    _waiting.push_back(std::move(onAnswer));
    if (_waiting.size() > 1) return false;
    Get<DesktopSheets>().Present({
        .title = "phone.camera.title",
        .text = "phone.camera.text",
        .choices = {"phone.camera.allowed", "phone.camera.refused"},
        .onAnswer =
            [camera = engine::Ref<DesktopBackCamera>(this)](size_t choice) {
                if (!camera) return;
                camera->Answer(choice == 0);
            },
    });
    return false;
}

void DesktopBackCamera::Answer(bool granted) {
    permission = granted;
    engine::Settings::SetInt(permissionKey, granted ? 1 : 0);
    // From a thread of the system's own, as a real phone's answer comes. It is waited for, so that a run stays the
    // same run.
    for (const auto& answer : std::exchange(_waiting, {}))
        std::thread([&] { answer(granted); }).join();
}

std::shared_ptr<CameraPicture> DesktopBackCamera::Open(engine::Vec2i size) {
    if (!permission) permission = Stored();
    if (!present || permission != true || size.x <= 0 || size.y <= 0) return nullptr;
    auto picture = std::make_shared<PanoramaPicture>(size);
    std::erase_if(_opened, [](const std::weak_ptr<CameraPicture>& opened) { return opened.expired(); });
    _opened.push_back(picture);
    return picture;
}

bool DesktopBackCamera::IsFilming() const {
    return std::ranges::any_of(_opened, [](const std::weak_ptr<CameraPicture>& opened) {
        const auto picture = opened.lock();
        return picture && picture->IsPlaying();
    });
}

} // namespace phone
