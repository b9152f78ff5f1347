#pragma once

#include <string_view>
#include <vector>

#include "app/ui/contracts/i_view.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Vantor {

class AudioService;

/// The light base, for a view that sets its own object, finds its parts by path and has no show and hide sequence.
class BaseGui {
public:
    virtual ~BaseGui() = default;

    Node Go() const { return go_; }
    /// Ends with the view. Its click handlers and coroutines run under it.
    LifetimeRef Life() const { return lifetime_; }

    /// These leave a button that is not interactable as it is.
    void EnableButtons() { SwitchButtons(true); }
    void DisableButtons() { SwitchButtons(false); }

    virtual void Destroy();

protected:
    explicit BaseGui(AudioService& audioService) : audioService_(audioService) {}

    void SetGo(Node go) { go_ = go; }
    Vantor::AudioService& AudioService() const { return audioService_; }

    Node TryGetChild(std::string_view childName) const { return go_.Find(childName); }
    /// Throws when there is no such path.
    Node GetChild(std::string_view childName) const;
    template <class T>
    Ref<T> GetChild(std::string_view childName) const {
        return GetChild(childName).Get<T>();
    }
    Ref<Image> GetPlaceholder(std::string_view childName) const;
    Ref<Label> GetTextField(std::string_view childName) const;

    void RemoveChildren() const;

    /// The action, then the click sound.
    void AddOnClickEvent(Node button, Callback action);
    void AddOnClickEvent(std::string_view childName, Callback action);
    /// For the view's own object, and without the sound.
    void AddOnClickEvent(Callback action);
    void InvokeClick(std::string_view childName) const;

private:
    void Listen(Node node, Callback handler);
    void SwitchButtons(bool on);

    Vantor::AudioService& audioService_;
    Node go_;
    std::vector<Ref<Button>> buttonSet_;
    Lifetime lifetime_;
};

}  // namespace Vantor
