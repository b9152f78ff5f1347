/*
 * Declares the top bar and the node references it fills; the bar keeps both heart displays and
 * shows one at a time.
 */
#pragma once

#include "app/ui/bases/views.h"

namespace Vantor {

struct TopBarReferences : ViewReferences {
    Ref<Label> coinsText;
    Ref<Label> messagesText;
    Node messagesBadge;  ///< shown only while friends' requests wait
    Ref<Button> addCoinsButton;
    Ref<Button> messageCenterButton;
    // The node that whichever heart is chosen gets as its place.
    Node heartGo;
    Node saleRibbon;
    Node coinIcon;

    void Members(MemberVisitor& member) override;
};

/// Lives, coins and friends' messages.
class TopBar final : public View<TopBarReferences> {
public:
    explicit TopBar(ICarViews& views);
    static void BindParts(Node go);

private:
    void OnShow() override;
    void AddListeners();
    void OpenShop();
    void SetCoins(int coins) const;
    void RefreshMessages() const;
    void ChooseHeart();

    // Both hearts are built with the bar and kept, so switching between them creates nothing new.
    std::shared_ptr<IViewElement> defaultHeartComponent_;
    std::shared_ptr<IViewElement> infiniteLivesHeartComponent_;
    // The heart now in place, not owned; null until the first ChooseHeart.
    const IViewElement* heartComponent_ = nullptr;
};

}  // namespace Vantor
