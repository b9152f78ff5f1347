#pragma once

#include "app/common/contracts/service_slots.h"

namespace Vantor {

class ICarViews;
class InputService;

/// Fills in what every family of views stands on: the layers, the overlay, the popup stack, the screens and the tools.
/// Of the services it needs only the templates, the translations and the input, which rests while a popup is up.
void CreateViewFramework(ICarViews& views, Late<InputService> input);

}  // namespace Vantor
