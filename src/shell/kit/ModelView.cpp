#include "shell/kit/ModelView.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace KorvelithGo::kit {
namespace {

constexpr float fieldOfView = 28;

/// Far below the world and apart from one another, so that no camera sees more than its own stage.
Vec3 NextStagePlace() {
    constexpr int side = 32;
    constexpr float apart = 40;
    static int count = 0;
    count = (count + 1) % (side * side);
    const int row = count / side;
    return {apart * float(count % side), -3000 - apart * float(row), 0};
}

void BuildStage(ModelStage& stage, float subjectHeight) {
    stage.image = stage.Object().Add<Image>();
    GameObject& set = stage.Object().AddChild("Set");
    set.Pose().SetLocalPosition(NextStagePlace());
    stage.container = set.AddChild("Container");
    stage.container->Pose().SetLocalEuler({0, 195, 0});
    stage.camera = set.AddChild("Camera").Add<Camera>();
    stage.camera->fieldOfView = fieldOfView;
    stage.camera->background = colors::clear;
    stage.camera->target = Texture::RenderTarget({1, 1});
    stage.camera->stage = set;
    stage.Frame(subjectHeight);
}

} // namespace

void ModelStage::Frame(float subjectHeight) {
    constexpr float headroom = 1.2f, pitch = 9;
    const float distance = headroom * subjectHeight / 2 / std::tan(glm::radians(fieldOfView / 2));
    const Quat view = FromEuler({pitch, 0, 0});
    camera->Pose().SetLocalRotation(view);
    camera->Pose().SetLocalPosition(axis::up * (0.48f * subjectHeight) - view * axis::forward * distance);
    camera->nearPlane = distance / 10;
    camera->farPlane = distance * 3;
}

void ModelStage::FrameAround(const GameObject& model, float leastHeight) {
    Bounds span;
    for (const MeshRenderer* mesh : model.FindAllInChildren<MeshRenderer>(Search::IncludeInactive))
        span.Include(mesh->WorldBounds());
    if (span.IsEmpty()) return;
    _subject = Subject{leastHeight, span.max.y - container->Pose().Position().y, span.Size().x};
    FitSubject();
}

void ModelStage::FitSubject() {
    if (!_subject) return;
    // The meshes' bounds are of their rest pose, which breathing and cheering leave a little.
    constexpr float motion = 1.1f;
    const Vec2 picture = glm::max(image->Frame().Size(), Vec2(1));
    // The picture shows a little more than the subject's height across, as it does above it.
    const float across = _subject->width * picture.y / picture.x / motion;
    Frame(std::max({_subject->leastHeight, _subject->height * motion, across}));
}

void ModelStage::OnLateFrame() {
    const Vec2i size(glm::clamp(image->Frame().Size() * Canvas::FittingScale(), Vec2(1), Vec2(4096)));
    if (size != camera->target->Size()) {
        camera->target = Texture::RenderTarget(size);
        FitSubject(); // the picture's shape is known only once it is laid out
    }
    image->SetTexture(camera->target);
    // While the view is live its stage is drawn, even under a cover: a stage drawn only once seen would have the
    // frame that uncovers it (a dialog closing, the loading screen lifting) draw the whole screen twice.
    camera->target->ExpectShown();
}

Node ModelView(float subjectHeight) {
    return Node("ModelView").With<ModelStage>([=](ModelStage& stage) { BuildStage(stage, subjectHeight); });
}

Node ModelView(Ref<GameObject>& container, float subjectHeight) {
    return ModelView(subjectHeight).Edit<ModelStage>([&container](ModelStage& stage) { container = stage.container; });
}

} // namespace KorvelithGo::kit
