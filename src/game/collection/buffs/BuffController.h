// The buff indicators: a column of small countdowns, one for each running buff, that count on between the player
// states. The world screen shows all of them; the subclasses show a fixed few elsewhere.
#pragma once

#include "engine/Forward.h"
#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "protocol/Forward.h"
#include "util/Prelude.h"

#include <map>
#include <vector>

namespace KorvelithGo {

class Tooltip;

/// One indicator.
class BuffTemplate final : public Component {
public:
    Ref<Box> background;
    Ref<Image> icon;
    Ref<Text> timer;
    Ref<GameObject> freezeOverlay, DisabledOverlay;
    Ref<Button> button;
    Ref<Tooltip> tooltip;

    void SetData(TexturePtr texture);
    /// `progress` has no effect.
    void UpdateProgress(const std::string& timerText, float progress, bool frozen);
};

class BuffController : public Component {
public:
    static constexpr Color SystemColor = Color::Hex(0xFD4D4D);

    Template buffTemplate;
    Ref<GameObject> container;
    std::map<BuffType, Ref<GameObject>> buffPanels;

    void UpdateLabels();
    bool UpdateBuffProgressbars(BuffType buffType, double remainingTimeMs, double durationMs, double timeToActivation,
                                int valuePercent, bool enabled);
    GameObject& createBuffPanel(BuffType buffType, double durationMs, int valuePercent, bool enabled);
    static TexturePtr GetIconTexture(BuffType buffType);
    static std::string GetBuffText(BuffType buffType, int durationSec, int valuePercent, bool enabled);
    /// The last of that type in the player state's list.
    static Ptr<FBuff> FindBuff(BuffType buffType);

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void assignBuffIconTexture(BuffTemplate& buff, BuffType buffType);
    virtual std::vector<BuffType> GetDisplayableBuffs() const;
    virtual bool shouldBeVisible(double leftTimeMs) const;
    /// The first update, after the start.
    virtual double FirstDelay() const { return 1; }
    static void LoadArtifactInto(BuffTemplate& buff, ArtifactName artifact);

private:
    void OnSuperVisionChanged(const Ptr<GeoCoords>&);
    void RemoveAll();
};

/// On the profile screen.
class BuffControllerInAccount final : public BuffController {
protected:
    void assignBuffIconTexture(BuffTemplate& buff, BuffType buffType) override;
    std::vector<BuffType> GetDisplayableBuffs() const override;
    bool shouldBeVisible(double leftTimeMs) const override { return leftTimeMs > 0; }
    double FirstDelay() const override { return 0.1; }
};

/// On a creature's details.
class BuffControllerInCreature final : public BuffController {
protected:
    std::vector<BuffType> GetDisplayableBuffs() const override;
    bool shouldBeVisible(double leftTimeMs) const override { return leftTimeMs > 0; }
    double FirstDelay() const override { return 0.1; }
};

/// On the wizard duel's screen.
class BuffControllerInWizard final : public BuffController {
protected:
    std::vector<BuffType> GetDisplayableBuffs() const override;
    bool shouldBeVisible(double leftTimeMs) const override { return leftTimeMs > 0; }
    double FirstDelay() const override { return 0.1; }
};

} // namespace KorvelithGo
