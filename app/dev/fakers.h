#pragma once

#include <optional>
#include <string_view>

#include "app/common/contracts/i_car_services.h"
#include "engine/scene/component.h"
#include "engine/templates/references.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "shared/money.h"

namespace Vantor {

/// An amount as a tester types it: an optional sign, digits and at most one point. "4,99" is no amount.
std::optional<Money> ReadPrice(std::string_view text);

struct PaymentFakerRefs : References {
    Ref<Label> segment;
    Ref<TextInput> input;
    Ref<Button> add;
    Ref<Button> close;

    void Members(MemberVisitor& member) override;
};

/// "PurchaseFaker": records a purchase of the typed amount without the store, once a click.
class PaymentFakerWindow : public Component {
public:
    void Init(ICarServices& services);

private:
    void Add();

    ICarServices* services_ = nullptr;
    Ref<PaymentFakerRefs> refs_;
};

struct LocationFakerRefs : References {
    Ref<Button> save;
    Ref<Button> exitMain;
    Ref<Button> exitMessage;
    Ref<TextInput> inputField;
    Node mainPanel;
    Node messagePanel;
    Ref<Label> saveMessage;

    void Members(MemberVisitor& member) override;
};

/// "LocationFaker": keeps a country code for the country service to take at the next start.
class LocationFaker : public Component {
public:
    static constexpr std::string_view kPrefix = "Location changed to:";
    static constexpr std::string_view kSuffix = "\n Please restart app!";

    void Init(ICarServices& services);

private:
    void OnSave();

    ICarServices* services_ = nullptr;
    Ref<LocationFakerRefs> component_;
};

}  // namespace Vantor
