#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/assets/prefab_service.h"
#include "app/startup/contracts/i_translation_service.h"
#include "app/ui/bases/graveyard.h"
#include "app/ui/bases/view_references.h"
#include "app/ui/contracts/i_car_views.h"
#include "app/ui/contracts/i_view.h"

namespace Vantor {

/// What every view does: it holds an object, shows and hides it with its children, and owns its buttons' handlers. It
/// implements no interface itself: derive from `View`, `Screen` or `Popup`, which implement the view's own one through
/// it. docs/views.md has the tour.
class BaseView {
public:
    using ObjectGetter = std::function<Node()>;

    virtual ~BaseView();

    Node Go() const { return go_; }
    void SetGo(Node go) { go_ = go; }
    bool IsShown() const { return isShown_; }

    /// `OnEarlyShow`, the children, the object, `OnShow`, `EnableButtons`.
    virtual void Show();
    /// The object, `OnEarlyHidden`, the children, `OnHidden`; then the buttons lose their handlers.
    virtual void Hide();
    /// The children's too.
    virtual void EnableButtons();
    virtual void DisableButtons();
    bool InteractionEnabled() const { return interactionEnabled_; }

    /// Ends with the view; a popup's ends when it has been hidden. The view's coroutines run under it.
    LifetimeRef Life() const { return lifetime_; }
    /// Ends when the view is next hidden: the lifetime for whatever is started in `OnShow`.
    LifetimeRef UntilHidden() const { return untilHidden_; }

    // A view's parts may add to it too.
    /// A child is shown and hidden with its parent. The getter, asked before each show, gives it its object.
    void AddChild(IViewElement& element, ObjectGetter getter = {});
    void AddChild(std::shared_ptr<IViewElement> element, ObjectGetter getter = {});
    /// A child `T(arguments...)` that this view owns, on a part of its object.
    template <class T, class... Arguments>
    T& MakeChild(Node part, Arguments&&... arguments) {
        T* const child = new T(std::forward<Arguments>(arguments)...);
        AddChild(std::shared_ptr<IViewElement>(child), [part] { return part; });
        return *child;
    }
    /// An optional part: `MakeChild` when it should be active, and otherwise switched off, with null for an answer.
    template <class T, class... Arguments>
    T* AddComponent(bool shouldBeActive, Node part, Arguments&&... arguments) {
        if (shouldBeActive) return &MakeChild<T>(part, std::forward<Arguments>(arguments)...);
        if (part) part.SetActive(false);
        return nullptr;
    }

    /// The action, then the click sound. It holds until the view is hidden.
    void AddOnClickEvent(const Ref<Button>& button, Callback action);

protected:
    /// With a template, the view takes an instance at each `Show` and returns it at each `Hide`. Without, it is handed
    /// its object before each `Show`.
    explicit BaseView(ICarViews& views, std::optional<PrefabType> prefab = {});

    ICarViews& Views() const { return views_; }
    IApplicationServices& ApplicationServices() const { return views_.ApplicationServices(); }
    /// The game's services that a feature's list names, such as `Services<ShopViewServices>()`: a view has no way to
    /// the whole container.
    template <class Part>
    Part Services() const {
        return views_.Services<Part>();
    }

    virtual void OnEarlyShow() {}
    virtual void OnShow() {}
    virtual void OnEarlyHidden() {}
    virtual void OnHidden() {}
    /// The first step of `Show` and the last of `Hide`.
    virtual void HandleGetGameObject();
    virtual void HandleReturnGameObject();

    /// Throws while there is no object.
    Node RequireGo() const;
    void GetPrefab(const PrefabType& type, std::string_view name = {}, Node parent = {});
    void ReturnGameObject();
    void EndLife() { lifetime_.End(); }

    /// Hides all the children and shows them again, with `element` last.
    void ReplaceChild(const IViewElement& child, std::shared_ptr<IViewElement> element, ObjectGetter getter = {});
    /// Destroys their objects.
    void RemoveChildren();
    void ShowChildren();
    void HideChildren();

    /// Takes every handler off those buttons, other people's too.
    void RemoveOnClickEvents();
    /// As a tap would, if the button is active and switched on.
    static void Click(const Ref<Button>& button);

    std::string Translate(std::string_view lockit, const TextParameters& parameters = {}) const;
    /// How long is left, in the player's language.
    std::string TimeLeft(std::int64_t duration) const;
    void SetLockit(const Ref<Label>& label, std::string_view lockit, const TextParameters& parameters = {}) const;
    void PlaySound(std::string_view name) const;

    /// Sets a trigger on the object's animator and calls back as the clip that it leads to ends, unless the view is
    /// hidden first. When it leads nowhere, that is at once. `end` is the share of the clip that counts as its end.
    void PlayThen(std::string_view trigger, Callback onEnd, float end = kClipEnd);

    static constexpr float kClipEnd = 0.95F;

private:
    struct Child {
        std::shared_ptr<IViewElement> element;
        ObjectGetter getter;
    };

    void SwitchButtons(bool on);

    ICarViews& views_;
    LifetimeRef servicesLife_;
    std::optional<PrefabType> prefab_;
    Node go_;
    Node instance_;  // what it has to give back
    bool isShown_ = false;
    bool interactionEnabled_ = false;
    std::vector<Child> children_;
    std::vector<Ref<Button>> buttons_;
    Graveyard removed_;
    Lifetime lifetime_;
    Lifetime untilHidden_{lifetime_};
};

}  // namespace Vantor
