#pragma once

#include "app/startup/pipeline/step.h"

namespace Vantor {

/// Sees to it that the device has settings and boards: the storage's when those are newer, or else the built-in ones.
class GetContentPromise final : public Step {
public:
    explicit GetContentPromise(ICarServices& services) : Step(services, "GetContentPromise") {}

private:
    Task<> Run() override;
    bool IsDownloadingNeeded() const;
    bool AreSettingsAndBoardsInLocalStorage() const;
    Task<> DownloadSettingsAndBoards();
};

}  // namespace Vantor
