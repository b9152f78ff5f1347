#pragma once

#include <optional>

#include "app/foundation/input_button.h"
#include "app/liveops/model/league_data.h"
#include "app/ui/bases/views.h"

namespace Vantor {

struct BannerButtonRefs : ViewReferences {
    Node input;  ///< the collider that takes the touches
    Node regularState;
    Node pressedState;
    Node depressed;  ///< shown while released
    Node down;       ///< shown while pressed
    Node buttonContent;

    void Members(MemberVisitor& member) override;
};

/// A button on the map's last banner. Its content moves to the pressed place while a finger is on it and back when the
/// finger leaves; its actions, any of which may be empty, hold until it is hidden.
class BannerButton final : public View<BannerButtonRefs> {
public:
    BannerButton(ICarViews& views, Callback onHit, Callback onOut, Callback onClick)
        : View(views), onHit_(std::move(onHit)), onOut_(std::move(onOut)), onClick_(std::move(onClick)) {}

    void OnButtonClicked(InputButton::State state);

private:
    void OnShow() override;
    void OnHidden() override;
    void SetButtonPressed(bool pressed) const;

    Callback onHit_;
    Callback onOut_;
    Callback onClick_;
};

struct GrandPrixPlayerStripeRefs : ViewReferences {
    Ref<Image> medalSpriteRenderer;
    Ref<Image> avatarRenderer;
    Ref<Label> playerPlaceText;
    Ref<Label> starsAmountText;

    void Members(MemberVisitor& member) override;
};

/// The player's entry in the grand prix on the map's last banner: a medal for the podium, the place number for the
/// rest, and the stars. It is given its object by the banner, which switches it on.
class GrandPrixPlayerStripe final : public View<GrandPrixPlayerStripeRefs> {
public:
    /// Place 1 first.
    static constexpr std::string_view kMedals[] = {"UI/Trophy", "UI/TrophySilver", "UI/TrophyBronze"};

    GrandPrixPlayerStripe(ICarViews& views, std::optional<LeaguePlayerData> playerData)
        : View(views), playerData_(std::move(playerData)) {}

private:
    void OnShow() override;

    std::optional<LeaguePlayerData> playerData_;
};

struct BannerGrandPrixRefs : ViewReferences {
    Node callout;
    Node timer;
    Node motivationalTextObject;
    Node buttonAdditions;
    Ref<Label> buttonJoinText;
    Ref<Label> buttonLeaderboardText;
    Ref<Label> motivationalText;
    Ref<Label> timerText;
    Node playerStripe;
    Node mapButtonBig;
    Node joinButton;
    Node leaderboardButton;

    void Members(MemberVisitor& member) override;
};

/// What stands above the map's last level while the grand prix runs: an invitation to join it, the player's entry
/// with a way into its level, or, for a player on the last level, a word of encouragement.
class BannerGrandPrix : public View<BannerGrandPrixRefs> {
public:
    static constexpr PrefabType kPrefab{"MapBannerGrandPrix", true};

    /// The banner takes its object and lays itself out; the segment then places it.
    void ShowAt(Node parent, Vec2 place);

protected:
    explicit BannerGrandPrix(ICarViews& views) : View(views, kPrefab) {}

    /// A child button on one of the banner's parts.
    void AddButton(Node BannerGrandPrixRefs::* part, Callback onClick);
    virtual void SetupLayout(const BannerGrandPrixRefs& parts) = 0;

private:
    void OnEarlyShow() override;
    void OnHidden() override;
    void ClearLayout() const;
};

/// For a player past the last level who is not in this season's grand prix. `onJoined` follows a join that the
/// server took, with the player's entry fetched; a join that fails says that there is no connection.
class BannerGrandPrixJoin final : public BannerGrandPrix {
public:
    BannerGrandPrixJoin(ICarViews& views, Callback onJoined);

private:
    void SetupLayout(const BannerGrandPrixRefs& parts) override;
    void Join();

    Callback onJoined_;
    bool joining_ = false;
};

/// For a player in this season's grand prix: the place and the stars, the way into the grand prix's level, and its
/// leaderboard.
class BannerGrandPrixOn final : public BannerGrandPrix {
public:
    BannerGrandPrixOn(ICarViews& views, LeaguePlayerData playerData);

private:
    void SetupLayout(const BannerGrandPrixRefs& parts) override;
    void OpenGrandPrix() const;
    void OpenLeaderboard() const;

    LeaguePlayerData playerData_;
};

/// For a player on the last level.
class BannerGrandPrixOff final : public BannerGrandPrix {
public:
    explicit BannerGrandPrixOff(ICarViews& views) : BannerGrandPrix(views) {}

private:
    void SetupLayout(const BannerGrandPrixRefs& parts) override;
};

}  // namespace Vantor
