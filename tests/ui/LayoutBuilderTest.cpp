// Layouts as data: every shipped layout builds without an error line; bad layouts give one
// located line each and a visible placeholder; pieces, references by path, registered fields and
// bindings by name.
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "scenes/InterfaceScene.h"
#include "ui/ButtonBase.h"
#include "ui/ConfirmPopup.h"
#include "ui/ObjectsDisplay.h"
#include "ui/UiFixture.h"
#include "ui/layout/LayoutBuilder.h"

namespace rb::test {
namespace {

// Builds interface trees from layout text and checks both the objects that result and the error
// lines. Most tests pass a short text through `FromText`, which gives back a root, a list of
// errors and a placeholder flag; the others load shipped layouts by name. Errors are also written
// to the log, so the tests compare the two. Component names in a layout resolve only after
// registration, which `SetUp` does before any build.
class LayoutBuilderTest : public UiFixture {
 protected:
  // The base set-up comes first, then registration, so that names such as ConfirmPopup in the
  // texts below are known to the builder.
  void SetUp() override {
    UiFixture::SetUp();
    RegisterInterfaceComponents();
  }
  // The path is only a label for the error lines; the layout comes from `text`, so no such file
  // has to exist.
  LayoutBuilder::Result FromText(const std::string& text) {
    return LayoutBuilder::BuildText(text, "data/ui/Test.txt", nullptr);
  }
  // Keeps only error entries, in the order they were logged; warnings and plain messages are
  // passed over.
  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (auto& l : logs.lines)
      if (l.type == LogType::Error) out.push_back(l.message);
    return out;
  }
  LogCapture logs;
};

TEST_F(LayoutBuilderTest, EveryShippedLayoutBuildsWithoutAnErrorLine) {
  const auto names = LayoutBuilder::LayoutNames();
  // Without a lower bound, an empty list of names would skip the loop and let the test pass with
  // nothing built.
  EXPECT_GE(names.size(), 8u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    LayoutBuilder::Result r = LayoutBuilder::Build(name, nullptr);
    EXPECT_FALSE(r.placeholder);
    ASSERT_NE(r.root, nullptr);
    EXPECT_FALSE(r.root->activeSelf());  // built under an inactive root
    // The message after `<<` is evaluated only when the check fails, so `front()` is not called on
    // an empty list.
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
  }
  // Also catches errors that were logged during a build but not returned in its result.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(LayoutBuilderTest, BadLayoutsGiveOneLocatedLineEach) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"node P\n  text \"open\n", "data/ui/Test.txt:2: a quoted value is not closed"},
      {"node P\n  node A\n\tsize 1 1\n", "data/ui/Test.txt:3: indentation mixes tabs and spaces"},
      {"node P\n    node A\n  size 1 1\n", "data/ui/Test.txt:3: indentation matches no outer line"},
      {"node P\n  node Panel\n    node btnNext\n      image buton_green\n",
       "data/ui/Test.txt:4: P/Panel/btnNext: unknown sprite \"buton_green\""},
      {"node P\n  node T\n    text \"x\"\n      size huge\n",
       "data/ui/Test.txt:4: P/T: unknown font size \"huge\""},
      {"node P\n  node T\n    text \"x\"\n      size 900\n",
       "data/ui/Test.txt:4: P/T: unknown font size \"900\""},
      {"node P\n  node B\n    image panel\n    button FancyButton\n",
       "data/ui/Test.txt:4: P/B: unknown button kind \"FancyButton\""},
      {"node P\n  node B\n    image panel\n    button ButtonBase\n",
       "data/ui/Test.txt:2: P/B: button B is bound to no field"},
      {"node P\n  component ConfirmPopup\n",
       "data/ui/Test.txt:1: P: no node \"confirmButton\" for ConfirmPopup.confirmButton"},
      {"node P\n  component NoSuchThing\n",
       "data/ui/Test.txt:2: P: unknown component \"NoSuchThing\""},
      {"node P\n  colour red\n", "data/ui/Test.txt:2: P: unknown key \"colour\""},
      {"node P\n  node A\n    image panel\n      color mauve\n",
       "data/ui/Test.txt:4: P/A: unknown colour \"mauve\""},
      {"node P\n  node Looks\n    component ObjectsDisplay\n      lstGameObject On\n",
       "data/ui/Test.txt:4: P/Looks: lstGameObject: no node at \"On\""},
      {"node P\n  node X from NoPiece\n",
       "data/ui/Test.txt:2: P/X: unknown piece \"NoPiece\" (no data/ui/NoPiece.txt)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The log is shared by all cases, and the count below must cover this one alone.
    logs.Clear();
    LayoutBuilder::Result r = FromText(c.text);
    ASSERT_NE(r.root, nullptr);  // never a crash, always something to show
    ASSERT_FALSE(r.errors.empty());
    // Only the first error has to match; a text may give more, as long as each is logged once,
    // which the next check covers.
    EXPECT_EQ(r.errors.front(), c.error);
    EXPECT_EQ(Errors().size(), r.errors.size());
    // Removes the tree of this case so that the next one starts without it.
    Object::DestroyImmediate(r.root);
  }
}

TEST_F(LayoutBuilderTest, WrongKindAndPlaceholdersAreVisible) {
  // Holds two separate faults: a `confirmButton` node that exists but carries no button, and an
  // unknown sprite. Neither stops the rest of the tree from being built.
  LayoutBuilder::Result r = FromText(
      "node P\n"
      "  component ConfirmPopup\n"
      "  node confirmButton\n"
      "    image panel\n"
      "  node Broken\n"
      "    image buton_green\n");
  ASSERT_NE(r.root, nullptr);
  // Searched for rather than expected first, since the same text also yields the sprite error and
  // the order is not the point here.
  EXPECT_NE(std::find(r.errors.begin(), r.errors.end(),
                      "data/ui/Test.txt:3: P/confirmButton: confirmButton is not a RippleButton "
                      "(ConfirmPopup.confirmButton)"),
            r.errors.end());
  Image* broken = r.root->transform().Find("Broken")->gameObject()->GetComponent<Image>();
  // The node and its image survive a bad sprite name; only the sprite is swapped for the
  // placeholder.
  EXPECT_EQ(broken->sprite, LayoutBuilder::kPlaceholderSprite);

  // An unclosed quote makes the whole text unreadable, so in place of a partial tree the result is
  // flagged and its root holds a `Placeholder` node.
  LayoutBuilder::Result unreadable = FromText("node P\n  text \"open\n");
  EXPECT_TRUE(unreadable.placeholder);
  EXPECT_EQ(unreadable.errors.size(), 1u);
  ASSERT_NE(unreadable.root->transform().Find("Placeholder"), nullptr);
  ConfirmPopup* frame = LayoutBuilder::BuildFrame<ConfirmPopup>("NoSuchLayout", nullptr);
  ASSERT_NE(frame, nullptr);  // the caller still gets a frame it can show
  EXPECT_EQ(logs.Count("data/ui/NoSuchLayout.txt: cannot read the layout"), 1);
  // Adds up every captured line of any type: one for the missing file plus the errors of the two
  // texts. A single extra or doubled message would break the sum.
  EXPECT_EQ(logs.lines.size(), 1u + r.errors.size() + unreadable.errors.size());
}

TEST_F(LayoutBuilderTest, PiecesReferencesAndFieldsComeFromData) {
  // The `ok` button names an action and builds without error, whereas the bare ButtonBase in the
  // table of bad layouts is reported as bound to no field.
  LayoutBuilder::Result r = FromText(
      "node P\n"
      "  stretch 10 20 30 40\n"
      "  node ok from BigButton\n"
      "    anchor 0.5 0\n"
      "    pos 0 120\n"
      "    button ButtonBase\n"
      "      clickScale 0.8\n"
      "      action close\n"
      "    node Caption from ButtonCaption\n"
      "      text \"GO\"\n"
      "  node Looks\n"
      "    component ObjectsDisplay\n"
      "      lstGameObject B A\n"
      "      indexSelect 1\n"
      "    node A\n"
      "    node B\n");
  ASSERT_TRUE(r.errors.empty()) << r.errors.front();
  auto* rt = r.root->GetComponent<RectTransform>();
  // The four `stretch` numbers act as left, bottom, right and top insets. The size shrinks by 10 +
  // 30 = 40 and 20 + 40 = 60, and the centre moves by (10 - 30) / 2 = -10 and (20 - 40) / 2 = -10.
  EXPECT_EQ(rt->sizeDelta, (Vector2{-40, -60}));
  EXPECT_EQ(rt->anchoredPosition, (Vector2{-10, -10}));
  GameObject* ok = r.root->transform().Find("ok")->gameObject();
  // The text gives `ok` no size of its own, so this one can only come from BigButton.
  EXPECT_EQ(ok->GetComponent<RectTransform>()->sizeDelta, (Vector2{520, 150}));  // from the piece
  EXPECT_FLOAT_EQ(ok->GetComponent<ButtonBase>()->clickScale, 0.8f);
  EXPECT_EQ(ok->transform().Find("Caption")->gameObject()->GetComponent<Text>()->text, "GO");
  EXPECT_EQ(ok->transform().childCount(), 1);  // refined, not made twice
  auto* looks = r.root->transform().Find("Looks")->gameObject()->GetComponent<ObjectsDisplay>();
  ASSERT_EQ(looks->lstGameObject.size(), 2u);
  // The list keeps the order written in the field, B before A, although A is declared first. Both
  // nodes come after the component that refers to them, so references may point forward.
  EXPECT_EQ(looks->lstGameObject[0]->name, "B");
  EXPECT_EQ(looks->indexSelect, 1);
}

TEST_F(LayoutBuilderTest, ScrollViewsMasksAndLayoutGroupsComeFromData) {
  LayoutBuilder::Result r = FromText(
      "node List\n"
      "  size 400 300\n"
      "  image panel\n"
      "  component Mask\n"
      "  component ScrollRect\n"
      "    content Content\n"
      "    horizontal false\n"
      "  node Content\n"
      "    anchors 0 1 1 1\n"
      "    pivot 0.5 1\n"
      "    component VerticalLayoutGroup\n"
      "      spacing 10\n"
      "      padding 5 5 20 0\n"
      "      childAlignment upper-center\n"
      "      fitContent true\n"
      "    node A\n"
      "      size 300 100\n"
      "    node B\n"
      "      size 300 100\n");
  ASSERT_TRUE(r.errors.empty()) << r.errors.front();
  auto* scroll = r.root->GetComponent<ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // The reference is given as a node name above the node's own declaration and must end up as the
  // built object.
  EXPECT_EQ(scroll->content->gameObject()->name, "Content");
  auto* group =
      r.root->transform().Find("Content")->gameObject()->GetComponent<VerticalLayoutGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->spacing, 10);
  // The third of the four padding values, 5 5 20 0, is the top one.
  EXPECT_FLOAT_EQ(group->padding.top, 20);
  EXPECT_EQ(group->childAlignment, TextAnchor::UpperCenter);
  EXPECT_TRUE(group->fitContent);

  // The component is known but the value of its field is not, so the error is placed on the
  // field's line, 3, and not on the component's.
  LayoutBuilder::Result bad =
      FromText("node L\n  component GridLayoutGroup\n    constraint Rows\n");
  ASSERT_EQ(bad.errors.size(), 1u);
  EXPECT_EQ(bad.errors[0], "data/ui/Test.txt:3: L: unknown constraint \"Rows\"");
}

TEST_F(LayoutBuilderTest, FramesBindTheirFieldsByNodeName) {
  ConfirmPopup* popup = LayoutBuilder::BuildFrame<ConfirmPopup>("ConfirmPopup", nullptr);
  ASSERT_NE(popup, nullptr);
  // Stops the test here if binding failed, before the pointer is followed below.
  ASSERT_NE(popup->confirmButton.get(), nullptr);
  EXPECT_EQ(popup->confirmButton->gameObject()->name, "confirmButton");
  EXPECT_EQ(popup->confirmText->gameObject()->name, "confirmText");
  ASSERT_NE(popup->showAnimation.get(), nullptr);
  EXPECT_EQ(popup->showAnimation->transitions.size(), 2u);
  // A copy binds to its own nodes.
  GameObject* copy = GameObject::Instantiate(popup->gameObject());
  auto* copied = copy->GetComponent<ConfirmPopup>();
  // The button sits two levels below the root, so its grandparent must be the copy. If the fields
  // still pointed into the original, pressing or animating the copy would act on the wrong popup.
  EXPECT_EQ(copied->confirmButton->gameObject()->parent()->parent(), copy);
  EXPECT_EQ(copied->showAnimation->gameObject(), copy);
  // The nested references must move too: the animation sits on the copy's root, and its first
  // transition on a direct child of that root.
  EXPECT_EQ(copied->showAnimation->transitions[0]->gameObject()->parent(), copy);
}

}  // namespace
}  // namespace rb::test
