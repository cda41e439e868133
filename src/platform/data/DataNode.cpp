/*
 * Turns indented text into a tree of nodes. Load reads the whole file and passes it to Parse,
 * which splits each line with Tokenize and uses a stack of open nodes to find the line's parent.
 * Values stay text until Number or Flag is asked for one, so a malformed number is not a parse
 * error. The nodes of one parse share a single string for the file name.
 */
#include "platform/data/DataNode.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace rb {
namespace {

// Token and File return references, so their empty result has to be an object that outlives the
// call.
const std::string kEmpty;

// Splits one line into tokens; false with `error` on an unterminated quote.
bool Tokenize(const std::string& line, size_t from, std::vector<std::string>& out,
              std::string& error) {
  size_t i = from;
  while (i < line.size()) {
    char c = line[i];
    // A carriage return counts as blank because getline leaves it on lines that end in CR LF.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#' && (i + 1 >= line.size() || line[i + 1] == ' ' || line[i + 1] == '\t' ||
                            line[i + 1] == '\r' || line[i + 1] == '#')) {
      break;  // "# comment"; "#FF8800" is a value
    } else if (c == '"') {
      std::string token;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char q = line[i++];
        if (q == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          token += line[i++];
        } else if (q == '"') {
          closed = true;
          break;
        } else {
          token += q;
        }
      }
      if (!closed) {
        error = "a quoted value is not closed";
        return false;
      }
      // An empty pair of quotes still adds a token, so an empty value counts in Size.
      out.push_back(std::move(token));
    } else {
      // Inside a bare word, quotes and '#' are ordinary characters: a"b c" gives the two tokens
      // a"b and c".
      size_t end = i;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
      out.push_back(line.substr(i, end - i));
      i = end;
    }
  }
  return true;
}

}  // namespace

const std::string& DataNode::Token(size_t i) const {
  return i < tokens_.size() ? tokens_[i] : kEmpty;
}

const std::string& DataNode::File() const {
  return file_ ? *file_ : kEmpty;
}

const DataNode* DataNode::Find(const std::string& key) const {
  for (const DataNode& c : children_)
    if (c.Key() == key) return &c;
  return nullptr;
}

std::optional<double> DataNode::Number(size_t i) const {
  if (i >= tokens_.size() || tokens_[i].empty()) return std::nullopt;
  const std::string& t = tokens_[i];
  // Plain decimals only: no hex, no inf or nan.
  if (t.find_first_not_of("0123456789.+-eE") != std::string::npos) return std::nullopt;
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  // The end check rejects "1-2", where strtod stops after the 1; the finite check rejects "1e999",
  // which overflows to infinity.
  if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<bool> DataNode::Flag(size_t i) const {
  if (i >= tokens_.size()) return true;
  const std::string& t = tokens_[i];
  if (t == "true" || t == "on" || t == "yes") return true;
  if (t == "false" || t == "off" || t == "no") return false;
  return std::nullopt;
}

std::optional<std::vector<DataNode>> DataNode::Parse(const std::string& text,
                                                     const std::string& file, std::string* error) {
  auto shared = std::make_shared<const std::string>(file);
  DataNode root;  // holds the top-level nodes as children
  // The chain of open nodes with their indentation; the root sits at -1.
  std::vector<std::pair<DataNode*, int>> open{{&root, -1}};
  // Set by the first space or tab that indents any line, even a blank or comment line, and kept
  // for the rest of the text.
  char indentChar = 0;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& what) {
    if (error) *error = DataPlace{file, number, ""}.Describe(what);
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++number;
    size_t indent = 0;
    while (indent < line.size() && (line[indent] == ' ' || line[indent] == '\t')) {
      if (!indentChar) indentChar = line[indent];
      if (line[indent] != indentChar) {
        // Whitespace-only and comment lines may hold anything.
        size_t rest = line.find_first_not_of(" \t\r");
        if (rest == std::string::npos || line[rest] == '#') break;
        return fail("indentation mixes tabs and spaces");
      }
      ++indent;
    }
    DataNode node;
    std::string why;
    if (!Tokenize(line, indent, node.tokens_, why)) return fail(why);
    // Blank and comment lines leave before the stack is touched, so their indentation never closes
    // an open node.
    if (node.tokens_.empty()) continue;
    node.file_ = shared;
    node.line_ = number;
    const int depth = static_cast<int>(indent);
    // The value -2 means that no node was closed, so the line is a child of the deepest open one.
    // With nodes open at 0, 4 and 8, a line at 4 closes 8 and 4 and becomes a child of 0; a line
    // at 2 closes the same two but is refused, since the last one closed was at 4.
    int popped = -2;
    while (open.back().second >= depth) {
      popped = open.back().second;
      open.pop_back();
    }
    if (popped != -2 && popped != depth) return fail("indentation matches no outer line");
    DataNode* parent = open.back().first;
    parent->children_.push_back(std::move(node));
    // Children are stored by value: pointers into the open chain stay valid because only the
    // deepest open node grows, and a new sibling closes the previous one first.
    open.emplace_back(&parent->children_.back(), depth);
  }
  // Text without any nodes gives an empty list, not nullopt, so callers can tell it from an error.
  return std::move(root.children_);
}

std::optional<std::vector<DataNode>> DataNode::Load(const std::string& path,
                                                    const std::string& shownName,
                                                    std::string* error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    if (error) *error = shownName + ": cannot read the file";
    return std::nullopt;
  }
  std::ostringstream s;
  s << f.rdbuf();
  return Parse(s.str(), shownName, error);
}

}  // namespace rb
