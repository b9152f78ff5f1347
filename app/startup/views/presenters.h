#pragma once

namespace Vantor {

class ICarViews;

// The screens that the service framework asks for. Each is on offer for as long as the views live.

void PresentConsentDialogs(ICarViews& views);
void PresentSupportDesk(ICarViews& views);

}  // namespace Vantor
