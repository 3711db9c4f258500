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

/// A still drawn at the screen's size times this holds enough detail while it is magnified up to this much more than
/// it was drawn for.
constexpr float stillDetail = 1.6f;
/// A still covers a little more than what is shown, so that it still fills the screen as the magnification shrinks.
constexpr float stillMargin = 0.95f;

class PanoramaPicture final : public CameraPicture, public engine::Tracked {
public:
    explicit PanoramaPicture(engine::Vec2i size) : _size(size), _texture(PanoramaTexture()) {}

    const engine::TexturePtr& Texture() const override { return _still ? _still->texture : _texture; }
    engine::Vec2i Size() const override { return _size; }

    engine::Rect View() const override {
        if (_still) return _still->view;
        return _frozen ? *_frozen : LiveView();
    }

    /// A paused picture is still, so what it shows can be drawn again at the detail it is shown with.
    void ShowMagnified(float times) override {
        if (!_frozen || !(times >= 1)) return;
        if (_still && times < _still->reach) _still.reset();
        if (_drawing || Detail() / times >= 1) return;
        DrawStill(std::max(1.f, times * stillMargin));
    }

    void Play() override {
        _playing = true;
        _frozen.reset();
        _still.reset();
        ++_stills;
        _drawing = false;
    }
    void Pause() override {
        if (_playing) _frozen = LiveView();
        _playing = false;
    }
    void Stop() override { Pause(); }
    bool IsPlaying() const override { return _playing; }

private:
    /// The lens's part of the whole picture, drawn at the middle of the screen for magnifications from `reach` on.
    struct Still {
        engine::TexturePtr texture;
        engine::Rect view; // the lens's field, in the still's texture coordinates
        float reach;
        float detail; // texels across the lens's height, for each pixel of the screen's height
    };

    engine::Rect LiveView() const {
        const auto& gyroscope = Get<DesktopGyroscope>();
        const float high = DesktopBackCamera::fieldOfView / panoramaDegreesHigh;
        const float wide = high * float(panoramaSize.y) / float(panoramaSize.x) * float(_size.x) / float(_size.y);
        const float across = gyroscope.yaw / 360;
        // The lens looks down by the pitch, as far as the panorama reaches; beyond, it shows its edge.
        const float up = std::clamp(0.5f - gyroscope.pitch / panoramaDegreesHigh, high / 2, 1 - high / 2);
        return {{across - wide / 2, up - high / 2}, {across + wide / 2, up + high / 2}};
    }

    float Detail() const {
        if (_still) return _still->detail;
        return _frozen->Height() * float(panoramaSize.y) / float(_size.y);
    }

    /// Off the main thread, since it takes a moment; until it comes the picture shows what it had.
    void DrawStill(float reach) {
        const engine::Rect field = *_frozen;
        const engine::Vec2 half = field.Size() / (2 * reach);
        const engine::Rect part{field.Center() - half, field.Center() + half};
        const engine::Vec2i pixels(engine::Vec2(_size) * stillDetail);
        _drawing = true;
        engine::Jobs::Run([pixels, part] { return DrawPanorama(pixels, part); })
            .Then(engine::Bind(this, [this, stills = _stills, field, part, reach](const engine::Picture& picture) {
                if (stills != _stills) return;
                _drawing = false;
                if (picture.IsEmpty()) return;
                const engine::Vec2 scale = engine::Vec2(1) / part.Size();
                _still = Still{
                    .texture = engine::Texture::FromPicture(picture, "camera still"),
                    .view = {(field.min - part.min) * scale, (field.max - part.min) * scale},
                    .reach = reach,
                    .detail = stillDetail * reach,
                };
            }));
    }

    engine::Vec2i _size;
    engine::TexturePtr _texture;
    bool _playing = false;
    std::optional<engine::Rect> _frozen; // the lens's field when it was paused
    std::optional<Still> _still;
    bool _drawing = false;
    int _stills = 0; // a still drawn for an earlier pause is not wanted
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
        .title = "Camera",
        .text = "Allow KorvelithGo to take pictures and record video? It shows the creatures in the room around you.",
        .choices = {"While using the app", "Don't allow"},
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
