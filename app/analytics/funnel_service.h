/*
 * Declares the two funnels and the service that owns them, both built from the same FunnelPeers.
 */
#pragma once

#include "app/analytics/contracts/i_funnel_service.h"
#include "app/common/contracts/service_slots.h"
#include "app/state/model/local_records.h"

namespace Vantor {

class ICarFacebookService;
class ICarPlayerPrefsService;
class IGameStateService;
class ILevelService;
class ILocalStorageService;

// The references must outlive the funnels: LevelFunnel keeps the storage, and LoginFunnel's
// handler keeps the state service.
struct FunnelPeers {
    ILocalStorageService& storage;
    ICarPlayerPrefsService& prefs;
    IGameStateService& state;
    /// Null in a container without levels.
    ILevelService* levels;
    // Looked up when a level is won, so the service may be missing at construction.
    Late<ICarFacebookService> facebook;
};

class LevelFunnel final : public ILevelFunnel {
public:
    LevelFunnel(LifetimeRef lifetime, const FunnelPeers& peers);

    // Includes the attempt in progress, since Start raises the count before the outcome is known.
    int FailCount() const override { return model_.boardFailCount; }
    void Start(int position) override;

private:
    void OnLevelConquered(int position);

    ILocalStorageService& storage_;
    Late<ICarFacebookService> facebook_;
    LevelFunnelModel model_;
    Lifetime lifetime_;
};

class LoginFunnel final : public ILoginFunnel {
public:
    LoginFunnel(LifetimeRef lifetime, const FunnelPeers& peers);

    bool IsFirstLogin() const override { return isFirstLogin_; }

private:
    // Read once at construction, so it stays true for the whole session even after the player's
    // state has been saved.
    bool isFirstLogin_;
    Lifetime lifetime_;
};

/// Create it before the game state is loaded, which ends a first login.
class FunnelService final : public IFunnelService {
public:
    FunnelService(LifetimeRef lifetime, const FunnelPeers& peers) : level_(lifetime, peers), login_(lifetime, peers) {}

    ILevelFunnel& LevelFunnel() override { return level_; }
    ILoginFunnel& LoginFunnel() override { return login_; }

private:
    // The namespace is spelled out because inside this class the plain names LevelFunnel and
    // LoginFunnel mean the methods above.
    Vantor::LevelFunnel level_;
    Vantor::LoginFunnel login_;
};

}  // namespace Vantor
