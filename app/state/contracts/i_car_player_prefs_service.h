#pragma once

#include "app/state/contracts/i_player_prefs_service.h"

namespace Vantor {

class ICarPlayerPrefsService : public IPlayerPrefsService {
public:
    /// Gives the device an identifier, if it has none.
    virtual void Init() = 0;
};

}  // namespace Vantor
