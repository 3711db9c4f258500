// A window in the interface onto a small lit stage of its own, for a creature, a figure or a prize.
#pragma once

#include "engine/Forward.h"
#include "shell/kit/Node.h"

namespace KorvelithGo::kit {

class ModelStage final : public Component {
public:
    /// Aims the camera so that something this tall, standing on the stage, nearly fills the picture.
    void Frame(float subjectHeight);
    /// Frames what the model's meshes span, as tall as they stand or as wide from the front, and never less than
    /// `leastHeight`.
    void FrameAround(const GameObject& model, float leastHeight);

    /// Put the model under this. It is turned to face the viewer, and may be moved and scaled freely.
    Ref<GameObject> container;
    Ref<Camera> camera;
    Ref<Image> image;

    void OnLateFrame() override;

private:
    struct Subject {
        float leastHeight, height, width;
    };
    void FitSubject();

    std::optional<Subject> _subject;
};

/// Take its ModelStage, or its container with `container`.
Node ModelView(float subjectHeight = 1.4f);
Node ModelView(Ref<GameObject>& container, float subjectHeight = 1.4f);

} // namespace KorvelithGo::kit
