#pragma once

#include "app/state/contracts/i_settings_service.h"

namespace Vantor {

/// Upgrades level contents from older tools, in memory only.
class ConverterService {
public:
    explicit ConverterService(const ISettingsService& settings) : settings_(settings) {}

    /// Runs each step that the board has not had yet.
    void ConvertBoard(BoardData& board) const;

private:
    const ISettingsService& settings_;
};

}  // namespace Vantor
