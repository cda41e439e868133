// The indented text format: nesting by indentation, quoted values, comments and colours, flags
// and numbers, and syntax errors located by line.
#include <gtest/gtest.h>

#include "platform/data/DataNode.h"

namespace rb {
namespace {

// Parses short literal texts and checks the nodes that come back, then the messages for texts that
// are refused. A node is reached by indexing the parsed list and its children, and is read by
// token position, where position 0 is the key. On failure the result tests false and the error
// string names the file it was given.
TEST(DataNodeTest, ReadsNestedNodesWithTheirLines) {
  const char* text =
      "# a layout\n"
      "node Panel\n"
      "    size 860 1100   # wide\n"
      "    text \"SET \\\"IT\\\"\" \n"
      "        bold\n"
      "    color #FF8800\n"
      "\n"
      "node Other\n";
  std::string error;
  auto nodes = DataNode::Parse(text, "data/ui/X.txt", &error);
  ASSERT_TRUE(nodes) << error;
  ASSERT_EQ(nodes->size(), 2u);
  const DataNode& panel = (*nodes)[0];
  EXPECT_EQ(panel.Tokens(), (std::vector<std::string>{"node", "Panel"}));
  EXPECT_EQ(panel.Line(), 2);
  ASSERT_EQ(panel.Children().size(), 3u);
  EXPECT_EQ(panel.Children()[0].Number(2), 1100);
  EXPECT_EQ(panel.Children()[0].Size(), 3u);  // the comment is gone
  const DataNode& label = panel.Children()[1];
  EXPECT_EQ(label.Token(1), "SET \"IT\"");
  EXPECT_EQ(label.Children()[0].Flag(1), true);  // a key alone reads as true
  EXPECT_EQ(label.Children()[0].Line(), 5);
  EXPECT_EQ(panel.Find("color")->Token(1), "#FF8800");
  EXPECT_EQ(panel.Children()[0].Place("Panel").Describe("bad"), "data/ui/X.txt:3: Panel: bad");
  EXPECT_EQ(panel.Token(7), "");
  EXPECT_FALSE(panel.Number(1));
  auto odd = DataNode::Parse("size nan 1e999 12px 0x10 -3.5\n", "f.txt");
  ASSERT_TRUE(odd);
  // A number must be finite, decimal and fill its token: nan, the overflowing 1e999, a unit suffix
  // and a hex prefix all read as no number.
  for (size_t i = 1; i <= 4; ++i) EXPECT_FALSE((*odd)[0].Number(i)) << (*odd)[0].Token(i);
  EXPECT_EQ((*odd)[0].Number(5), -3.5);
  EXPECT_EQ((*nodes)[1].Line(), 8);
}

TEST(DataNodeTest, SyntaxErrorsNameTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"a\n  b \"x\n", "f.txt:2: a quoted value is not closed"},
      {"a\n  b\n\tc\n", "f.txt:3: indentation mixes tabs and spaces"},
      {"a\n    b\n  c\n", "f.txt:3: indentation matches no outer line"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(DataNode::Parse(c.text, "f.txt", &error));
    EXPECT_EQ(error, c.error);
  }
  std::string error;
  // The path to open and the name to report are separate arguments; the message shows the second.
  EXPECT_FALSE(DataNode::Load("/nonexistent/layout.txt", "data/ui/Gone.txt", &error));
  EXPECT_EQ(error, "data/ui/Gone.txt: cannot read the file");
}

}  // namespace
}  // namespace rb
