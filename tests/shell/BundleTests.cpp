/*
 * Takes creature models and artifact pictures through download, disk cache and placeholder against
 * a local sandbox server. A model that is not loaded yet is shown as a placeholder; when its
 * bundle comes, the real one replaces it and the callback notes its name. Server and client run on
 * the fixture's clock in lock step, so delays and retries pass with the simulated frames. The
 * server's call records tell how many downloads a test has cost. Two further tests draw the models
 * inside a dialog.
 */
#include "engine/animation/Animator.h"
#include "engine/format/Json.h"
#include "engine/net/Http.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Resources.h"
#include "sandbox/Server.h"
#include "shell/creatures/CreatureModel.h"
#include "shell/creatures/CreaturePlacing.h"
#include "shell/creatures/Creatures.h"
#include "shell/resources/TextureResources.h"
#include "tests/shell/ShellTest.h"
#include "tests/support/RenderTest.h"

namespace KorvelithGo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum CreatureType;

/// The first two are of one family, and so of one bundle.
constexpr CreatureType young = MONSTER_WATER_4, grown = MONSTER_WATER_5, builtIn = MONSTER_FIRE_1;

class Bundles : public ShellTest {
protected:
    // The host and the lock step are set before the first Creatures is initialised, the same order
    // as wherever a test swaps the server.
    Bundles() {
        Options::SetTestHost(server.Url());
        Http::SetLockStep([this] { return server.HeldReplies(); });
        Restart();
    }

    /// Forgets all but the disk cache.
    void Restart() {
        creatures = std::make_unique<Creatures>();
        creatures->Init();
    }

    // The callback notes built-in models as well as downloaded ones, so the list gives the order
    // of arrival, not that of asking.
    CreatureWrapper& Show(CreatureType type) {
        return creatures->InstantiateCreature(type, false, stage,
                                              [this](GameObject& model, bool) { arrived.push_back(model.Name()); });
    }

    static bool IsPlaceholder(const CreatureWrapper& wrapper) {
        return wrapper.CurrentModel()->TryGet<CreatureHolderMarker>();
    }
    // Counts every bundle request since the server started, failed ones included, so a test with
    // several rounds has to compare with an earlier count.
    auto Downloads() { return std::ranges::count(server.Calls(), "bundle", &sandbox::CallRecord::name); }

    sandbox::Server server{{.clock = clock}};
    std::unique_ptr<Creatures> creatures;
    GameObject& stage = GameObject::Create("Stage");
    std::vector<std::string> arrived;
};

TEST_F(Bundles, TwoModelsOfOneBundleShareADownloadAndNeedNoneAfterARestart) {
    // Both are asked for before a frame runs, so the second has to join the download of the first.
    CreatureWrapper &first = Show(young), &second = Show(grown);
    Show(builtIn);
    // Layer and trigger are given while the placeholder still stands. The wrapper must pass them
    // on to the real model, which is what the checks after the frames look at.
    second.SetLayersRecursively("Gotcha");
    second.TriggerAnimation("Jump");
    EXPECT_TRUE(IsPlaceholder(first) && !creatures->IsModelLoaded(grown));
    RunFrames(5);
    // The built-in model was asked for last but arrives first, as it waits for no download.
    EXPECT_THAT(arrived, ElementsAre("MONSTER_FIRE_1", "MONSTER_WATER_4", "MONSTER_WATER_5"));
    EXPECT_EQ(second.CurrentModel()->Find("SightPlaceholder")->GetLayer(), Layer("Gotcha"));
    EXPECT_EQ(second.CurrentModel()->Get<Animator>().CurrentState(), "Jump");

    // The new Creatures has loaded nothing, so the model can only come from the disk cache if the
    // count is to stay at 1.
    Restart();
    CreatureWrapper& again = Show(grown);
    RunFrames(5);
    EXPECT_FALSE(IsPlaceholder(again));
    EXPECT_EQ(Downloads(), 1);
}

TEST_F(Bundles, AWaiterThatIsGoneOrThrowsStarvesNoOther) {
    // The delay keeps the bundle back until all three waiters are queued; the three seconds below
    // outlast it.
    server.Command("delay bundle 2");
    // Taken off the stage while waiting, this one must get no callback, so its name is absent from
    // the arrivals.
    Show(young).Object().SetParent(nullptr);
    // The exception must end up in the log and not stop the loop that serves the waiter behind it.
    creatures->InstantiateCreature(young, false, stage, [] { throw std::runtime_error("broken"); });
    Show(grown);
    RunSeconds(3);
    EXPECT_THAT(arrived, ElementsAre("MONSTER_WATER_5"));
    EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Bundles, AFailedDownloadLeavesThePlaceholderAndTheNextAskerTriesAfresh) {
    // For each failure, the requests one asker causes and the faults they log. A 404 is final
    // after one request, the others are tried five times. Only the 404 and the truncated replies
    // are logged, the latter once per try.
    struct Case {
        std::string failure;
        int requests;
        size_t errors;
    };
    for (const auto& [failure, requests, errors] :
         {Case{"status 404", 1, 1}, {"status 500", 5, 0}, {"truncated", 5, 5}, {"drop", 5, 0}}) {
        SCOPED_TRACE(failure);
        const auto before = Downloads();
        server.Command("fail always bundle " + failure);
        const CreatureWrapper& wrapper = Show(young);
        // Long enough for all five tries and the pauses between them.
        RunSeconds(30);
        server.Command("recover");
        EXPECT_TRUE(IsPlaceholder(wrapper));
        // The lower and the upper bound meet except for dropped connections: status 500 must give
        // exactly 5 requests, a drop anything from 5 to 10.
        EXPECT_GE(Downloads() - before, requests);
        EXPECT_LE(Downloads() - before,
                  failure == "drop" ? 2 * requests : requests); // a dropped idle connection is retried once
        EXPECT_EQ(log.TakeFaults().size(), errors);
    }
    // Four askers have failed before this one, yet only one arrival is noted: a failed wait is
    // over and is not served by a later success.
    Show(young);
    RunFrames(5);
    EXPECT_THAT(arrived, ElementsAre("MONSTER_WATER_4"));
}

/// The bytes of a bundle, as the server packs them.
Bytes Pack(const Bundle& contents) {
    std::string packed = "KVB1";
    // Writes a length as four bytes, highest first: 258 becomes 0, 0, 1, 2. The same form serves
    // for the count of entries, the length of a name and the length of its contents.
    const auto measured = [&](uint32_t length) {
        for (int shift = 24; shift >= 0; shift -= 8)
            packed += char(length >> shift);
    };
    measured(uint32_t(contents.size()));
    for (const auto& [name, bytes] : contents) {
        measured(uint32_t(name.size()));
        packed += name;
        measured(uint32_t(bytes.size()));
        packed.append(bytes.begin(), bytes.end());
    }
    return Bytes(packed.begin(), packed.end());
}

TEST_F(Bundles, ABundleThatLacksAModelServesTheOthersAndMarksItMissing) {
    std::map<std::string, std::string, std::less<>> mapping;
    json::ReadObjectInto(*Resources::ReadText("Android.json"), mapping);
    const std::string name = mapping.at("MONSTER_WATER_4");
    // Takes the real bundle apart, drops one model and packs the rest under the same name, so that
    // the mapping still leads to it.
    Bundle contents = *ReadBundle(*Files::ReadBytes(Files::InstallFolder() / "bundles/Android" / name));
    contents.erase("MONSTER_WATER_4");
    const support::ScratchFolder folder;
    ASSERT_TRUE(Files::Write(folder.path / name, Pack(contents)));
    // Takes the place of the fixture's server for this test, which is why host, lock step and
    // Creatures are all set up anew.
    sandbox::Server lacking{{.bundleFolder = folder.path, .clock = clock}};
    Options::SetTestHost(lacking.Url());
    Http::SetLockStep([&] { return lacking.HeldReplies(); });
    Restart();

    const CreatureWrapper& missing = Show(young);
    Show(grown);
    RunFrames(5);
    EXPECT_THAT(arrived, ElementsAre("MONSTER_WATER_5"));
    EXPECT_TRUE(IsPlaceholder(missing));
    EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("Missing model: MONSTER_WATER_4")));
    // Missing is a state of its own: the bundle was read, but this model is known not to be in it.
    EXPECT_TRUE(creatures->IsModelMissing(young) && !creatures->IsModelLoaded(young));

    Show(young); // and is not fetched again in vain
    RunFrames(5);
    EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("Missing model: MONSTER_WATER_4")));
    // Still the single request of the first round, although the second asker was told of the
    // missing model again.
    EXPECT_EQ(std::ranges::count(lacking.Calls(), "bundle", &sandbox::CallRecord::name), 1);
    // The lambda set above refers to the local server, which is gone once the test returns, so the
    // fixture's own is put back.
    Http::SetLockStep([this] { return server.HeldReplies(); });
}

TEST_F(Bundles, EachArtifactGetsItsOwnPictureOnceFromOneDownload) {
    TextureResources textures;
    textures.Init();
    std::map<std::string, std::vector<std::string>> received;
    for (const ArtifactName artifact : EnumValues<ArtifactName>())
        textures.LoadArtifactByName(artifact, [&received, artifact](TexturePtr texture) {
            // One broken callback among many: the artifacts after it must still get their
            // pictures.
            if (artifact == ArtifactName::ARTIFACT_DECOY_2) throw std::runtime_error("broken");
            received[std::string(EnumName(artifact))].push_back(texture ? texture->Name() : "none");
        });
    textures.LoadTexture("ARTIFACT_UNHEARD_OF", [&](TexturePtr) { received["unheard of"].push_back("answered"); });
    RunFrames(5);
    EXPECT_EQ(Downloads(), 1);
    // One less than there are artifacts. The throwing callback stored nothing, and an answer to
    // the unheard-of name would have added an entry.
    EXPECT_EQ(received.size(), EnumValues<ArtifactName>().size() - 1);
    for (const auto& [name, pictures] : received)
        EXPECT_THAT(pictures, ElementsAre(name));
    EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("Missing texture: ARTIFACT_UNHEARD_OF"), HasSubstr("broken")));

    textures.LoadTexture("ARTIFACT_UNHEARD_OF", [&](TexturePtr texture) { EXPECT_FALSE(texture); });
    // No frame runs between this call and the check, so a picture that is already loaded must be
    // handed over within the call.
    textures.LoadArtifactByName(ArtifactName::ARTIFACT_ROOST_1,
                                [&](TexturePtr texture) { received["again"].push_back(texture->Name()); });
    EXPECT_THAT(received["again"], ElementsAre("ARTIFACT_ROOST_1"));
    EXPECT_EQ(received.size(), EnumValues<ArtifactName>().size());
}

TEST_F(Bundles, ADamagedCacheEntryIsFetchedAgain) {
    Show(young);
    RunFrames(5);
    // Half a file still exists and opens, so the cache has to notice the damage from the contents.
    for (const auto& entry : std::filesystem::directory_iterator(Files::CacheFolder() / "bundles"))
        std::filesystem::resize_file(entry, entry.file_size() / 2);
    Restart();
    Show(grown);
    RunFrames(5);
    EXPECT_THAT(arrived, ElementsAre("MONSTER_WATER_4", "MONSTER_WATER_5"));
    // One download for the first model and one more for the damaged entry, though both models
    // share a bundle.
    EXPECT_EQ(Downloads(), 2);
}

TEST(BundleBytes, EveryCutAndEveryHugeLengthIsRefused) {
    using namespace std::string_view_literals;
    // One entry named a with the two bytes xy, 19 bytes in all. The sv suffix keeps the zero
    // bytes, at which a plain C string would end. Each of the lengths 0 to 18 cuts off something
    // the header has promised.
    const std::string_view whole = "KVB1\0\0\0\1\0\0\0\1a\0\0\0\2xy"sv;
    EXPECT_EQ(ReadBundle(AsBytes(whole)), (Bundle{{"a", {'x', 'y'}}}));
    for (size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(ReadBundle(AsBytes(whole.substr(0, size)))) << size;
    // Count and name length are both 4294967295 with nothing behind them; neither may be believed
    // before it is compared with the bytes left.
    EXPECT_FALSE(ReadBundle(AsBytes("KVB1\xff\xff\xff\xff\xff\xff\xff\xff"sv)));
}

TEST_F(Bundles, AModelPlacesTheMarkedContainerAndAnAncientOneHasItsOwnLook) {
    // The marker makes the stage the container that gets moved, so the checks below read the pose
    // of the stage and not of the model.
    stage.Add<CreaturePlacingContainerMarker>(ScreenBelonging::CreatureDetails);
    GameObject& plain = *Show(builtIn).CurrentModel();
    auto& placing = plain.Get<CreaturePlacingManager>();
    placing.SetPosition(false);
    EXPECT_EQ(stage.Pose().LocalScale(), placing.GetScale());
    EXPECT_NE(stage.Pose().LocalPosition(), Vec3(0));
    // Even with no entry left to look up, false keeps the container off the origin; only true
    // brings it back there.
    placing.placingList.creaturePlaceParams.clear();
    placing.SetPosition(false);
    EXPECT_NE(stage.Pose().LocalPosition(), Vec3(0));
    placing.SetPosition(true);
    EXPECT_EQ(stage.Pose().LocalPosition(), Vec3(0));

    const auto shaderOf = [](GameObject& object) {
        return object.FindInChildren<MeshRenderer>()->SharedMaterial()->ShaderName();
    };
    EXPECT_EQ(shaderOf(creatures->InstantiateCreature(builtIn, true, stage).Object()),
              "KorvelithGo/MatCap/Unlit_verticalScroll");
    // Checked after the ancient one was made: its shader must not leak into the material that the
    // plain model draws with.
    EXPECT_EQ(shaderOf(plain), "KorvelithGo/MatCap/Unlit");
    EXPECT_EQ(creatures->GetIconByName(builtIn, true)->Size(), creatures->GetIconByName(builtIn, false)->Size());
}

using ModelInADialog = ShellTestOn<support::RenderTest>;

TEST_F(ModelInADialog, IsDrawnOnThePaper) {
    Ref<GameObject> plain, ancient;
    context.globalPanelsContainer->AddChild("Dialog", [&](GameObject& root) {
        kit::Dialog(root, {kit::Title().Says("Two of a kind"),
                           kit::EqualRow({kit::ModelView(plain).Height(520), kit::ModelView(ancient)}),
                           kit::PrimaryButton("key.button.ok")});
    });
    // The dialog fills both references while it is built, so they can be followed only from here
    // on.
    Prefabs::creatures().InstantiateCreature(MONSTER_FIRE_3, false, *plain);
    Prefabs::creatures().InstantiateCreature(MONSTER_WATER_3, true, *ancient);
    RunSeconds(0.5);
    const Picture shot = Shoot("shell/models");
    const Rect view = RectTransform::Of(Shown("ModelView")).ScreenRect();
    // Ten units inside the corner the paper must show through, while the centre must differ from
    // it by more than the tolerance of 0.1, which means a model is drawn there.
    EXPECT_THAT(support::Probe(shot, view.max - 10.f), support::IsColor(kit::paper));
    EXPECT_THAT(support::Probe(shot, view.Center()), testing::Not(support::IsColor(kit::paper, 0.1f)));
}

TEST_F(ModelInADialog, StandsInUntilItsBundleComes) {
    sandbox::Server server{{.clock = clock}};
    Options::SetTestHost(server.Url());
    Http::SetLockStep([&] { return server.HeldReplies(); });
    // The first look comes after 0.5 seconds, within the delay, the second after 1.5, past it.
    server.Command("delay bundle 1");
    // Initialised only once the host points at this test's server.
    Prefabs::creatures().Init();
    Ref<GameObject> left, right;
    context.globalPanelsContainer->AddChild("Dialog", [&](GameObject& root) {
        kit::Dialog(root, {kit::Title().Says("Two of a family"),
                           kit::EqualRow({kit::ModelView(left).Height(520), kit::ModelView(right)}),
                           kit::PrimaryButton("key.button.ok")});
    });
    const CreatureWrapper& first = Prefabs::creatures().InstantiateCreature(young, false, *left);
    const CreatureWrapper& second = Prefabs::creatures().InstantiateCreature(grown, false, *right);
    RunSeconds(0.5);
    Shoot("shell/bundle-waiting");
    EXPECT_TRUE(first.CurrentModel()->TryGet<CreatureHolderMarker>());
    RunSeconds(1);
    Shoot("shell/bundle-arrived");
    EXPECT_FALSE(first.CurrentModel()->TryGet<CreatureHolderMarker>() ||
                 second.CurrentModel()->TryGet<CreatureHolderMarker>());
    EXPECT_EQ(std::ranges::count(server.Calls(), "bundle", &sandbox::CallRecord::name), 1);
    // The lambda refers to the local server and must not outlive it.
    Http::SetLockStep(nullptr);
}

} // namespace
} // namespace KorvelithGo
