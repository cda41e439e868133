// Where a piece of content sits: the file, the line (0 when not known) and the path by names of
// the thing it describes ("ResultPopup/Panel/btnNext"). Every content error is written through
// it, so all loaders name places the same way:
//   data/ui/ResultPopup.txt:41: ResultPopup/Panel/btnNext: unknown sprite "buton_green"
#pragma once

#include <string>

namespace rb {

struct DataPlace {
  std::string file;
  int line = 0;
  std::string path;

  // The place followed by `what`, in the form above; missing parts are left out.
  std::string Describe(const std::string& what) const {
    std::string out = file;
    if (!file.empty() && line > 0) out += ":" + std::to_string(line);
    if (!out.empty()) out += ": ";
    if (!path.empty()) out += path + ": ";
    return out + what;
  }
  // The same place one level down the path.
  DataPlace Child(const std::string& name, int childLine) const {
    return {file, childLine, path.empty() ? name : path + "/" + name};
  }
};

}  // namespace rb
