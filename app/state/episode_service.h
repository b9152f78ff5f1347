#pragma once

#include "app/common/contracts/i_application_services.h"
#include "app/state/contracts/i_episode_service.h"

namespace Vantor {

class EpisodeService final : public IEpisodeService {
public:
    explicit EpisodeService(IApplicationServices& services) : services_(services) {}

    int EpisodesCount() const override;
    int PlayerEpisode() const override;
    std::shared_ptr<Episode> GetEpisode(int number) const override;
    std::string GetBackground(int position) const override;

private:
    static int EpisodeOf(int level) { return (level - 1) / kLevelsPerEpisode + 1; }

    IApplicationServices& services_;
};

}  // namespace Vantor
