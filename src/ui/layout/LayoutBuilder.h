// Builds screens and popups from their layout files in data/ui/ (one file per frame, plus
// reusable pieces). A layout is a tree of named nodes:
//
//   node SettingPopup                     # the root: a frame
//       stretch
//       component SettingPopup            # any registered component, fields set below it
//       node Panel
//           size 860 1000
//           image panel                   # sprite (or none), with color/type/fill below
//               color panel
//           transition show scale 0.7 1 0.25 ease OutBack
//           node btnClose from CloseButton   # a piece: data/ui/CloseButton.txt
//               anchor 1 1
//
// Node keys: anchor X Y | anchors MINX MINY MAXX MAXY (size 0 0 then) | pivot X Y | pos X Y |
// size W H (beyond the anchors' span) |
// stretch [LEFT BOTTOM RIGHT TOP] | scale S | rotation DEG | active BOOL; elements: image, text,
// button KIND, group, slider, canvas ORDER (pointer false: clicks pass through), component TYPE, transition SET KIND ..., node NAME.
// Every error is one located log line (file:line: Root/Path/node: what), and the layout still
// builds: an unknown sprite draws as the placeholder, a file that does not read becomes a
// placeholder panel. Components that bind nodes by name (frames) are bound once the tree is
// complete; a missing node, a node of the wrong kind and a button no field binds are errors of
// the same form. The root is returned inactive, so nothing wakes before it is placed.
#pragma once

#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace rb {

class LayoutBuilder {
 public:
  static constexpr const char* kFolder = "ui/";
  static constexpr const char* kPlaceholderSprite = "ui_missing";

  struct Result {
    GameObject* root = nullptr;
    std::vector<std::string> errors;
    bool placeholder = false;  // the file did not read: the root is a placeholder panel
  };

  // Builds data/ui/NAME.txt under `parent` (nullptr: a root object).
  static Result Build(const std::string& name, GameObject* parent);
  // The same from text, with `file` the name its places use.
  static Result BuildText(const std::string& text, const std::string& file, GameObject* parent);

  // Builds a frame's layout and returns its T: a placeholder gets a T so callers can show it.
  template <class T>
  static T* BuildFrame(const std::string& name, GameObject* parent,
                       std::vector<std::string>* errors = nullptr) {
    Result r = Build(name, parent);
    if (errors) *errors = r.errors;
    if (!r.root) return nullptr;
    T* frame = r.root->GetComponent<T>();
    return frame ? frame : r.root->AddComponent<T>();
  }

  // The names of every layout and piece in data/ui/ (for the check that builds them all).
  static std::vector<std::string> LayoutNames();
};

}  // namespace rb
