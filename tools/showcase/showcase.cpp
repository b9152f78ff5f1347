#include "tools/showcase/showcase.h"

#include <fmt/format.h>

#include "engine/audio/audio_source.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/collider.h"
#include "engine/templates/references.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace Engine {

struct Showcase::Parts : References {
    Ref<Button> press;
    Ref<Label> count;
    Ref<ParticleEmitter> confetti;
    Ref<AudioSource> sound;
    Ref<Slider> slider;
    Ref<Slider> progress;
    Ref<Image> clock;
    Ref<Toggle> toggle;
    Ref<PressListener> dimmer;
    Ref<DragListener> coin;

    void Members(MemberVisitor& member) override {
        member("Press", press);
        member("Count", count);
        member("Confetti", confetti);
        member("Sound", sound, "Press");
        member("Slider", slider);
        member("Progress", progress);
        member("Clock", clock);
        member("Toggle", toggle);
        member("Dimmer", dimmer);
        member("Coin", coin);
    }
};

Showcase::Showcase(Runtime& runtime)
    : runtime_(runtime), parts_(runtime.Templates().Instantiate("Showcase/Showcase").Add<Parts>()) {
    parts_->press->OnClick().Subscribe(lifetime_, [this] { Press(); });
    parts_->slider->OnChanged().Subscribe(lifetime_, [this](float value) {
        parts_->progress->SetValue(value);
        parts_->clock->SetFillAmount(value);
    });
    parts_->toggle->OnChanged().Subscribe(lifetime_, [this](bool on) { ToggleDimmer(on); });
    parts_->dimmer->OnClick().Subscribe(lifetime_, [this](const PointerEvent&) { parts_->toggle->SetOn(false); });
    parts_->coin->OnDrag().Subscribe(lifetime_, [this](const PointerEvent& event) {
        parts_->coin->GetNode().SetPosition(runtime_.GetCamera().ScreenToWorld(event.position));
    });
    runtime.EachUpdate(lifetime_, [this](float) { HopTappedCar(); });
}

void Showcase::Press() {
    parts_->count->SetText(fmt::format("+{}", ++presses_));
    parts_->confetti->Play();
    parts_->sound->Play();
    Tween(lifetime_, parts_->count->GetNode()).Scale(1.4f, 0.08f).Scale(1, 0.25f, Ease::OutBack);
    onPressed_.Invoke(presses_);
}

void Showcase::ToggleDimmer(bool on) {
    const Node dimmer = parts_->dimmer->GetNode();
    dimmer.SetActive(true);
    runtime_.GetTweens().Kill(dimmer);
    Tween(lifetime_, dimmer).Fade(on ? 0.7f : 0, 0.2f).Call([dimmer, on] { dimmer.SetActive(on); });
}

void Showcase::HopTappedCar() {
    Input& input = runtime_.GetInput();
    if (!input.GetPointer().wentDown || input.IsPointerOverUi()) return;
    const Vec2 point = runtime_.GetCamera().ScreenToWorld(input.GetPointer().position);
    if (const auto car = OverlapPoint(runtime_.GetScene(), point)) {
        Tween(lifetime_, car->GetNode()).Scale(1.3f, 0.1f).Scale(1, 0.3f, Ease::OutBack);
    }
}

}  // namespace Engine
