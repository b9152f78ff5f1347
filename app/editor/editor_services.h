#pragma once

#include "app/common/contracts/i_car_services.h"

namespace Vantor::Editor {

/// The level editor's container: the game's own services where the editor draws and plays boards, and editor
/// variants of those that would touch a player's state, the shop or analytics. It has no items, updates, payments,
/// live ops or map.
class EditorServices final : public ICarServices {
public:
    explicit EditorServices(AppProcess& process);
    ~EditorServices() override { DestroyServices(); }

    void Init() override {}
    void Update() override;
    bool IsEditor() const override { return true; }
};

}  // namespace Vantor::Editor
