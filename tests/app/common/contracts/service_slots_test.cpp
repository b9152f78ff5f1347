/*
 * Checks a container that holds one service for each slot, a slot being an interface with an
 * optional tag. Services are created, added or lent, then found by interface, reached late through
 * a handle, or displaced by a double until the container is sealed. The greeters write their word
 * into a shared string when they are destroyed, so the tests can read both the moment and the
 * order in which services go.
 */
#include "app/common/contracts/service_slots.h"

#include <functional>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

namespace Vantor {
namespace {

using testing::AllOf;
using testing::HasSubstr;

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Hello() const = 0;
};

struct Greeter final : IGreeter {
    // The string behind the pointer must outlive the greeter, whose destructor writes to it.
    explicit Greeter(std::string word, std::string* gone = nullptr) : word(std::move(word)), gone(gone) {}
    ~Greeter() override {
        if (gone != nullptr) *gone += word + " ";
    }
    std::string Hello() const override { return word; }

    std::string word;
    std::string* gone;
};

// Serves only as a tag in template arguments, so it needs no definition.
struct Second;

struct Slots final : ServiceSlots {
    // The services go here, while the object is still a whole Slots and before the base class is
    // destroyed.
    ~Slots() { DestroyServices(); }
};

TEST(ServiceSlots, ASecondServiceForOneSlotIsRefusedByNameAndTheFirstStays) {
    Greeter lent("lent");
    const struct {
        const char* way;
        std::function<void(Slots&)> fill;
    } ways[] = {
        {"create", [](Slots& slots) { slots.Create<IGreeter, Greeter>("made"); }},
        {"add", [](Slots& slots) { slots.Add<IGreeter>(std::make_unique<Greeter>("added")); }},
        {"lend", [&](Slots& slots) { slots.Lend<IGreeter>(lent); }},
    };
    // Every way of filling a slot is tried after every way, itself included, which makes nine
    // pairs.
    for (const auto& first : ways) {
        for (const auto& second : ways) {
            SCOPED_TRACE(std::string(first.way) + " then " + second.way);
            Slots slots;
            first.fill(slots);
            // Comparing the address afterwards shows that the very same service stayed, not merely
            // one that answers alike.
            const IGreeter* const kept = slots.Find<IGreeter>();
            try {
                second.fill(slots);
                ADD_FAILURE() << "The slot took a second service";
            } catch (const std::logic_error& error) {
                EXPECT_THAT(error.what(), AllOf(HasSubstr("holds a service already"), HasSubstr("IGreeter")));
            }
            EXPECT_EQ(slots.Find<IGreeter>(), kept);
        }
    }

    // A tag makes a slot of its own.
    Slots slots;
    slots.Create<IGreeter, Greeter>("first");
    slots.Create<IGreeter, Greeter, Second>("second");
    EXPECT_EQ(slots.Get<IGreeter>().Hello(), "first");
    // The extra parentheses keep the macro from taking the comma between the template arguments as
    // its own.
    EXPECT_EQ((slots.Get<IGreeter, Second>().Hello()), "second");
}

TEST(ServiceSlots, AReplacedServiceLivesOnUntilTheOthersGoAndOnlyAFilledSlotIsReplaced) {
    std::string gone;
    Greeter lent("lent");
    {
        // The inner block destroys the container first, while the string and the lent greeter are
        // still alive.
        Slots slots;
        EXPECT_THROW((slots.Replace<IGreeter, Greeter>("refused", &gone)), std::logic_error);
        EXPECT_THROW(slots.ReplaceLent<IGreeter>(lent), std::logic_error);
        EXPECT_EQ(slots.Find<IGreeter>(), nullptr);
        // The replacement was built before the empty slot refused it, and it was destroyed at
        // once.
        EXPECT_EQ(gone, "refused ");
        gone.clear();

        slots.Create<IGreeter, Greeter>("real", &gone);
        const IGreeter& real = slots.Get<IGreeter>();
        slots.Replace<IGreeter, Greeter>("double", &gone);
        EXPECT_EQ(slots.Get<IGreeter>().Hello(), "double");
        EXPECT_EQ(real.Hello(), "real") << "whoever took the first one still holds it";
        // A lent service displaces the double as well, but nothing has been destroyed so far.
        slots.ReplaceLent<IGreeter>(lent);
        EXPECT_EQ(slots.Get<IGreeter>().Hello(), "lent");
        EXPECT_EQ(gone, "");
    }
    // The services go in the reverse order of their making. The lent one is not the container's to
    // destroy.
    EXPECT_EQ(gone, "double real ");
}

// A service made before its peer is handed the peer's slot, and reaches whatever fills it at the time of each use.
TEST(ServiceSlots, ALatePeerIsTheOneInItsSlotAtEachUse) {
    Slots slots;
    const Late<IGreeter> peer(slots);
    const Late<IGreeter, Second> tagged(slots);
    EXPECT_EQ(peer.Find(), nullptr);
    // Find answers an empty slot with null, but using the handle throws.
    EXPECT_THROW(*peer, std::logic_error);

    slots.Create<IGreeter, Greeter>("made later");
    slots.Create<IGreeter, Greeter, Second>("tagged");
    EXPECT_EQ(peer->Hello(), "made later");
    EXPECT_EQ(tagged->Hello(), "tagged");
    // The handle was made before either service, and follows the slot to the double without being
    // told.
    slots.Replace<IGreeter, Greeter>("double");
    EXPECT_EQ((*peer).Hello(), "double");
    EXPECT_EQ(peer.Find(), &slots.Get<IGreeter>());
}

// A double takes its slot as the service is made, from the service that it displaces, so every service made after is
// handed the double. Once the container's services have been handed to each other, a swap could not reach them.
TEST(ServiceSlots, ADoubleTakesItsSlotAsTheServiceIsMadeAndASealedContainerRefusesASwap) {
    struct Loud final : IGreeter {
        explicit Loud(const IGreeter& built) : built(built) {}
        std::string Hello() const override { return built.Hello() + "!"; }
        // Refers to the displaced service, which must therefore live as long as this double.
        const IGreeter& built;
    };
    struct Host {
        const IGreeter& peer;  // as a service's constructor takes it
    };
    Greeter lent("lent");
    Doubles<Slots> doubles;
    // The same double is registered twice, so the second wraps the first and the greeting gains
    // two exclamation marks.
    doubles.Add<IGreeter>([](Slots&, IGreeter& built) { return std::make_unique<Loud>(built); });
    doubles.Add<IGreeter>([](Slots&, IGreeter& built) { return std::make_unique<Loud>(built); });
    doubles.Lend<IGreeter, Second>(lent);

    std::string gone;
    // One set of doubles serves two containers in turn, so each launch must get doubles around its
    // own greeter.
    for (const char* launch : {"first", "second"}) {
        SCOPED_TRACE(launch);
        Slots slots;
        slots.UseDoubles(doubles);
        slots.Create<IGreeter, Greeter>(launch, &gone);
        // The reference is taken once and never looked up again, so the double must already be in
        // the slot.
        const Host host{slots.Get<IGreeter>()};
        slots.Create<IGreeter, Greeter, Second>("tagged");
        EXPECT_EQ(host.peer.Hello(), std::string(launch) + "!!") << "each double displaces the one before";
        EXPECT_EQ((slots.Get<IGreeter, Second>().Hello()), "lent");

        // From here on the slot cannot change, for made and lent replacements alike, and the
        // host's reference stays the one in the slot.
        slots.Seal();
        try {
            slots.Replace<IGreeter, Greeter>("too late");
            ADD_FAILURE() << "A sealed container took a double";
        } catch (const std::logic_error& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr("handed out"), HasSubstr("IGreeter")));
        }
        EXPECT_THROW((slots.ReplaceLent<IGreeter, Second>(lent)), std::logic_error);
        EXPECT_EQ(&slots.Get<IGreeter>(), &host.peer);
    }
    // Each greeter is destroyed with its own container at the end of a round, although a double
    // had displaced it.
    EXPECT_EQ(gone, "first second ") << "the displaced service lives as long as its container";

    // A container that uses no doubles keeps what it makes.
    Slots plain;
    plain.Create<IGreeter, Greeter>("plain");
    EXPECT_EQ(plain.Get<IGreeter>().Hello(), "plain");
}

}  // namespace
}  // namespace Vantor
