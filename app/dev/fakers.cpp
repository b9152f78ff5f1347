/*
 * Backs two tester windows that stand in for real events: a purchase of a typed amount and a
 * change of country. Each Init keeps a pointer to the services, gets the controls through its refs
 * component and subscribes the clicks, so it must run before a click can act. The payment window
 * stays open for more purchases, while the location window swaps its form for a message after
 * saving.
 */
#include "app/dev/fakers.h"

#include <fmt/format.h>

#include "app/shop/contracts/i_payer_stats_service.h"
#include "app/shop/contracts/i_purchase_service.h"
#include "app/state/contracts/i_car_player_prefs_service.h"
#include "app/state/contracts/i_game_state_service.h"
#include "shared/text.h"

namespace Vantor {

std::optional<Money> ReadPrice(std::string_view text) {
    std::string_view digits = text;
    // The sign is left out of the check only; Parse still gets the whole text. "-4.99" and ".5"
    // pass the check, while "." has no digit and "1.2.3" has two points.
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    const bool wellFormed =
        std::count(digits.begin(), digits.end(), '.') <= 1 &&
        std::any_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
    return wellFormed ? Money::Parse(text) : std::nullopt;
}

void PaymentFakerRefs::Members(MemberVisitor& member) {
    member("Segment", segment);
    member("Input", input);
    member("Add", add);
    member("Close", close);
}

void PaymentFakerWindow::Init(ICarServices& services) {
    services_ = &services;
    refs_ = GetNode().GetOrAdd<PaymentFakerRefs>();
    refs_->add->OnClick().Subscribe(Life(), [this] { Add(); });
    refs_->close->OnClick().Subscribe(Life(), [this] { GetNode().Destroy(); });
}

// Text that is no amount records nothing; the window stays, and says why, for the tester to mend it.
void PaymentFakerWindow::Add() {
    const std::string& typed = refs_->input->Text();
    const std::optional<Money> price = ReadPrice(typed);
    if (!price) {
        refs_->segment->SetText(fmt::format("\"{}\" is no amount: type digits and a point, such as 4.99", typed));
        return;
    }
    // Saving comes last, after both records of the purchase are made. The typed text stays, so
    // another click records the amount again.
    services_->PayerStats().IncreaseMoneySpend(*price);
    services_->Purchase().FakePurchase(*price);
    services_->GameStateService().SaveAndSync();
    refs_->segment->SetText(fmt::format("A purchase of {} USD is recorded", price->ToString(2)));
}

void LocationFakerRefs::Members(MemberVisitor& member) {
    member("Save", save);
    member("ExitMain", exitMain);
    member("ExitMessage", exitMessage);
    member("InputField", inputField);
    member("MainPanel", mainPanel);
    member("MessagePanel", messagePanel);
    member("SaveMessage", saveMessage);
}

void LocationFaker::Init(ICarServices& services) {
    services_ = &services;
    component_ = GetNode().GetOrAdd<LocationFakerRefs>();
    for (const Ref<Button>& exit : {component_->exitMain, component_->exitMessage})
        exit->OnClick().Subscribe(Life(), [this] { GetNode().Destroy(); });
    component_->save->OnClick().Subscribe(Life(), [this] { OnSave(); });
}

void LocationFaker::OnSave() {
    const std::string code = ToUpper(component_->inputField->Text());
    services_->PlayerPrefs().SaveString("country", code);
    // Each panel is flipped, not set, so this swaps form and message only while exactly one of
    // them is active.
    for (const Node panel : {component_->messagePanel, component_->mainPanel}) panel.SetActive(!panel.ActiveSelf());
    component_->saveMessage->SetText(fmt::format("{} {} {}", kPrefix, code, kSuffix));
}

}  // namespace Vantor
