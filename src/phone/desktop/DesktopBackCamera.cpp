#include "phone/desktop/DesktopBackCamera.h"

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

class PanoramaPicture final : public CameraPicture {
public:
    explicit PanoramaPicture(engine::Vec2i size) : _size(size), _texture(PanoramaTexture()) {}

    const engine::TexturePtr& Texture() const override { return _texture; }
    engine::Vec2i Size() const override { return _size; }

    engine::Rect View() const override {
        const auto& gyroscope = Get<DesktopGyroscope>();
        const float high = DesktopBackCamera::fieldOfView / panoramaDegreesHigh;
        const float wide = high * float(panoramaSize.y) / float(panoramaSize.x) * float(_size.x) / float(_size.y);
        const float across = gyroscope.yaw / 360;
        // The lens looks down by the pitch, as far as the panorama reaches; beyond, it shows its edge.
        const float up = std::clamp(0.5f - gyroscope.pitch / panoramaDegreesHigh, high / 2, 1 - high / 2);
        return {{across - wide / 2, up - high / 2}, {across + wide / 2, up + high / 2}};
    }

    void Play() override { _playing = true; }
    void Pause() override { _playing = false; }
    void Stop() override { _playing = false; }
    bool IsPlaying() const override { return _playing; }

private:
    engine::Vec2i _size;
    engine::TexturePtr _texture;
    bool _playing = false;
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
