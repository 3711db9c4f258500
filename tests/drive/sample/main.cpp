// The driver with a small scene in place of the game, which does wrong whatever its buttons are named after.
#include "engine/core/Logger.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingGrid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "state/LocalizationManager.h"
#include "tools/drive/core/CommandTable.h"
#include "tools/drive/core/Driver.h"
#include "tools/drive/core/Session.h"
#include "tools/drive/core/Sight.h"

#include <fmt/format.h>

namespace {

using namespace engine;

// Takes a center while Pin is given the lower left corner, so half the size comes off: a button of
// {320, 100} centered at {180, 1700} is pinned at {20, 1650}. Coordinates count from the parent's
// own corner, not from the screen's.
GameObject& Place(GameObject& parent, std::string name, Vec2 center, Vec2 size) {
    GameObject& object = parent.AddChild(std::move(name));
    RectTransform& frame = RectTransform::Of(object);
    frame.Pin(anchor::bottomLeft, center - size / 2.f);
    frame.SetSize(size);
    return object;
}

Text& Label(GameObject& parent, std::string text) {
    GameObject& object = parent.AddChild("Label");
    RectTransform::Of(object);
    auto& label = object.Add<Text>();
    label.SetText(std::move(text));
    return label;
}

// Makes the box a ray target, which the plain boxes of AddWorld and AddDialog don't ask for.
// Returns the object it was given, so that calls can be nested around Place.
GameObject& Paint(GameObject& object, Color color) {
    auto& box = object.Add<Box>();
    box.SetColor(color);
    box.rayTarget = true;
    return object;
}

// The label is the name with "!" added, so the text on a button never equals the name of its
// object. Callers pass nullptr where a tap has nothing to do.
Button& AddButton(GameObject& parent, const std::string& name, Vec2 center, Action onClick) {
    GameObject& object = Paint(Place(parent, name, center, {320, 100}), Color::Hex(0x3366AA));
    Label(object, name + "!");
    auto& button = object.Add<Button>();
    button.onClick.AddListener(std::move(onClick));
    return button;
}

class Sample final : public Component {
public:
    void OnCreate() override {
        // Has to come first: Say writes through _status, which is unset until this line.
        _status = Label(Place(Object(), "Status", {540, 1850}, {1000, 100}), "");
        Say(fmt::format("launch {}, {} s after noon, {} taps kept", ++_launches,
                        (Clock::Current().UtcMilliseconds() - ManualClock::defaultStart) / 1000,
                        Settings::GetInt("taps")));
        AddButtons();
        AddList();
        AddField();
        AddWorld();
        AddDialog();
        AddNote();
    }

    void OnFrame() override {
        if (Input::WentUp(Key::Back)) _dialog->SetActive(false);
    }

    // Reads _dialog, so it may be asked only after OnCreate has run AddDialog.
    bool IsDialogOpen() const { return _dialog->IsActive(); }

private:
    void Say(std::string text) { _status->SetText(std::move(text)); }

    void Count() {
        // Stored first and then read back for the message, so 4 kept taps read as "5 taps". The
        // roll comes from the shared generator and so depends on what was drawn from it before.
        Settings::SetInt("taps", Settings::GetInt("taps") + 1);
        Say(fmt::format("{} taps, rolled {}", Settings::GetInt("taps"), Random::Shared().Int(0, 1'000'000)));
    }

    void AddButtons() {
        AddButton(Object(), "Count", {180, 1700}, Bind(this, &Sample::Count));
        // The tap only schedules the opening, so the dialog is still closed right after it. The
        // lambdas capture this and not _dialog, which AddDialog assigns later.
        AddButton(Object(), "Open", {540, 1700},
                  Bind(this, [this] { After(2, [this] { _dialog->SetActive(true); }); }));
        AddButton(Object(), "Disabled", {900, 1700}, nullptr).SetInteractable(false);
        // Its left edge is at 2000 - 160 = 1840, well past the 1080 that the full-width objects
        // here span.
        AddButton(Object(), "Outside", {2000, 1700}, nullptr);
        AddButton(Object(), "Note", {900, 1100}, Bind(this, [this] { _note->SetActive(true); }));

        // The six buttons share this parent so that Boot can switch them off together, finding it
        // by name. Its lower left corner is {0, 1380}, which puts "Error" at {180, 1560} on the
        // screen.
        GameObject& wrong = Place(Object(), "Wrong", {540, 1500}, {1080, 240});
        AddButton(wrong, "Error", {180, 180}, [] { Logger::Error("the roof leaks"); });
        AddButton(wrong, "Throw", {540, 180}, [] { throw std::runtime_error("the floor gave way"); });
        AddButton(wrong, "Key", {900, 180}, [] { KorvelithGo::Localized("key.nowhere"); });
        AddButton(wrong, "Resource", {180, 60}, [] { Resources::ReadText("Nowhere.txt"); });
        // Two hundred wide letters for a status 1000 across, which leaves 5 units for each.
        AddButton(wrong, "Spill", {540, 60}, Bind(this, [this] { Say(std::string(200, 'W')); }));
        // Takes back the ray target that Paint set inside AddButton; the button itself stays
        // interactable.
        AddButton(wrong, "Hollow", {900, 60}, nullptr).Object().Get<Box>().rayTarget = false;
    }

    void AddList() {
        GameObject& list = Paint(Place(Object(), "List", {270, 400}, {500, 600}), Color::Hex(0x223344));
        list.Add<Mask>();
        GameObject& content = list.AddChild("Content");
        RectTransform& frame = RectTransform::Of(content);
        frame.Pin(anchor::top);
        // The height is the row count times 100, 6000 in all or ten times the list's own 600. The
        // 60 has to agree with SetCount below.
        frame.SetSize({500, 60 * 100});
        list.Add<ScrollView>().content = frame;

        // Builds one cell. The listener reads the label when tapped and not when built, so a cell
        // that was filled again for another row names the row it shows now. The captured reference
        // holds because the label is a child of the very cell that owns the button.
        const Template row("Row", Bind(this, [this](GameObject& object) {
                               RectTransform::Of(object);
                               Text& label = Label(Paint(object, Color::Hex(0x335544)), "");
                               object.Add<Button>().onClick.AddListener(
                                   Bind(this, [this, &label] { Say("chose " + label.GetText()); }));
                           }));
        auto& grid = content.Add<RecyclingGrid>(Grid{.columns = 1}, row);
        // Indexes start at 0 and the rows at 1, so the 60 cells run from "row 1" to "row 60".
        grid.fill = [](GameObject& cell, int index) {
            cell.FindInChildren<Text>()->SetText(fmt::format("row {}", index + 1));
        };
        grid.SetCount(60);
    }

    void AddField() {
        GameObject& field = Paint(Place(Object(), "Name", {810, 400}, {400, 100}), Color::Hex(0x444444));
        field.Add<InputField>(Label(field, "")).onSubmit.AddListener(Bind(this, [this](const std::string& name) {
            Say("hello, " + name);
        }));
    }

    void AddWorld() {
        // A picture that the world draws over, as a camera's picture behind a scene: it hides none of the figures.
        GameObject& backdrop = GameObject::Create("Backdrop");
        backdrop.Add<Canvas>(-10);
        Place(backdrop, "Picture", {540, 960}, {1080, 1920}).Add<Box>().SetColor(Color::Hex(0x335577));

        GameObject& camera = GameObject::Create("Camera");
        camera.SetTag("MainCamera");
        camera.Add<Camera>();
        // The camera keeps the pose it was created with, and these places are chosen around the
        // origin. Eclipsed stands at exactly twice Chest's position, on the same line from the
        // origin and behind it; Astern has a negative z, on the other side.
        for (const auto& [name, place] :
             {std::pair("Chest", Vec3(1, 0, 10)), {"Eclipsed", {2, 0, 20}}, {"Astern", {0, 0, -10}}}) {
            GameObject& object = GameObject::Create(name);
            object.Pose().SetPosition(place);
            // The collider sits on a child and the button on its parent, so a hit on the TapArea
            // has to be led up to the object that owns the listener.
            object.AddChild("TapArea").Add<SphereCollider>();
            object.Add<Button>().onClick.AddListener(Bind(this, [this, name] { Say(fmt::format("opened {}", name)); }));
        }
        // Figures, which nothing taps: one in view, of two meshes, one beside it, one switched off.
        for (const auto& [name, place] :
             {std::pair("Statue", Vec3(-1.5f, 0, 10)), {"Faraway", {-30, 0, 10}}, {"Packed", {0, -2, 10}}}) {
            GameObject& figure = GameObject::Create(name);
            figure.Pose().SetPosition(place);
            figure.Add<BuiltModel>(); // as a copy of a model is
            figure.AddChild("Body").Add<MeshRenderer>(Mesh::Sphere(), Material::Create("Lit"));
            figure.AddChild("Head")
                .Add<MeshRenderer>(Mesh::Sphere(), Material::Create("Lit"))
                .Pose()
                .SetLocalPosition({0, 1, 0});
            // Asks the object for its name because name is a const char*, and comparing that with
            // a literal would compare addresses.
            figure.SetActive(figure.Name() != "Packed");
        }
        // One that reaches past the edge of the screen.
        GameObject& lamp = GameObject::Create("Lamp");
        lamp.Pose().SetPosition({3, 3, 10});
        lamp.Add<MeshRenderer>(Mesh::Sphere(), Material::Create("Lit"));
        // One whose tap area lies in view while what it draws stands beyond the edge of the screen.
        GameObject& ledge = GameObject::Create("Ledge");
        ledge.Pose().SetPosition({-3, 1, 10});
        // The tap area stays at {-3, 1, 10}, while the rock, 4 further left, is drawn at {-7, 1,
        // 10}.
        ledge.AddChild("TapArea").Add<SphereCollider>();
        ledge.AddChild("Rock")
            .Add<MeshRenderer>(Mesh::Sphere(), Material::Create("Lit"))
            .Pose()
            .SetLocalPosition({-4, 0, 0});
        ledge.Add<Button>().onClick.AddListener(Bind(this, [this] { Say("opened Ledge"); }));
        // A camera's picture in the interface, of a stage far away that holds a bust.
        GameObject& stage = GameObject::Create("Stage");
        stage.Pose().SetPosition({0, -1000, 0});
        stage.AddChild("Bust")
            .Add<MeshRenderer>(Mesh::Sphere(), Material::Create("Lit"))
            .Pose()
            .SetLocalPosition({0, 0, 5});
        auto& portrait = stage.AddChild("Lens").Add<Camera>();
        portrait.stage = stage;
        // Set before the Image below takes it: the camera and the Image must share this one
        // texture. Both are 200 by 200, so the picture isn't stretched.
        portrait.target = Texture::RenderTarget({200, 200});
        Place(Object(), "Portrait", {900, 960}, {200, 200}).Add<Image>().SetTexture(portrait.target);
    }

    void AddDialog() {
        _dialog = Place(Object(), "Dialog", {540, 960}, {1080, 1920});
        // Covers the whole page as a ray target, so taps beside the buttons land on the dialog and
        // not on what lies under it.
        _dialog->Add<Graphic>().rayTarget = true;
        Place(*_dialog, "Ground", {540, 960}, {1080, 1920}).Add<Box>().SetColor(colors::black.WithAlpha(0.6f));
        AddButton(*_dialog, "Quit", {540, 1100}, [] { Scene::Current().RequestQuit(); });
        // Finds Ground, the box added before those of the buttons, and turns its alpha of 0.6 into
        // full black. A box added ahead of Ground could be darkened in its place.
        AddButton(*_dialog, "Darken", {540, 900},
                  Bind(this, [this] { _dialog->FindInChildren<Box>()->SetColor(colors::black); }));
        _dialog->SetActive(false);
    }

    /// Deaf to the back key: it is read with its only button, and then closed with the other.
    void AddNote() {
        _note = Paint(Place(Object(), "NotePage", {540, 960}, {1080, 1920}), Color::Hex(0x555533));
        Button& onwards = AddButton(*_note, "Onwards", {540, 1100}, nullptr);
        Button& close = AddButton(*_note, "CloseNote", {540, 900}, Bind(this, [this] { _note->SetActive(false); }));
        Button& stay = AddButton(*_note, "Stay", {540, 700}, nullptr);
        // Swaps the two states of the page: Onwards alone, or CloseNote with Stay. The captures
        // bind to the buttons and not to the local names, so the copy kept by the listener stays
        // valid after AddNote returns. Closing doesn't reset the state, so a note opened again
        // shows CloseNote and Stay at once.
        const auto read = [&onwards, &close, &stay](bool done) {
            onwards.Object().SetActive(!done);
            close.Object().SetActive(done);
            stay.Object().SetActive(done);
        };
        onwards.onClick.AddListener([read] { read(true); });
        read(false);
        _note->SetActive(false);
    }

    // Shared by all instances, so a second Sample in the same process says "launch 2" while its
    // other fields start afresh.
    static inline int _launches = 0;
    Ref<Text> _status;
    Ref<GameObject> _dialog, _note;
};

class SampleSubject final : public drive::Subject {
public:
    void AddCommands(drive::CommandTable& table) override {
        // Only sets the flag that Boot reads, so the command takes effect at the next Boot and
        // changes nothing on a screen already built.
        const auto behave = [this](drive::Session&, drive::Words&) { _behaves = true; };
        table.Add({"behave", "", "hides the buttons that do wrong", behave, drive::Command::Kind::Setting});
    }

    void Boot() override {
        GameObject& screen = GameObject::Create("Screen");
        screen.Add<Canvas>();
        _sample = screen.Add<Sample>();
        // Has to follow the adding of Sample, whose OnCreate builds "Wrong"; the result of Find is
        // used unchecked.
        screen.Find("Wrong")->SetActive(!_behaves);
    }

    bool IsAskingForTrouble() override { return _sample->IsDialogOpen(); }

private:
    Ref<Sample> _sample;
    bool _behaves = false;
};

} // namespace

int main(int argc, char** argv) {
    SampleSubject subject;
    // The span covers the whole of argv, the program's own name at index 0 included.
    return drive::Drive(subject, {argv, size_t(argc)});
}
