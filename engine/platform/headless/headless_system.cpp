/*
 * Keeps a copy of each voice that is started, and runs queued jobs on the thread that calls
 * `Deliver`.
 */
#include "engine/platform/headless/headless_system.h"

namespace Engine {

VoiceId RecordingAudioDevice::Play(SoundId sound, float gain, bool loop) {
    const VoiceId voice = SilentAudioDevice::Play(sound, gain, loop);
    played_.push_back(Voices().back());
    return voice;
}

SteppedJobs::~SteppedJobs() {
    // Without a callback: the work still goes through `Finish`, but nobody is told.
    for (const Job& job : jobs_) Finish(job.lifetime, job.work, nullptr);
}

void SteppedJobs::Run(LifetimeRef lifetime, std::function<void()> work, std::function<void(std::exception_ptr)> done) {
    jobs_.push_back({lifetime, std::move(work), std::move(done)});
}

void SteppedJobs::Deliver() {
    // Counted up front, so a job queued by a callback waits for the next call.
    for (size_t left = jobs_.size(); left > 0; --left) {
        const Job job = std::move(jobs_.front());
        jobs_.pop_front();
        Finish(job.lifetime, job.work, job.done);
    }
}

}  // namespace Engine
