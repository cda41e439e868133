// A small indented text format for content that people edit and review by hand (the interface
// layouts): one line per node, a key followed by its values, children indented under it.
//
//   # a comment
//   node Panel
//       size 860 1100
//       image panel
//           color panel
//       text "SETTINGS"
//
// Values are separated by spaces; "double quotes" keep spaces and take \" and \\; a '#' that
// begins a word and is followed by a space (or ends the line) starts a comment, so "#FF8800"
// is a value. A file indents with tabs or with spaces, not both. Every node keeps
// its file and line, so any error about it can name the exact place.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/DataPlace.h"

namespace rb {

class DataNode {
 public:
  size_t Size() const { return tokens_.size(); }
  // Token i, or "" past the end.
  const std::string& Token(size_t i) const;
  const std::string& Key() const { return Token(0); }
  const std::vector<std::string>& Tokens() const { return tokens_; }
  const std::vector<DataNode>& Children() const { return children_; }
  // The first child whose key is `key`, or nullptr.
  const DataNode* Find(const std::string& key) const;

  // Token i as a finite number; nullopt when missing, not a number, or inf/nan.
  std::optional<double> Number(size_t i) const;
  // Token i as a flag: true/false/on/off/yes/no; nullopt for anything else. A key with no value
  // reads as true (`bold` means `bold true`).
  std::optional<bool> Flag(size_t i) const;

  const std::string& File() const;
  int Line() const { return line_; }
  // This node's place, under the path `path`.
  DataPlace Place(const std::string& path = "") const { return {File(), line_, path}; }

  // Parses `text` (read from `file`, used in the places). On the first syntax error returns
  // nothing and sets `error` to a located line.
  static std::optional<std::vector<DataNode>> Parse(const std::string& text,
                                                    const std::string& file,
                                                    std::string* error = nullptr);
  // Reads and parses a file; a missing file is an error like a bad line.
  static std::optional<std::vector<DataNode>> Load(const std::string& path,
                                                   const std::string& shownName,
                                                   std::string* error = nullptr);

 private:
  std::vector<std::string> tokens_;
  std::vector<DataNode> children_;
  std::shared_ptr<const std::string> file_;
  int line_ = 0;
};

}  // namespace rb
