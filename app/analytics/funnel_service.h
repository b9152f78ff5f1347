#pragma once

#include "app/analytics/contracts/i_funnel_service.h"
#include "app/state/model/local_records.h"

namespace Vantor {

class ICarServices;

class LevelFunnel final : public ILevelFunnel {
public:
    explicit LevelFunnel(ICarServices& services);

    int FailCount() const override { return model_.boardFailCount; }
    void Start(int position) override;

private:
    void OnLevelConquered(int position);

    ICarServices& services_;
    LevelFunnelModel model_;
    Lifetime lifetime_;
};

class LoginFunnel final : public ILoginFunnel {
public:
    explicit LoginFunnel(ICarServices& services);

    bool IsFirstLogin() const override { return isFirstLogin_; }

private:
    bool isFirstLogin_;
    Lifetime lifetime_;
};

/// Create it before the game state is loaded, which ends a first login.
class FunnelService final : public IFunnelService {
public:
    explicit FunnelService(ICarServices& services) : level_(services), login_(services) {}

    ILevelFunnel& LevelFunnel() override { return level_; }
    ILoginFunnel& LoginFunnel() override { return login_; }

private:
    Vantor::LevelFunnel level_;
    Vantor::LoginFunnel login_;
};

}  // namespace Vantor
