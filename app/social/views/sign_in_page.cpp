/*
 * Opens a popup where the player types a name and password and picks a picture, then passes them
 * to a submit callback that came with the request. CreateSignInPage registers a presenter with the
 * social network, and each ShowSignIn call creates one page that takes over both callbacks. A
 * refused answer keeps the page open for another try, while an accepted one closes it. signedIn_
 * tells OnPopupHidden which ending it is dealing with.
 */
#include "app/assets/sprite_service.h"
#include "app/common/contracts/i_application_services.h"
#include "app/framework/z_framework.h"
#include "app/framework/z_social_network.h"
#include "app/social/views/social_views.h"
#include "app/ui/bases/popup.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/view_elements.h"
#include "engine/ui/text_input.h"

namespace Vantor {
namespace {

struct SignInPageReferences : CommonPopupReferences {
    Ref<TextInput> name;
    Ref<TextInput> password;
    Ref<Image> picture;
    Ref<Button> previousPicture;
    Ref<Button> nextPicture;
    Ref<Label> problem;
    Ref<Button> signInButton;
    Ref<Button> createButton;

    void Members(MemberVisitor& member) override {
        CommonPopupReferences::Members(member);
        member("Name", name);
        member("Password", password);
        member("Picture", picture, "Pictures/Picture");
        member("PreviousPicture", previousPicture, "Pictures/Previous");
        member("NextPicture", nextPicture, "Pictures/Next");
        member("Problem", problem);
        member("SignInButton", signInButton);
        member("CreateButton", createButton);
    }
};

/// The friend network's own page, which says that the network is simulated. The player signs in with a name and a
/// password, or makes an account with a picture of their choosing.
class SignInPage final : public Popup<SignInPageReferences> {
public:
    static constexpr PrefabType kPrefab{"Social/SignInPage"};

    SignInPage(ICarViews& views, ISignInPresenter::Submit submit, Callback onCancelled)
        : Popup(views, kPrefab, PopupType::FACEBOOK),
          submit_(std::move(submit)),
          onCancelled_(std::move(onCancelled)) {}

private:
    void OnPopupShown() override {
        // The busy indicator of the sign-in waits behind the page, and comes back once the player is signed in.
        Views().Elements().Throbber().ForceHide();
        const SignInPageReferences& parts = Component();
        AddOnClickEvent(parts.close, [this] { Close(); });
        AddOnClickEvent(parts.previousPicture, [this] { Choose(picture_ - 1); });
        AddOnClickEvent(parts.nextPicture, [this] { Choose(picture_ + 1); });
        AddOnClickEvent(parts.signInButton, [this] { Send(false); });
        AddOnClickEvent(parts.createButton, [this] { Send(true); });
        parts.problem->SetText("");
        // Draws the starting picture, so that the image agrees with picture_ before either arrow
        // is clicked.
        Choose(picture_);
    }

    void Choose(int picture) {
        // Wraps the number into 1..kPictures. Adding kPictures - 1 before the remainder keeps a
        // step back from 1 out of the negatives: with 5 pictures, 0 gives 4 % 5 + 1 = 5, and 6
        // gives 10 % 5 + 1 = 1.
        picture_ = (picture + ZSocialNetwork::kPictures - 1) % ZSocialNetwork::kPictures + 1;
        Component().picture->SetSprite(
            ApplicationServices().SpriteFactoryService().Get("fakeAva/Avatar" + std::to_string(picture_)));
    }

    void Send(bool isNew) {
        const SignInPageReferences& parts = Component();
        // The picture goes along for an existing account too; only isNew tells the two buttons
        // apart.
        const SocialCredentials credentials{parts.name->Text(), parts.password->Text(), picture_, isNew};
        DisableButtons();
        parts.problem->SetText("");
        // The answer may come after the page is gone, so the captured lifetime is checked before
        // anything reached through this.
        submit_(credentials, [this, lifetime = Life()](std::optional<SignInProblem> problem) {
            if (!lifetime.Alive()) return;
            if (!problem) {
                // Must be set before Close, or OnPopupHidden would take the success for a
                // cancelled sign-in.
                signedIn_ = true;
                return Close();
            }
            EnableButtons();
            // The enum's name completes the text key, so each SignInProblem value needs a text
            // under "SignIn_" plus its name.
            SetLockit(Component().problem, "SignIn_" + std::string(EnumName(*problem)));
        });
    }

    void OnPopupHidden() override {
        if (signedIn_) return Views().Elements().Throbber().Show();
        // The exchange empties the member before the call, so the callback runs once at most.
        CallIfSet(std::exchange(onCancelled_, {}));
    }

    ISignInPresenter::Submit submit_;
    Callback onCancelled_;
    int picture_ = 1;
    bool signedIn_ = false;
};

class SignInPresenter final : public ISignInPresenter {
public:
    explicit SignInPresenter(ICarViews& views) : views_(views) {}

    void ShowSignIn(Submit submit, std::function<void()> onCancelled) override {
        views_.Popups().Manager().Create<SignInPage>(std::move(submit), std::move(onCancelled));
    }

private:
    ICarViews& views_;
};

}  // namespace

TemplateBindings SignInPageTemplates() {
    return {BindingOf<SignInPage>()};
}

void CreateSignInPage(ICarViews& views) {
    // The views' lifetime goes along with the presenter, which keeps a plain reference to views.
    views.ApplicationServices().Framework().SocialNetwork().Presenter().Set(views.Life(),
                                                                            views.Create<SignInPresenter>(views));
}

}  // namespace Vantor
