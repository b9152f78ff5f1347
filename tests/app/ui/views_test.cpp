/*
 * Drives cards, screens, the blend, icon columns, the hand, the throbber and the layers through
 * the simulated runtime that TestViews supplies. Card and its child Part write their lifecycle
 * callbacks into one shared list of strings, so a test can compare the exact order of events.
 * Fades and delays are stepped with driver.Run, which takes seconds.
 */
#include "app/ui/bases/views.h"

#include <gmock/gmock.h>

#include "app/shop/contracts/i_purchase_service.h"
#include "app/ui/blend_drawer.h"
#include "app/ui/car_screens.h"
#include "app/ui/contracts/i_car_view.h"
#include "app/ui/contracts/i_layers.h"
#include "app/ui/contracts/i_view_elements.h"
#include "app/ui/hand_drawer.h"
#include "app/ui/view_controllers.h"
#include "app/ui/view_elements.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/layout.h"
#include "tests/app/support/absent/absent_services.h"
#include "tests/app/support/views/test_views.h"

namespace Vantor {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

struct CardReferences : ViewReferences {
    Ref<Label> text;
    Ref<Button> button;
    Node part;

    void Members(MemberVisitor& member) override {
        ViewReferences::Members(member);
        member("Text", text);
        member("Button", button);
        member("Part", part);
    }
};

// Keys with a slash are child nodes, reached in tests by paths such as "Card/Button". No Text node
// is declared here: the label bound as "Text" comes with the extended button, and its key "Next"
// reads as "Continue".
constexpr char kCard[] = R"({
  "anchor": "stretch", "/Button": {"extends": "Kit/ButtonGreen", "with": {"key": "Next"}}, "/Part": {}
})";

struct Part : View<> {
    Part(ICarViews& views, Calls& calls) : View(views), calls(calls) {}
    void OnShow() override { calls.emplace_back("part shown"); }
    void OnHidden() override { calls.emplace_back("part hidden"); }

    Calls& calls;
};

struct Card : View<CardReferences> {
    explicit Card(ICarViews& views) : View(views, PrefabType{"Card", true}) {
        // The child gets a function rather than a node, because Component() throws while the card
        // holds no instance and a later Show may bring a different one.
        AddChild(part, [this] { return Component().part; });
    }
    void OnEarlyShow() override { Go().SetParent(Views().Layers().GetCanvas()); }
    void OnShow() override {
        calls.emplace_back("shown");
        AddOnClickEvent(Component().button, [this] { Hide(); });
        // Bound anew on each show and ended by hiding, so a poke sent to a hidden card adds
        // nothing to the list.
        poke.Subscribe(UntilHidden(), [this] { calls.emplace_back("poked"); });
    }
    void OnHidden() override { calls.emplace_back("hidden"); }
    using View::Component;

    // Declared before part, which keeps a reference to it: members are destroyed in reverse order,
    // so the list outlives the part.
    Calls calls;
    Part part{Views(), calls};
    Event<> poke;
};

// The number only makes distinct classes: Page<1> and Page<2> behave alike, yet the screen
// manager, which compares classes, takes them for different screens.
template <int>
struct Page : Screen<> {
    explicit Page(ICarViews& views) : Screen(views, {"Card"}) {}
    CarViewType Back() override { return CarViewType::None; }
    void Destroy() override { ReturnGameObject(); }
};

struct Views : testing::Test, TestViews {
    Views() { driver.GetRuntime().Templates().Add("Card", kCard); }
};

TEST_F(Views, AnElementShowsWithItsChildrenAndFallsSilentWhenItsButtonHidesIt) {
    Card card(views);
    card.Show();
    // Showing a shown card changes nothing, so the list below holds one "part shown" and one
    // "shown".
    card.Show();
    card.poke.Invoke();
    card.DisableButtons();
    EXPECT_FALSE(driver.CanTap(driver.At("Card/Button")));
    card.EnableButtons();
    driver.Tap("Card/Button");
    card.poke.Invoke();

    // The child reports before its parent both on showing and on hiding. "poked" appears once,
    // because the tap hid the card before the second Invoke.
    EXPECT_THAT(card.calls, ElementsAre("part shown", "shown", "poked", "part hidden", "hidden"));
    ASSERT_FALSE(driver.Platform().Audio().Voices().empty());
    EXPECT_THAT(driver.Platform().Audio().Voices().back().name, testing::HasSubstr("click"));
    EXPECT_THROW(card.Component(), std::logic_error);
}

TEST_F(Views, ThePartsAreThoseOfTheInstanceHeldNow) {
    Card first(views);
    Card second(views);
    first.Show();
    first.Hide();
    second.Show();
    // The first card's old instance was free for the second to take. A reference kept from the
    // first showing could then point into the other card, so the label is checked against the
    // object held now.
    first.Show();

    EXPECT_NE(first.Go(), second.Go());
    EXPECT_TRUE(first.Component().text->GetNode().IsWithin(first.Go()));
}

TEST_F(Views, AKeyInATemplateYieldsToTextThatCodeHasSet) {
    const Node card = services.PrefabService().Get({"Card"});
    const Ref<Label> label = card.GetOrAdd<CardReferences>()->text;
    EXPECT_EQ(label->Text(), "Continue");

    // The text is set before activation, so the last check would fail if activating the card wrote
    // the key's text over "12".
    label->SetText("12");
    card.SetActive(true);
    EXPECT_EQ(label->Text(), "12");
}

TEST_F(Views, AScreenOfTheCurrentClassIsIgnoredAndLetsGoOfItsObject) {
    ScreenManager& screens = views.Screens().Manager();
    screens.Show(std::make_shared<Page<1>>(views));
    const Node first = screens.Current()->Go();

    auto ignored = std::make_shared<Page<1>>(views);
    // Taken before the move below, which leaves the pointer empty. The screen already has its
    // object without having been shown.
    const Node unused = ignored->Go();
    screens.Show(std::move(ignored));
    EXPECT_TRUE(first.ActiveInHierarchy());
    EXPECT_FALSE(unused);

    screens.Show(std::make_shared<Page<2>>(views));
    EXPECT_FALSE(first);
    EXPECT_TRUE(screens.Current()->Go().ActiveInHierarchy());
}

TEST_F(Views, AFadeOutFinishesTheFadeBeforeItAndAFadeInDropsIt) {
    IBlend& blend = views.CarView().Blend();
    Calls calls;
    blend.Show();
    // This callback never runs: the next ShowWithFade replaces the fade and drops what was to
    // follow it.
    blend.ShowWithFade(IBlend::kDefaultColor, 1, [&] { calls.emplace_back("dropped"); });
    blend.ShowWithFade(IBlend::kDefaultColor, 1, [&] { calls.emplace_back("in"); });
    // Starting a fade out completes the running fade in at once, so "in" is called although no
    // time has passed, and "out" follows after half a second.
    blend.HideWithFade(0.5F, [&] { calls.emplace_back("out"); });
    driver.Run(2);

    EXPECT_THAT(calls, ElementsAre("in", "out"));
    EXPECT_FALSE(blend.Go().ActiveSelf());
}

TEST_F(Views, IconsStandInTheOrderOfTheirPriorities) {
    const Node column = views.CarView().LeftIconContainer();
    for (const int priority : {3, 1, 2})
        column.AddChild(std::to_string(priority)).Add<LayoutElement>()->SetPriority(priority);
    views.CarView().RebuildLeftContainerLayout();

    EXPECT_EQ(column.Child(0).Name() + column.Child(1).Name() + column.Child(2).Name(), "123");
}

TEST_F(Views, TheHandTapsWhereItIsDrawnAndLetsRealTapsThrough) {
    Card card(views);
    card.Show();
    int touches = 0;
    views.BlendDrawer().Draw(BlendDrawerSize::Medium);
    views.HandDrawer().Draw(Vec2(0), false);
    views.HandDrawer().OnHandTouched().Subscribe(views.Life(), [&] { ++touches; });
    Screenshot("hand");
    EXPECT_EQ(touches, 1);
    EXPECT_TRUE(driver.CanTap(driver.At("Card/Button")));

    // Drawn with true, the hand raises no touch during a whole second, so the count stays at 1.
    views.HandDrawer().Undraw();
    views.HandDrawer().Draw(Vec2(0), true);
    driver.Run(1);
    EXPECT_EQ(touches, 1);
}

TEST_F(Views, OnlyASlowPurchaseShowsTheThrobber) {
    AddAbsentServices(services);
    views.Create<PurchaseViewController>(views, services);
    IPurchaseService& purchase = services.Purchase();
    const IThrobber& throbber = views.Elements().Throbber();

    purchase.OnPurchaseStarted().Invoke();
    driver.Run(0.2F);
    purchase.OnPurchaseFailed().Invoke();
    // This wait brings the time since the start to 0.4 s, past the 0.3 s at which the next
    // purchase shows its throbber. A delay that outlived its failed purchase would be caught here.
    driver.Run(0.2F);
    EXPECT_FALSE(throbber.IsActive());

    purchase.OnPurchaseStarted().Invoke();
    driver.Run(0.3F);
    EXPECT_TRUE(throbber.IsActive());
    purchase.OnPurchaseFailed().Invoke();
    driver.Run(0.3F);
    EXPECT_FALSE(throbber.IsActive());
    EXPECT_FALSE(views.CarView().Blend().Go().ActiveSelf());
}

TEST(Layers, MeasureTheViewAsInPortraitOnce) {
    // The orthographic size is half the height. Size 5 at 500x1000 gives 10 high and 10 * 0.5 = 5
    // wide; at 2000x1000 the view is 20 by 10 and its sides are swapped to 10 by 20.
    const struct {
        float size;
        Vec2 screen;
        Vec2 dimensions;
    } cases[] = {{5, {500, 1000}, {5, 10}}, {5, {2000, 1000}, {10, 20}}, {9.6F, {1080, 1920}, {10.8F, 19.2F}}};
    for (const auto& c : cases) {
        // Each case needs views of its own, because the layers keep their first measurement. The
        // camera is therefore set up before Dimensions() is first read.
        TestViews views;
        Camera& camera = views.driver.GetScene().GetCamera();
        camera.SetOrthographicSize(c.size);
        camera.SetScreen(c.screen, {{0, 0}, c.screen});
        ILayers& layers = views.views.Layers();
        EXPECT_NEAR(layers.Dimensions().x, c.dimensions.x, 1e-4F) << c.size << " " << c.screen.x;
        EXPECT_NEAR(layers.Dimensions().y, c.dimensions.y, 1e-4F) << c.size << " " << c.screen.x;
        camera.SetOrthographicSize(2 * c.size);
        EXPECT_NEAR(layers.Dimensions().y, c.dimensions.y, 1e-4F) << "once measured, it stays";
    }
}

}  // namespace
}  // namespace Vantor
