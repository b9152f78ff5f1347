#pragma once

#include <memory>
#include <optional>

#include "app/common/contracts/primitives.h"
#include "app/social/contracts/i_friend_service.h"
#include "shared/random.h"

namespace Engine {
class IClock;
}  // namespace Engine

namespace Vantor {

class IGameStateService;
class ILocalStorageService;

/// Fifteen made-up friends on the first forty positions of the map, the same on every start of the installation.
class FakeFriendsProvider final : public IFakeFriendsProvider {
public:
    static constexpr std::string_view kSpritePrefix = "FakeAva";
    static constexpr int kCount = 15;
    static constexpr int kMaxInterval = 3;
    static constexpr int kSpan = 40;
    static constexpr int kLowerLimit = 10;
    static constexpr int kUpperLimit = 20;
    static constexpr int kMinFriendLevelNewFtue = 15;

    /// Takes the stored seed, or stores a new one drawn from the clock.
    FakeFriendsProvider(ILocalStorageService& storage, const IClock& clock, const IGameStateService& state);
    /// The layout of a seed, and the player's highest level.
    FakeFriendsProvider(std::int32_t seed, std::function<int()> playerLevel);

    std::vector<FakeFriend> GetFakeFriends(int level) override;
    std::int32_t Seed() const { return seed_; }

private:
    void Create();

    std::int32_t seed_ = 0;
    VantRandom random_{0};
    std::function<int()> playerLevel_;
    OrderedMap<int, std::vector<FakeFriend>> positions_;
};

/// The friends who play, by level and by id. They live for the run, and a sign-out forgets them.
class FriendService final : public IFriendService {
public:
    explicit FriendService(std::unique_ptr<IFakeFriendsProvider> fakeFriends) : fakeFriends_(std::move(fakeFriends)) {}

    const std::vector<Friend>& GameFriends() const override { return gameFriends_; }
    const OrderedMap<int, std::vector<Friend>>& LevelToFriends() const override { return levelToFriends_; }
    IFakeFriendsProvider& FakeFriendsProvider() override { return *fakeFriends_; }

    std::optional<Friend> GetFriend(const std::string& id) const override;
    /// Their ids, in order, between separators.
    std::string GetFriendsIds(std::string_view seperator) const;
    /// A new friend goes to the end of their level; one whose level changed moves to the end of the new one.
    void Verify(const std::string& id, int level, const std::string& url, const std::string& name);
    void Clear();

private:
    std::unique_ptr<IFakeFriendsProvider> fakeFriends_;
    std::vector<Friend> gameFriends_;
    OrderedMap<int, std::vector<Friend>> levelToFriends_;
    OrderedMap<std::string, Friend> idToFriend_;
};

}  // namespace Vantor
