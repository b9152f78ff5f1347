/*
 * Runs two popups about lives passed between friends: one lists incoming requests and answers them
 * singly or all at once, the other picks friends and asks them for a life. Both keep their rows in
 * a list keyed by id, and a row passes its click to its popup, which does the work through the
 * request service. Before a request goes out, the popup turns its buttons off and renews a
 * lifetime that the answer is bound to, so an answer to an earlier operation or to a hidden popup
 * is dropped. The result then decides between giving the buttons back, removing rows and closing.
 * What follows a close is chosen when the popup is hidden, from a quit state that has to be set
 * before closing.
 */
#include <algorithm>

#include "app/analytics/contracts/i_analytics_helper.h"
#include "app/analytics/contracts/i_analytics_service.h"
#include "app/analytics/contracts/screen_analytics.h"
#include "app/assets/sprite_service.h"
#include "app/foundation/input_service.h"
#include "app/foundation/rx_service.h"
#include "app/social/contracts/i_avatar_service.h"
#include "app/social/contracts/i_car_facebook_service.h"
#include "app/social/contracts/i_friend_service.h"
#include "app/social/contracts/i_player_service.h"
#include "app/social/contracts/i_request_service.h"
#include "app/social/contracts/i_social_connector.h"
#include "app/social/contracts/social_view_services.h"
#include "app/social/views/social_views.h"
#include "app/ui/bases/popup.h"
#include "app/ui/bases/views.h"
#include "app/ui/contracts/i_car_popups.h"
#include "app/ui/contracts/i_common_popups.h"
#include "app/ui/popups_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "shared/text.h"

namespace Vantor {
namespace {

constexpr int kNameLength = 12;
constexpr double kAskTimeoutMs = 5000;

// What players typed is drawn as it is, never read as markup.
void SetPlainText(const Ref<Label>& label, const std::string& text) {
    // Style() is changed as a copy and written back whole, so the label keeps its other style
    // settings. Markup goes off before the text is set, so the new text is not drawn as markup in
    // between.
    TextStyle style = label->Style();
    style.markup = false;
    label->SetStyle(style);
    label->SetText(text);
}

std::string ShortName(const std::string& name) {
    return Shorten(name, kNameLength, true);
}

void LoadAvatar(const SocialViewServices& services, LifetimeRef lifetime, const std::string& url,
                const Ref<Image>& image) {
    // Without an address the image keeps the picture it has, which is why both kinds of row set
    // the default one before they call this.
    if (url.empty()) return;
    // The callback holds its own copy of the image reference, since the caller's parameter is gone
    // by the time a picture arrives later. The lifetime passed in limits how long the answer is
    // wanted.
    services.AvatarService().Get(lifetime, url, [image](Sprite sprite) { image->SetSprite(std::move(sprite)); }, false);
}

IAnalyticsHelper& AnalyticsOf(const IApplicationServices& services) {
    return services.AnalyticsService().Helper();
}

std::string OwnName(const SocialViewServices& services) {
    return services.PlayerService().Player().name;
}

/// A popup's rows by id, in the order they came; each goes back to its pool when it is removed.
template <class Row>
class RowList {
public:
    // Ids are taken to be unique and nothing here checks it: Find returns the first match, and
    // Remove hides only that one.
    void Add(std::string id, std::shared_ptr<Row> row, Node parent) {
        row->Show();
        row->Go().SetParent(parent);
        rows_.push_back({std::move(id), std::move(row)});
    }
    // Returns null for an unknown id. The pointer does not own the row, so it must not be kept
    // past a Remove or Clear.
    Row* Find(const std::string& id) const {
        const auto found =
            std::find_if(rows_.begin(), rows_.end(), [&](const auto& entry) { return entry.first == id; });
        return found == rows_.end() ? nullptr : found->second.get();
    }
    void Remove(const std::string& id) {
        // Hiding comes before erasing, because the list may hold the last reference to the row. An
        // unknown id changes nothing.
        if (Row* row = Find(id)) row->Hide();
        std::erase_if(rows_, [&](const auto& entry) { return entry.first == id; });
    }
    void Clear() {
        // The entries are moved out first, so the list is already empty while the rows are being
        // hidden. The moved vector lives until the loop ends and then lets go of the rows.
        for (const auto& [id, row] : std::exchange(rows_, {})) row->Hide();
    }
    void SetButtonsEnabled(bool enabled) const {
        for (const auto& [id, row] : rows_) enabled ? row->EnableButtons() : row->DisableButtons();
    }
    bool empty() const { return rows_.empty(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

private:
    std::vector<std::pair<std::string, std::shared_ptr<Row>>> rows_;
};

// NONE is only the value before the constructor has run; ComputeState never returns it.
enum class MessageCenterPopupState { NONE, NOT_CONNECTED, NO_GAME_FRIENDS, HAS_GAME_FRIENDS };
// Why the message popup closes, read when it is hidden: NONE ends there, while the other two each
// lead to a popup about the failure.
enum class MessageCenterPopupQuitState { NONE, NO_INTERNET, FB_FAIL };

struct MessageCenterSlotReferences : ViewReferences {
    Ref<Button> button;
    Ref<Label> buttonText;
    Ref<Label> description;
    Ref<Image> avatar;

    void Members(MemberVisitor& member) override {
        ViewReferences::Members(member);
        member("ButtonAccept", button);
        member("ButtonAcceptText", buttonText, "ButtonAccept/Text");
        member("Description", description);
        member("Avatar", avatar, "AvatarMasl/Avatar");
    }
};

/// One request: a friend's ask, answered by sending a life, or a friend's life, accepted. A late picture of a row
/// that has gone is dropped with its lifetime.
class MessageCenterSlot final : public View<MessageCenterSlotReferences> {
public:
    static constexpr PrefabType kPrefab{"MessageCenterSlot", true};

    MessageCenterSlot(ICarViews& views, RequestModel model, std::function<void(const RequestModel&)> onClick)
        : View(views, kPrefab), model_(std::move(model)), onClick_(std::move(onClick)) {}

private:
    void OnShow() override {
        const MessageCenterSlotReferences& parts = Component();
        // Only HEART_ASK counts as an ask; a request of another type gets the accept texts here
        // and the accept path in the popup.
        const bool isAsk = model_.type == PlayerRequestType::HEART_ASK;
        AddOnClickEvent(parts.button, [this] {
            // The row turns its own button off before it reports the click, so a second tap cannot
            // start the same answer again.
            DisableButtons();
            onClick_(model_);
        });
        // The default picture is set on each show, because a pooled object may still carry the
        // picture of the row it served before. It also stays when the sender is not among the
        // friends or has no picture address.
        parts.avatar->SetSprite(ApplicationServices().SpriteFactoryService().Get("fakeAva/Default"));
        if (const auto person = Services<SocialViewServices>().FriendService().GetFriend(model_.fromPlayerId)) {
            LoadAvatar(Services<SocialViewServices>(), UntilHidden(), person->url, parts.avatar);
        }
        // The finished sentence contains the sender's name, so the whole label is set as plain
        // text.
        SetPlainText(parts.description, Translate(isAsk ? "MessageCenterSlot_DescriptionHeartAsk"
                                                        : "MessageCenterSlot_DescriptionHeartReply",
                                                  {{"username", ShortName(model_.fromPlayerName)}}));
        SetLockit(parts.buttonText, isAsk ? "MessageCenterSlot_ButtonSend" : "MessageCenterSlot_ButtonAccept");
    }

    RequestModel model_;
    std::function<void(const RequestModel&)> onClick_;
};

struct MessageCenterPopupReferences : CommonPopupReferences {
    Node container;
    Node empty;
    Node slots;
    Ref<Label> acceptAllButtonText;
    Ref<Button> acceptAllButton;
    Node facebookConnectGo;

    void Members(MemberVisitor& member) override {
        CommonPopupReferences::Members(member);
        member("Container", container, "MainWindow/Content/Slots/Content");
        member("Empty", empty, "MainWindow/Content/Empty");
        member("Slots", slots, "MainWindow/Content/Slots");
        member("AcceptAllButton", acceptAllButton, "MainWindow/AcceptAllButton");
        member("AcceptAllButtonText", acceptAllButtonText, "MainWindow/AcceptAllButton/Text");
        // This node lies below Empty, so the connect button can be seen only while Layout has
        // Empty switched on, which is when the player is not connected.
        member("FacebookConnectGo", facebookConnectGo, "MainWindow/Content/Empty/FacebookConnect");
    }
};

/// The requests of friends, one row each. One operation runs at a time: every button stays off until its answer.
/// A failure closes it and leads to a popup that opens it again.
class MessageCenterPopup final : public Popup<MessageCenterPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"MessageCenterScreen"};

    explicit MessageCenterPopup(ICarViews& views) : Popup(views, kPrefab, PopupType::MESSAGE_CENTER) {
        // Without a connector factory the popup still works; connector_ stays null and no connect
        // button is added.
        if (auto* factory = views.Find<ISocialConnectorFactory>()) {
            connector_ = factory->ButtonFacebookConnector();
            connector_->OnConnectClicked().Subscribe(Life(), [this] {
                AnalyticsOf(ApplicationServices()).FBLoginButtonClicked("messages_window", std::nullopt);
            });
            // Signing in happens while the popup is open, so the state is worked out again and the
            // rows are rebuilt in place, with no need to reopen.
            connector_->OnConnected().Subscribe(Life(), [this] {
                state_ = ComputeState();
                Layout();
            });
            connector_->OnFailed().Subscribe(Life(), [this] { Quit(MessageCenterPopupQuitState::FB_FAIL); });
            // The parent node is given as a function, so Component() is read when that function
            // runs and not here in the constructor.
            AddChild(connector_, [this] { return Component().facebookConnectGo; });
        }
        AnalyticsOf(ApplicationServices()).SubScreens().MessageCenterEvent("open");
        state_ = ComputeState();
    }

    // The rows are views of their own with their own buttons, so switching the popup's buttons has
    // to be passed on to them. Both overrides must stay in step, or a row could start a second
    // operation during the first.
    void EnableButtons() override {
        Popup::EnableButtons();
        rows_.SetButtonsEnabled(true);
    }
    void DisableButtons() override {
        Popup::DisableButtons();
        rows_.SetButtonsEnabled(false);
    }

private:
    IRequestService& Requests() const { return Services<SocialViewServices>().RequestService(); }

    // Sign-in is checked first, so the friend list matters only for a connected player. Signed in
    // with no friends in the game gives NO_GAME_FRIENDS, with one or more HAS_GAME_FRIENDS,
    // whether or not there are requests.
    MessageCenterPopupState ComputeState() const {
        if (!Services<SocialViewServices>().FacebookService().IsLoggedIn())
            return MessageCenterPopupState::NOT_CONNECTED;
        return Services<SocialViewServices>().FriendService().GameFriends().empty()
                   ? MessageCenterPopupState::NO_GAME_FRIENDS
                   : MessageCenterPopupState::HAS_GAME_FRIENDS;
    }

    void OnPopupShown() override {
        const MessageCenterPopupReferences& parts = Component();
        AddOnClickEvent(parts.close, [this] {
            quitState_ = MessageCenterPopupQuitState::NONE;
            Close();
        });
        AddOnClickEvent(parts.acceptAllButton, [this] { AcceptAll(); });
        SetLockit(parts.title, "MessageCenterPopup_Title");
        Layout();
    }

    // Going back counts as the player's own choice, like the close button, so no failure popup
    // follows.
    void Back() override {
        quitState_ = MessageCenterPopupQuitState::NONE;
        Popup::Back();
    }

    // Runs on show and again after a sign-in, so it has to set each part both ways and clear old
    // rows before adding new ones. The list and the accept-all button appear for any connected
    // player, even one with no friends or requests; rows are built only in HAS_GAME_FRIENDS.
    void Layout() {
        const MessageCenterPopupReferences& parts = Component();
        const bool connected = state_ != MessageCenterPopupState::NOT_CONNECTED;
        parts.empty.SetActive(!connected);
        parts.slots.SetActive(connected);
        SetLockit(parts.acceptAllButtonText, "MessageCenterPopup_ButtonSendAndAccept");
        parts.acceptAllButton->GetNode().SetActive(connected);
        ClearRows();
        if (state_ == MessageCenterPopupState::HAS_GAME_FRIENDS) {
            for (const RequestModel& request : Requests().Requests()) {
                auto row = std::make_shared<MessageCenterSlot>(Views(), request, [this](const RequestModel& model) {
                    model.type == PlayerRequestType::HEART_ASK ? TrySendReply(model) : TrySendAccept(model);
                });
                rows_.Add(request.id, std::move(row), parts.container);
            }
        }
        Describe();
    }

    // With friends but no request, it says that there is nothing, rather than showing an empty list.
    void Describe() {
        std::string_view key = "MessageCenterPopup_DescriptionNotConnected";
        if (state_ == MessageCenterPopupState::NO_GAME_FRIENDS) key = "MessageCenterPopup_DescriptionConnected";
        if (state_ == MessageCenterPopupState::HAS_GAME_FRIENDS && rows_.empty()) {
            key = "MessageCenterPopup_DescriptionEmpty";
        }
        SetLockit(Component().description, key);
    }

    void ClearRows() { rows_.Clear(); }

    void Remove(const std::string& id) {
        rows_.Remove(id);
        Describe();
    }

    // A deletion's answer reaches only the operation that asked for it, and only while the popup is open.
    std::function<void(RequestResult)> Guarded(std::function<void(RequestResult)> handler) {
        // The lifetime is taken when the handler is wrapped, not when the answer comes. operation_
        // therefore has to be renewed before this call; a later Renew or End makes the wrapped
        // handler do nothing.
        return [life = LifetimeRef(operation_), handler = std::move(handler)](RequestResult result) {
            if (life.Alive()) handler(result);
        };
    }

    // Answers an ask in two steps: send the reply, then let ReplySent delete the request and
    // remove its row. The buttons stay off across both steps.
    void TrySendReply(const RequestModel& model) {
        IAnalyticsHelper& analytics = AnalyticsOf(ApplicationServices());
        analytics.SendOrDeclineLivesToFriends("send_lives", 1);
        analytics.FBRequestFriendsForLives(1, "message_center", std::nullopt);
        DisableButtons();
        // A copy is kept because the model belongs to the row, while the later steps run after
        // this call has returned and still need the request after the row is removed.
        current_ = model;
        // A request the service no longer holds is not replied to again; it goes straight to the
        // deletion step, as if the reply had been sent.
        if (!Requests().Contains(model.id)) return ReplySent(RequestResult::Success);
        operation_.Renew();
        // The subscription comes before the sending, so an answer given during the call itself is
        // not missed.
        Requests().OnRepliesSent().Subscribe(operation_, [this](RequestResult result) {
            // Ends the subscription to replies, so this handler runs once for each sending. The
            // deletion that follows is then bound to the new operation.
            operation_.Renew();
            ReplySent(result);
        });
        Requests().SendReply(
            Translate("RequestHeartAskReply_Message", {{"username", OwnName(Services<SocialViewServices>())}}),
            Translate("RequestHeartAskReply_Title"), {model.fromPlayerId});
    }

    // Handles the reply's result and then the deletion's by the same rule. Cancel gives the
    // buttons back and keeps the row, any other result but Success closes toward the connection
    // popup, and only a Success in both steps removes the row.
    void ReplySent(RequestResult result) {
        if (result == RequestResult::Cancel) return EnableButtons();
        if (result != RequestResult::Success) return Quit(MessageCenterPopupQuitState::NO_INTERNET);
        Requests().Delete(current_, Guarded([this](RequestResult deleted) {
                              if (deleted == RequestResult::Cancel) return EnableButtons();
                              if (deleted != RequestResult::Success) {
                                  return Quit(MessageCenterPopupQuitState::NO_INTERNET);
                              }
                              Remove(current_.id);
                              EnableButtons();
                          }));
    }

    // Accepts a life that a friend has sent: the life is taken and the request deleted, with no
    // reply to the sender. The deletion's result is treated as in ReplySent, so the row goes only
    // on Success.
    void TrySendAccept(const RequestModel& model) {
        DisableButtons();
        current_ = model;
        // If the service has already dropped the request, no life is taken for it; only the
        // leftover row is removed.
        if (!Requests().Contains(model.id)) {
            Remove(model.id);
            return EnableButtons();
        }
        operation_.Renew();
        Requests().TakeLives({model});
        Requests().Delete(model, Guarded([this](RequestResult deleted) {
                              if (deleted == RequestResult::Cancel) return EnableButtons();
                              if (deleted != RequestResult::Success) {
                                  return Quit(MessageCenterPopupQuitState::NO_INTERNET);
                              }
                              Remove(current_.id);
                              EnableButtons();
                          }));
    }

    void AcceptAll() {
        // The button is shown even when there are no requests. Returning before the buttons go off
        // matters, because no operation starts here that would turn them on again.
        if (Requests().Requests().empty()) return;
        DisableButtons();
        operation_.Renew();
        // The helper reports one result for the whole batch, so the rows are cleared together on
        // Success and all stay on Cancel.
        Requests().Helper().OnCompleted().Subscribe(operation_, [this](RequestResult result) {
            operation_.Renew();
            if (result == RequestResult::Cancel) return EnableButtons();
            if (result != RequestResult::Success) return Quit(MessageCenterPopupQuitState::NO_INTERNET);
            ClearRows();
            Describe();
            EnableButtons();
        });
        Requests().Helper().AcceptAll();
    }

    // The state has to be set before Close, since OnPopupHidden reads it to choose what comes
    // next.
    void Quit(MessageCenterPopupQuitState state) {
        quitState_ = state;
        Close();
    }

    void OnPopupHidden() override {
        // Ended first, so that an answer arriving from here on cannot touch rows or open another
        // popup.
        operation_.End();
        AnalyticsOf(ApplicationServices()).SubScreens().MessageCenterEvent("close");
        ClearRows();
        const ICarPopups& popups = Views().Popups();
        // Captures the popups and not this popup, which may be gone by the time the player asks to
        // reopen. Reopening creates a new message popup with fresh state.
        const auto reopen = [&popups] { popups.Social().ShowMessageCenter(); };
        switch (quitState_) {
            // Input is activated here only when nothing follows; in the other two cases another
            // popup takes over.
            case MessageCenterPopupQuitState::NONE: Services<SocialViewServices>().InputService().Activate(); break;
            case MessageCenterPopupQuitState::NO_INTERNET: popups.Common().ShowConnect(reopen); break;
            case MessageCenterPopupQuitState::FB_FAIL:
                popups.Social().ShowFacebookFail(reopen);
                AnalyticsOf(ApplicationServices()).FailFacebookLoginInMessageWindowFromMap();
                break;
        }
    }

    MessageCenterPopupState state_ = MessageCenterPopupState::NONE;
    MessageCenterPopupQuitState quitState_ = MessageCenterPopupQuitState::NONE;
    // The request being answered. One field is enough, because the buttons are off until its
    // operation ends.
    RequestModel current_;
    RowList<MessageCenterSlot> rows_;
    std::shared_ptr<IFacebookLoginConnector> connector_;
    Lifetime operation_{Life()};
};

struct RequestSlotReferences : ViewReferences {
    Ref<Button> check;
    Node checker;
    Ref<Image> avatar;
    Ref<Label> name;

    void Members(MemberVisitor& member) override {
        ViewReferences::Members(member);
        member("Check", check);
        member("Checker", checker, "Check/checker");
        member("Placeholder", avatar, "Avatar/Placeholder");
        member("Name", name);
    }
};

/// A friend who may be asked for a life, ticked at first.
class RequestSlot final : public View<RequestSlotReferences> {
public:
    static constexpr PrefabType kPrefab{"RequestSlot", true};

    RequestSlot(ICarViews& views, Friend person, std::function<void(const std::string&)> onClick)
        : View(views, kPrefab), friend_(std::move(person)), onClick_(std::move(onClick)) {}

    // A click does not change the tick by itself: the popup updates its list of ids and then calls
    // Select or Unselect, so the tick and the list agree.
    void Select() { SetActive(true); }
    void Unselect() { SetActive(false); }
    bool IsActive() const { return isActive_; }

private:
    void OnShow() override {
        const RequestSlotReferences& parts = Component();
        // Set directly and not through SetActive, which would return early because isActive_
        // already starts as true. A pooled object whose check mark was left off would then show an
        // unticked box for a ticked friend.
        isActive_ = true;
        parts.checker.SetActive(true);
        AddOnClickEvent(parts.check, [this] { onClick_(friend_.playerId); });
        parts.avatar->SetSprite(ApplicationServices().SpriteFactoryService().Get("fakeAva/Default"));
        LoadAvatar(Services<SocialViewServices>(), UntilHidden(), friend_.url, parts.avatar);
        SetPlainText(parts.name, ShortName(friend_.name));
    }

    void SetActive(bool active) {
        if (isActive_ == active) return;
        isActive_ = active;
        Component().checker.SetActive(active);
    }

    Friend friend_;
    std::function<void(const std::string&)> onClick_;
    bool isActive_ = true;
};

struct RequestAskPopupReferences : PopupReferences {
    Node container;
    Node checkMark;
    Node empty;
    Ref<Label> title;
    Ref<Label> selectAll;
    Ref<Label> sendButtonText;
    Ref<Button> close;
    Ref<Button> sendButton;
    Ref<Button> checkButton;

    void Members(MemberVisitor& member) override {
        PopupReferences::Members(member);
        member("Container", container, "MainWindow/Content/Slots/Content");
        member("CheckMark", checkMark, "MainWindow/Content/SelectAllButton/Box/CheckMark");
        member("Empty", empty, "MainWindow/Content/Empty");
        member("Title", title);
        member("SelectAll", selectAll, "MainWindow/Content/SelectAllButton/SelectAll");
        member("SendButtonText", sendButtonText, "MainWindow/SendButton/Text");
        member("Close", close);
        member("SendButton", sendButton, "MainWindow/SendButton");
        member("CheckButton", checkButton, "MainWindow/Content/SelectAllButton");
    }
};

enum class RequestAskPopupQuitState { Default, Error };

/// Asks the ticked friends for lives in one request. Without an answer in 5 s it gives the buttons back and stays.
class RequestAskPopup final : public Popup<RequestAskPopupReferences> {
public:
    static constexpr PrefabType kPrefab{"RequestAskScreen", true};

    RequestAskPopup(ICarViews& views, Callback onClose)
        : Popup(views, kPrefab, PopupType::REQUEST_ASK), onClose_(std::move(onClose)) {}

    void EnableButtons() override {
        Popup::EnableButtons();
        rows_.SetButtonsEnabled(true);
    }
    void DisableButtons() override {
        Popup::DisableButtons();
        rows_.SetButtonsEnabled(false);
    }

private:
    void OnPopupShown() override {
        const RequestAskPopupReferences& parts = Component();
        CloseOnClick(parts.close);
        AddOnClickEvent(parts.sendButton, [this] { Send(); });
        AddOnClickEvent(parts.checkButton, [this] { SelectAll(); });
        SetLockit(parts.title, "RequestAskPopup_Title");
        SetLockit(parts.selectAll, "RequestAskPopup_SelectAll");
        SetLockit(parts.sendButtonText, "RequestAskPopup_ButtonOk");
        toSend_.clear();
        ClearRows();
        const SocialViewServices services = Services<SocialViewServices>();
        for (const Friend& person :
             services.FriendService().GetRequestableFriends(services.RequestService().SentRequests())) {
            auto row = std::make_shared<RequestSlot>(Views(), person, [this](const std::string& id) { Clicked(id); });
            rows_.Add(person.playerId, std::move(row), parts.container);
            toSend_.push_back(person.playerId);
        }
        // On at the start because each row added above is ticked and its id is already in toSend_.
        parts.checkMark.SetActive(true);
        // Nobody to ask: it says so, rather than offering an Ask that would do nothing.
        const bool nobody = toSend_.empty();
        parts.empty.SetActive(nobody);
        parts.checkButton->GetNode().SetActive(!nobody);
        parts.sendButton->GetNode().SetActive(!nobody);
    }

    void ClearRows() { rows_.Clear(); }

    // Toggles one friend, using the erase count to tell whether the id was ticked. With toSend_ at
    // a, b, c, a click on b leaves a, c, and another click gives a, c, b.
    void Clicked(const std::string& id) {
        RequestSlot* const row = rows_.Find(id);
        // A click for a row that is no longer listed is ignored, so no id without a row gets into
        // toSend_.
        if (row == nullptr) return;
        if (std::erase(toSend_, id) > 0) {
            row->Unselect();
        } else {
            toSend_.push_back(id);
            row->Select();
        }
    }

    // Goes by the mark and not by the single ticks. With the mark shown and one of three rows
    // unticked, a tap hides the mark and unticks all three; the next tap shows it and ticks all
    // three.
    void SelectAll() {
        const Node mark = Component().checkMark;
        const bool wasShown = mark.ActiveSelf();
        mark.SetActive(!wasShown);
        // The list is rebuilt from nothing, so ids ticked before are not added twice, and after a
        // select-all it follows the order of the rows.
        toSend_.clear();
        for (const auto& [id, row] : rows_) {
            if (wasShown) {
                row->Unselect();
            } else {
                row->Select();
                toSend_.push_back(id);
            }
        }
    }

    void Send() {
        DisableButtons();
        // The player may have unticked everyone. Nothing is sent then, and closing with the
        // default quit state runs onClose_.
        if (toSend_.empty()) return Close();
        operation_.Renew();
        IRequestService& requests = Services<SocialViewServices>().RequestService();
        // The answer and the timeout below are bound to the same operation, so whichever comes
        // first renews it and cancels the other.
        requests.OnAskForRequestsSent().Subscribe(operation_, [this](RequestResult result) { Answered(result); });
        requests.SendAskFor(
            Translate("RequestHeartAsk_Message", {{"username", OwnName(Services<SocialViewServices>())}}),
            Translate("RequestHeartAsk_Title"), toSend_);
        ApplicationServices().Rx().DelayMilliseconds(
            operation_,
            [this] {
                // Drops the subscription too, so an answer that comes after the timeout is
                // ignored. The ticks are kept, and the player can send again or close.
                operation_.Renew();
                EnableButtons();
            },
            kAskTimeoutMs);
    }

    void Answered(RequestResult result) {
        operation_.Renew();
        if (result == RequestResult::Error) {
            quitState_ = RequestAskPopupQuitState::Error;
            return Close();
        }
        if (result == RequestResult::Success) {
            // toSend_ still holds exactly the friends who were asked, because the buttons have
            // been off since the sending; its size is the number reported.
            AnalyticsOf(ApplicationServices())
                .FBRequestFriendsForLives(static_cast<int>(toSend_.size()), "request_ask", std::nullopt);
            quitState_ = RequestAskPopupQuitState::Default;
            return Close();
        }
        // Any other result, such as a cancel, keeps the popup open with its ticks, ready for
        // another try.
        quitState_ = RequestAskPopupQuitState::Default;
        EnableButtons();
    }

    void OnPopupHidden() override {
        operation_.End();
        ClearRows();
        if (quitState_ == RequestAskPopupQuitState::Error) {
            const ICarPopups& popups = Views().Popups();
            // After an error onClose_ is not called here but copied into the retry, so the
            // reopened popup calls it when it closes without an error. The copy is needed because
            // this popup may be gone by then.
            popups.Common().ShowConnect([&popups, onClose = onClose_] { popups.Social().ShowRequestAsk(onClose); });
            return;
        }
        // Reached after a sent request and also when the player just closes, so the callback means
        // that the popup is done, not that anyone was asked.
        CallIfSet(onClose_);
    }

    Callback onClose_;
    RequestAskPopupQuitState quitState_ = RequestAskPopupQuitState::Default;
    std::vector<std::string> toSend_;  // in the order they were ticked
    RowList<RequestSlot> rows_;
    Lifetime operation_{Life()};
};

}  // namespace

PopupPtr SocialPopups::ShowMessageCenter() {
    return views_.Popups().Manager().Create<MessageCenterPopup>();
}

PopupPtr SocialPopups::ShowRequestAsk(Callback onClose) {
    return views_.Popups().Manager().Create<RequestAskPopup>(std::move(onClose));
}

// Names both popups and both kinds of row, since each comes from a prefab of its own.
TemplateBindings MessageCenterTemplates() {
    return {BindingOf<MessageCenterPopup>(), BindingOf<MessageCenterSlot>(), BindingOf<RequestAskPopup>(),
            BindingOf<RequestSlot>()};
}

}  // namespace Vantor
