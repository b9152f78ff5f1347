/*
 * Builds nodes from JSON templates and checks inheritance, the short forms for rects, the binding
 * of references and the wording of errors. A References component lists its members by name, and
 * these are tied to nodes of the tree as it is added. The fixture registers two base templates,
 * and Make registers the JSON of each test as "Test", which is why the errors speak of
 * templates/Test.json.
 */
#include "engine/templates/references.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "tests/engine/stage.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct SlotReferences : References {
    Ref<Label> count;
    void Members(MemberVisitor& member) override { member("Count", count); }
};

struct ShopReferences : References {
    // Not a component, just a group of members with its own Members, so it is bound against one
    // child of "Offers" at a time.
    struct Offer {
        Ref<Button> buy;
        void Members(MemberVisitor& member) { member("Buy", buy); }
    };

    Ref<Label> title;
    Node badge;
    std::vector<Ref<SlotReferences>> slots;
    std::vector<std::vector<Node>> rows;
    std::vector<Offer> offers;
    Color tint;

    void Members(MemberVisitor& member) override {
        // The path may begin at any depth: in the Frame template the Ribbon lies below Window.
        member("Title", title, "Ribbon/Level");
        // Stays empty if there is no such node, where the other members would make the binding
        // fail.
        member.Optional("Badge", badge);
        // Gathers the nodes whose names fit the pattern, wherever they lie; in the test below they
        // are spread over two rows.
        member("Slots", slots, "Slot*");
        // The outer list has an entry for each child of "Rows", the inner one for each child of
        // that row.
        member("Rows", rows);
        member("Offers", offers);
        // A colour has no node to bind to, so its value comes from the "refs" of the template.
        member("Tint", tint);
    }
};

class Templates : public Stage {
protected:
    Templates() {
        // Four by two blocks make a picture of 40 x 20 pixels; the tests use its size, not its
        // colours.
        AddSprite("wide", {{1, 1, 1, 1}, {1, 1, 1, 1}});
        library.Add("Button", R"({"params": {"text": "OK", "size": 40}, "size": [100, 50], "Button": {},
                                  "/Text": {"Label": {"text": "${text}!", "size": "${size}"}}})");
        library.Add("Frame", R"({"params": {"title": "Hi"}, "/Window": {"size": 300,
            "/Ribbon": {"/Level": {"Label": {"text": "${title}", "size": 70}}}, "/Close": {"extends": "Button"}}})");
    }

    // Initialised before the constructor's body, which already adds templates through it.
    TemplateLibrary& library = runtime.Templates();
};

TEST_F(Templates, AnHeirChangesAddsAndRemovesWhatItInherits) {
    // "//Level" reaches a node at any depth, null removes a node or a component, and "index" 0
    // puts Yes ahead of the inherited Ribbon.
    WriteFile(resources / "templates/Popups/Ask.json", R"({"extends": "Frame", "params": {"yes": "Yes"},
        "//Level": {"Label": {"color": "#f00"}}, "/Window/Close": null,
        "/Window/Yes": {"extends": "Button", "with": {"text": "${yes}", "size": 22}, "Button": null, "index": 0}})");
    // The name works with the .prefab ending though the file is Ask.json. "title" is declared by
    // Frame, two levels up, and the number 7 turns into text, to which the Button template adds
    // its "!".
    const Node ask = Make(R"({"extends": "Popups/Ask.prefab", "with": {"title": "Quit?", "yes": 7}})");

    EXPECT_THAT(driver.Describe(), HasSubstr("  Test(Clone)\n    Window\n      Yes\n        Text \"7!\"\n"
                                             "      Ribbon\n        Level \"Quit?\"\n"));
    EXPECT_FALSE(ask.Search("Close") || ask.GetInChildren<Button>());
    EXPECT_EQ(ask.Search("Text").Get<Label>()->FontSize(), 22);
    const auto title = ask.Search("Level").Get<Label>();
    // The heir wrote only the colour, so the size from Frame stays: members are merged one by one.
    EXPECT_EQ(title->FontSize(), 70);
    EXPECT_EQ(title->GetColor(), Color::Hex(0xff0000));
    EXPECT_EQ(library.InstantiateInactive("Popups/Ask.prefab").Name(), "Ask(Clone)");
    EXPECT_FALSE(driver.IsShown("Ask"));
}

TEST_F(Templates, RectsAreWrittenBriefly) {
    // Boxes are left, bottom, width and height on a screen of 400 x 600. Margins run left, bottom,
    // right, top, so 1, 2, 3, 4 leave 396 x 594. Given only a height of 100, the 40 x 20 picture
    // becomes 200 wide. At the top, 50 high and moved down by 10, the lower edge is at 600 - 10 -
    // 50 = 540.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Label": "x"})", "0 0 400 600"},
        {R"({"margin": [1, 2, 3, 4]})", "1 2 396 594"},
        {R"({"Image": "wide", "pos": [10, 0]})", "190 290 40 20"},
        {R"({"Image": "wide", "height": 100})", "100 250 200 100"},
        {R"({"Image": "wide", "anchor": "stretch"})", "0 0 400 600"},
        {R"({"anchor": "top", "height": 50, "margin": [20, 0], "pos": [0, -10]})", "20 540 360 50"},
        {R"({"anchor": "bottom-right", "size": 30})", "370 0 30 30"},
        {R"({"anchor": [0.25, 0.5], "size": 20})", "90 290 20 20"},
        {R"({"anchor": [0, 0, 0.5, 1]})", "0 0 200 600"},
    };
    for (const auto& [json, box] : cases) EXPECT_EQ(Box(Make(json)), box) << json;
    EXPECT_FALSE(Make(R"({"SpriteRenderer": "wide"})").IsRect());
}

TEST_F(Templates, ReferencesBindByNameAndSurviveCloning) {
    // "repeat" counts ${n} from 1, so two copies give Slot1 and Slot2, and "." binds Count to the
    // slot's own node. No slot names SlotReferences; the component is added as the slot is bound.
    const Node made = Make(R"({"extends": "Frame", "refs": {"Tint": "#00f"},
        "/Rows": {"/Top": {"/Slot${n}": {"repeat": 2, "/Count": {"Label": "x${n}"}}},
                  "/Low": {"/Slot3": {"refs": {"Count": "."}, "Label": "x3"}}},
        "/Offers": {"/Offer${n}": {"repeat": 2, "/Buy": {"extends": "Button"}}}})");
    made.Add<ShopReferences>();

    // The copy must pass the same checks with its own nodes, so a reference left pointing into the
    // original would show.
    for (const Node shop : {made, made.Clone(canvas)}) {
        const auto parts = shop.Require<ShopReferences>();
        EXPECT_EQ(parts->title->GetNode(), shop.Search("Level"));
        EXPECT_FALSE(parts->badge);
        ASSERT_EQ(parts->slots.size(), 3u);
        EXPECT_EQ(parts->slots[1]->count->Text() + parts->slots[2]->count->Text(), "x2x3");
        EXPECT_EQ(parts->rows.at(1).at(0), shop.Search("Slot3"));
        EXPECT_EQ(parts->offers.at(1).buy->GetNode(), shop.Search("Offer2/Buy"));
        EXPECT_EQ(parts->tint, Color::Hex(0x0000ff));
    }
}

TEST_F(Templates, AnUnboundReferenceNamesTheFileAndTheMember) {
    const Node shop = Make(R"({"extends": "Frame", "/Slot1": {}})");
    // The message is compared in full. It names the slot and its component, where the node is
    // lacking, and not the shop that was being added.
    EXPECT_THAT([&] { shop.Add<ShopReferences>(); },
                ThrowsMessage<TemplateError>(
                    "templates/Test.json: /Slot1: SlotReferences: Count: not bound: there is no node 'Count'"));
    // The failed component does not stay on the node.
    EXPECT_FALSE(shop.Get<ShopReferences>());
}

// Of a key written twice a template would keep one value and lose the other without a word.
TEST_F(Templates, AKeyWrittenTwiceIsRefusedNamingTheFileAndTheKey) {
    EXPECT_THAT(
        [&] { library.Add("Pill", R"({"/Time": {"Label": {"wrap": false}, "Label": {"size": 16}}})"); },
        ThrowsMessage<Jastrel::Shared::JsonError>("templates/Pill.json: the key \"Label\" stands twice in one object"));
    EXPECT_FALSE(library.Has("Pill"));
}

TEST_F(Templates, MistakesNameTheFileAndTheNodeAndLeaveNothingBehind) {
    // Makes the component known by name, so that a template can ask for it.
    library.Components().Add<SlotReferences>();
    // Test does not exist yet at this point, as names are looked up when a template is built. The
    // last case closes the circle by letting Test extend Loop.
    library.Add("Loop", R"({"/Again": {"extends": "Test"}})");
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Imag": {}})", "Test.json: /A/B: unknown component 'Imag'"},
        {R"({"sise": 4})", "Test.json: /A/B: unknown key 'sise'"},
        {R"({"Image": "nope"})", "Test.json: /A/B: Image: sprite: There is no sprite 'nope'"},
        {R"({"Label": {"colour": "#fff"}})", "Test.json: /A/B: Label: there is no member 'colour'"},
        {R"({"Label": {"align": "up"}})", "Test.json: /A/B: Label: align: \"up\" is not one of left, center, right"},
        {R"({"size": [1, "2"]})", "Test.json: /A/B: size: expected 2 numbers"},
        {R"({"anchor": "north"})", "Test.json: /A/B: anchor: there is no anchor"},
        {R"({"Animator": "nope"})", "Test.json: /A/B: Animator: "},
        {R"({"SlotReferences": {}, "/Count": {}})",
         "Test.json: /A/B: SlotReferences: Count: not bound: 'Count' has no Label"},
        {R"({"extends": "Nope"})", "Test.json: /A/B: there is no template 'Nope'"},
        {R"({"extends": "../secret"})", "Test.json: /A/B: there is no template '../secret'"},
        {R"({"extends": "Button", "with": {"txt": 1}})",
         "Test.json: /A/B: templates/Button.json has no parameter 'txt'"},
        {R"({"Label": "${what}"})", "Test.json: /A/B: 'text' uses a parameter that is not declared"},
        {R"({"//Nope": {}})", "Test.json: /A/B: there is no node 'Nope'"},
        {R"({"extends": "Loop"})",
         "Loop.json: /Again: inheritance loops: templates/Test.json > templates/Loop.json > "},
    };
    for (const auto& [json, message] : cases) {
        // Wraps each snippet two levels deep, so the message has to carry the path /A/B and not
        // just the name of the file.
        EXPECT_THAT([&] { Make(fmt::format(R"({{"/A": {{"/B": {}}}}})", json)); },
                    ThrowsMessage<TemplateError>(HasSubstr(message)));
    }
    // By then A had been begun in many of the cases; a failure has to take down the part already
    // built.
    EXPECT_EQ(canvas.ChildCount(), 0);
}

}  // namespace
}  // namespace Engine
