/*
 * Turns the text of a layout into a tree of game objects with components, and reports what it
 * cannot apply as errors that carry a place. Build loads the text and hands it to BuildText, which
 * parses it and runs one LayoutBuild. That build applies lines in file order, then runs the
 * deferred steps that look nodes up by path, then binds components to nodes; the later stages need
 * the complete tree. An unknown key costs only its own line, while unreadable text or a missing
 * root yields a visible placeholder panel.
 */
#include "ui/layout/LayoutBuilder.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "platform/Assets.h"
#include "platform/Debug.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/data/DataNode.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBack.h"
#include "ui/ButtonBase.h"
#include "ui/HoldButton.h"
#include "ui/RippleButton.h"
#include "ui/TweenFrame.h"
#include "ui/layout/UiComponents.h"
#include "ui/layout/UiPalette.h"

namespace rb {
namespace {

// Counts pieces inside pieces, not nested nodes. A piece that uses itself would otherwise recurse
// without end, since each use loads and applies its text again.
constexpr int kMaxPieceDepth = 8;
// Marks on screen what did not resolve: an unknown sprite, piece or button kind, or a colour name
// the palette lacks.
const Color kPlaceholderColor{1, 0, 0.85f, 1};

// The path shown in messages. Assets are looked up by the same path without the leading "data/".
std::string ShownName(const std::string& name) {
  return "data/" + std::string(LayoutBuilder::kFolder) + name + ".txt";
}

// A one-word name sits in the middle of the other axis: "top" is upper centre, "left" is middle
// left. The map is built on the first call and kept, so iterators from separate calls can be
// compared.
const std::map<std::string, TextAnchor>& Alignments() {
  static const std::map<std::string, TextAnchor> a{
      {"upper-left", TextAnchor::UpperLeft},     {"top-left", TextAnchor::UpperLeft},
      {"upper-center", TextAnchor::UpperCenter}, {"top", TextAnchor::UpperCenter},
      {"upper-right", TextAnchor::UpperRight},   {"top-right", TextAnchor::UpperRight},
      {"middle-left", TextAnchor::MiddleLeft},   {"left", TextAnchor::MiddleLeft},
      {"center", TextAnchor::MiddleCenter},      {"middle-center", TextAnchor::MiddleCenter},
      {"middle-right", TextAnchor::MiddleRight}, {"right", TextAnchor::MiddleRight},
      {"lower-left", TextAnchor::LowerLeft},     {"bottom-left", TextAnchor::LowerLeft},
      {"lower-center", TextAnchor::LowerCenter}, {"bottom", TextAnchor::LowerCenter},
      {"lower-right", TextAnchor::LowerRight},   {"bottom-right", TextAnchor::LowerRight},
  };
  return a;
}

// Names must match exactly, including case; TransitionLine reports others as unknown options.
const std::map<std::string, Ease>& Eases() {
  static const std::map<std::string, Ease> e{
      {"Linear", Ease::Linear},       {"InQuad", Ease::InQuad},   {"OutQuad", Ease::OutQuad},
      {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic},
      {"InBack", Ease::InBack},       {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
      {"InSine", Ease::InSine},       {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
      {"OutExpo", Ease::OutExpo},     {"InExpo", Ease::InExpo},
  };
  return e;
}

// The component types BindAll checks when it reports unbound buttons. A further, unrelated button
// type has to be added here to be covered by that report.
bool IsButton(const GameObject& g) {
  return g.GetComponent<ButtonBase>() || g.GetComponent<RippleButton>() ||
         g.GetComponent<HoldButton>();
}

// One build of one layout file.
class LayoutBuild final : public FieldContext {
 public:
  // The palette is held by reference and must outlive the build. One object serves one Root call,
  // because places, claims and errors collect in its members.
  LayoutBuild(std::string file, const UiPalette& palette)
      : file_(std::move(file)), palette_(palette) {}

  // In the order found. Each is also logged as it is added, so a caller need not log them again.
  std::vector<std::string> errors;

  // Builds the first node or piece in the file and reports every other top-level entry without
  // giving up. Null comes back only when there is no root at all.
  GameObject* Root(const std::vector<DataNode>& nodes, GameObject* parent) {
    const DataNode* top = nullptr;
    for (const DataNode& n : nodes) {
      if ((n.Key() == "node" || n.Key() == "piece") && !top) {
        top = &n;
      } else {
        Error(n.Place(), "a layout holds one root: 'node NAME' (a frame) or 'piece NAME'");
      }
    }
    if (!top) {
      Error(DataPlace{file_, 0, ""}, "no 'node NAME' root in the file");
      return nullptr;
    }
    isPiece_ = top->Key() == "piece";
    if (top->Token(1).empty()) Error(top->Place(), top->Key() + " needs a name");
    GameObject* root = GameObject::Create(top->Token(1).empty() ? "Layout" : top->Token(1), parent);
    // Switched off before any component is added, so the tree is assembled on an inactive object
    // unless the layout's root has its own `active` line.
    root->SetActive(false);
    root_ = root;
    FillNode(*top, root, root->name, 0);
    // A path may name a node written further down, so path lookups wait until all lines are
    // applied. Binding comes last, when the tree and the fields set by path are in place.
    RunDeferred();
    BindAll(root);
    return root;
  }

  // FieldContext
  GameObject* Resolve(const std::string& path) override {
    // Paths start at the node whose line named them, or at the root after a slash. On node Panel,
    // "Icon" and "./Icon" mean the same child, "/Panel/Icon" is searched from the root, and "/" is
    // the root itself. RunDeferred sets base_, so relative paths give null before the deferred
    // stage.
    if (path == ".") return base_;
    if (!path.empty() && path[0] == '/') {
      const std::string rest = path.substr(1);
      if (rest.empty()) return root_;
      Transform* t = root_->transform().Find(rest);
      return t ? t->gameObject() : nullptr;
    }
    if (!base_) return nullptr;
    Transform* t = base_->transform().Find(path.rfind("./", 0) == 0 ? path.substr(2) : path);
    return t ? t->gameObject() : nullptr;
  }
  void Defer(std::function<std::string()> step) override {
    // The field setter passes neither node nor place, so both come from the members that SetField
    // fills just before it calls the registry.
    deferred_.push_back({current_, currentPlace_, std::move(step)});
  }
  std::optional<Color> NamedColor(const std::string& name) override {
    return palette_.FindColor(name);
  }

 private:
  struct Deferred {
    GameObject* base;
    DataPlace place;
    std::function<std::string()> step;
  };

  void Error(const DataPlace& place, const std::string& what) {
    errors.push_back(place.Describe(what));
    Debug::LogError(errors.back());
  }

  // The lines of `node` applied to `g` (path: its path by names for errors).
  void FillNode(const DataNode& node, GameObject* g, const std::string& path, int pieceDepth) {
    // Overwritten when a layout refines a node that a piece made, so later binding errors point at
    // the refining line.
    places_[g] = node.Place(path);
    auto* rt = g->GetComponent<RectTransform>();
    // Line takes the RectTransform by reference and ApplyPiece dereferences it unchecked, so it
    // has to exist before either runs.
    if (!rt) rt = g->AddComponent<RectTransform>();
    // The piece is applied first and the node's own lines after it, so the layout overrides what
    // the piece set.
    if (node.Token(2) == "from") {
      if (node.Size() != 4) {
        Error(node.Place(path), "expected 'node NAME from PIECE'");
      } else if (pieceDepth >= kMaxPieceDepth) {
        Error(node.Place(path), "pieces nest too deep (a piece that uses itself?)");
      } else {
        ApplyPiece(node.Token(3), node.Place(path), g, path, pieceDepth + 1);
      }
    } else if (node.Size() > 2) {
      Error(node.Place(path), "unexpected \"" + node.Token(2) + "\" after the node's name");
    }
    for (const DataNode& line : node.Children()) Line(line, g, *rt, path, pieceDepth);
  }

  // Applies the lines under the piece's root straight to `g`; the root makes no node of its own
  // and its name is not used. Paths in errors run through the node that uses the piece, while the
  // text is parsed under the piece's file name. If the piece is missing or does not parse, `g`
  // gets the placeholder image, and the lines written under the using node still apply afterwards.
  void ApplyPiece(const std::string& piece, const DataPlace& at, GameObject* g,
                  const std::string& path, int depth) {
    const std::string shown = ShownName(piece);
    const std::string asset = std::string(LayoutBuilder::kFolder) + piece + ".txt";
    auto text = Assets::Exists(asset) ? Assets::LoadText(asset) : std::nullopt;
    if (!text) {
      Error(at, "unknown piece \"" + piece + "\" (no " + shown + ")");
      MakePlaceholder(g);
      return;
    }
    std::string why;
    auto nodes = DataNode::Parse(*text, shown, &why);
    if (!nodes) {
      Error(at, "piece \"" + piece + "\" does not read: " + why);
      MakePlaceholder(g);
      return;
    }
    const DataNode* top = nullptr;
    for (const DataNode& n : *nodes)
      if (n.Key() == "piece" || n.Key() == "node") top = &n;
    if (!top) {
      Error(at, "piece \"" + piece + "\" has no root");
      return;
    }
    auto* rt = g->GetComponent<RectTransform>();
    for (const DataNode& line : top->Children()) Line(line, g, *rt, path, depth);
  }

  void MakePlaceholder(GameObject* g) {
    // Reuses an Image that is already there, so an `image` line that fails after adding one does
    // not leave two.
    auto* image = g->GetComponent<Image>();
    if (!image) image = g->AddComponent<Image>();
    image->sprite = LayoutBuilder::kPlaceholderSprite;
    image->color = kPlaceholderColor;
  }

  // Reads exactly two numbers from token `at` on. `pos 10 20` has size 3 and passes; `pos 10` and
  // `pos 10 20 30` are reported and give nothing, and the caller then keeps the old value.
  std::optional<Vector2> Pair(const DataNode& line, const std::string& path, size_t at = 1) {
    auto a = line.Number(at), b = line.Number(at + 1);
    if (!a || !b || line.Size() != at + 2) {
      Error(line.Place(path), line.Key() + " takes two numbers");
      return std::nullopt;
    }
    return Vector2{static_cast<float>(*a), static_cast<float>(*b)};
  }

  // Gives a usable colour in either case: an unknown name is reported and the placeholder colour
  // stands in, so callers assign the result without a check.
  Color ColorOf(const DataNode& line, const std::string& path, size_t at = 1) {
    if (auto c = palette_.FindColor(line.Token(at))) return *c;
    Error(line.Place(path), "unknown colour \"" + line.Token(at) + "\"");
    return kPlaceholderColor;
  }

  // Applies one line to `g`. Where two keys write the same field the later line wins, so order
  // matters: `anchors` clears a size set before it, and `stretch` replaces anchors, pivot, size
  // and position together.
  void Line(const DataNode& line, GameObject* g, RectTransform& rt, const std::string& path,
            int depth) {
    const std::string& key = line.Key();
    if (key == "node") {
      const std::string name = line.Token(1);
      if (name.empty()) {
        Error(line.Place(path), "node needs a name");
        return;
      }
      // A node a piece already made is refined, not made twice.
      GameObject* child = nullptr;
      // The match is by name among direct children, so two `node Icon` lines under one parent also
      // fill the same node.
      for (auto& c : g->children())
        if (c->name == name) child = c.get();
      if (!child) child = GameObject::Create(name, g);
      FillNode(line, child, path + "/" + name, depth);
    } else if (key == "anchor") {
      if (auto v = Pair(line, path)) rt.anchorMin = rt.anchorMax = *v;
    } else if (key == "anchors") {
      auto a = line.Number(1), b = line.Number(2), c = line.Number(3), d = line.Number(4);
      if (!a || !b || !c || !d || line.Size() != 5)
        return Error(line.Place(path), "anchors takes four numbers (min x y, max x y)");
      rt.anchorMin = {static_cast<float>(*a), static_cast<float>(*b)};
      rt.anchorMax = {static_cast<float>(*c), static_cast<float>(*d)};
      rt.sizeDelta = {0, 0};  // spread anchors size the node; a later `size` adds to them
    } else if (key == "pivot") {
      if (auto v = Pair(line, path)) rt.pivot = *v;
    } else if (key == "pos") {
      if (auto v = Pair(line, path)) rt.anchoredPosition = *v;
    } else if (key == "size") {
      if (auto v = Pair(line, path)) rt.sizeDelta = *v;
    } else if (key == "stretch") {
      float inset[4] = {0, 0, 0, 0};
      if (line.Size() != 1 && line.Size() != 5) {
        Error(line.Place(path), "stretch takes no insets or four (left bottom right top)");
        return;
      }
      // All insets are read before anything is written, so a bad number leaves the node's
      // rectangle as it was.
      for (size_t i = 1; i < line.Size(); ++i) {
        auto n = line.Number(i);
        if (!n) {
          Error(line.Place(path), "stretch takes numbers");
          return;
        }
        inset[i - 1] = static_cast<float>(*n);
      }
      rt.anchorMin = {0, 0};
      rt.anchorMax = {1, 1};
      rt.pivot = {0.5f, 0.5f};
      // Insets 10 20 30 40 give a size delta of (-40, -60) and a position of (-10, -10). In a
      // parent 1000 wide the node is 960 wide and centred at 490, so it runs from 10 to 970,
      // leaving 10 on the left and 30 on the right.
      rt.sizeDelta = {-(inset[0] + inset[2]), -(inset[1] + inset[3])};
      rt.anchoredPosition = {(inset[0] - inset[2]) / 2, (inset[1] - inset[3]) / 2};
    } else if (key == "scale") {
      auto s = line.Number(1);
      if (!s || line.Size() != 2) return Error(line.Place(path), "scale takes a number");
      g->transform().SetLocalScale({static_cast<float>(*s), static_cast<float>(*s), 1});
    } else if (key == "rotation") {
      auto r = line.Number(1);
      if (!r || line.Size() != 2) return Error(line.Place(path), "rotation takes degrees");
      g->transform().SetLocalEulerZ(static_cast<float>(*r));
    } else if (key == "active") {
      auto f = line.Flag(1);
      if (!f) return Error(line.Place(path), "active takes true or false");
      g->SetActive(*f);
    } else if (key == "image") {
      ImageLine(line, g, path);
    } else if (key == "text") {
      TextLine(line, g, path);
    } else if (key == "button") {
      ButtonLine(line, g, path);
    } else if (key == "group") {
      GroupLine(line, g, path);
    } else if (key == "slider") {
      SliderLine(line, g, path);
    } else if (key == "canvas") {
      CanvasLine(line, g, path);
    } else if (key == "component") {
      ComponentLine(line, g, path);
    } else if (key == "transition") {
      TransitionLine(line, g, path);
    } else {
      Error(line.Place(path), "unknown key \"" + key + "\"");
    }
  }

  void ImageLine(const DataNode& line, GameObject* g, const std::string& path) {
    auto* image = g->GetComponent<Image>();
    if (!image) image = g->AddComponent<Image>();
    const std::string sprite = line.Token(1);
    // A wrong token count is reported but the lines below still apply. The word `none` leaves the
    // sprite as it is, so on an image from a piece it does not remove the piece's sprite.
    if (line.Size() != 2) {
      Error(line.Place(path), "image takes a sprite name (or none)");
    } else if (sprite != "none") {
      if (palette_.HasSprite(sprite) || Sprites::Has(sprite)) {
        image->sprite = sprite;
        // A sprite with a border is drawn sliced by default. A `type` or `fill` line below can
        // still change that, because the child lines run later.
        if (!Sprites::Get(sprite).border.IsZero()) image->type = Image::Type::Sliced;
      } else {
        Error(line.Place(path), "unknown sprite \"" + sprite + "\"");
        // The child lines are skipped, so a `color` or `alpha` among them cannot hide the marker.
        MakePlaceholder(g);
        return;
      }
    }
    for (const DataNode& c : line.Children()) {
      const std::string& k = c.Key();
      if (k == "color") {
        // An alpha below 1 survives a colour change, so `alpha` and `color` may come in either
        // order: after `alpha 0.5`, an opaque colour still ends at 0.5. The colour's own alpha
        // counts only while the image is fully opaque.
        const float alpha = image->color.a;
        image->color = ColorOf(c, path);
        if (alpha < 1) image->color.a = alpha;
      } else if (k == "alpha") {
        auto a = c.Number(1);
        if (!a)
          Error(c.Place(path), "alpha takes a number from 0 to 1");
        else
          image->color.a = static_cast<float>(*a);
      } else if (k == "type") {
        static const std::map<std::string, Image::Type> types{{"simple", Image::Type::Simple},
                                                              {"sliced", Image::Type::Sliced},
                                                              {"filled", Image::Type::Filled}};
        auto it = types.find(c.Token(1));
        if (it == types.end())
          Error(c.Place(path), "unknown image type \"" + c.Token(1) + "\"");
        else
          image->type = it->second;
      } else if (k == "fill") {
        static const std::map<std::string, Image::FillMethod> methods{
            {"horizontal", Image::FillMethod::Horizontal},
            {"vertical", Image::FillMethod::Vertical},
            {"radial", Image::FillMethod::Radial360}};
        auto it = methods.find(c.Token(1));
        auto amount = c.Number(2);
        if (it == methods.end() || !amount) {
          Error(c.Place(path), "expected 'fill horizontal|vertical|radial AMOUNT [ORIGIN]'");
          continue;
        }
        // A `fill` line switches the type by itself, so no `type filled` is needed. The origin is
        // optional and keeps its present value when left out.
        image->type = Image::Type::Filled;
        image->fillMethod = it->second;
        image->SetFillAmount(static_cast<float>(*amount));
        if (auto origin = c.Number(3)) image->fillOrigin = static_cast<int>(*origin);
      } else if (k == "raycast") {
        auto f = c.Flag(1);
        if (!f)
          Error(c.Place(path), "raycast takes true or false");
        else
          image->raycastTarget = *f;
      } else if (k == "aspect") {
        auto f = c.Flag(1);
        if (!f)
          Error(c.Place(path), "aspect takes true or false");
        else
          image->preserveAspect = *f;
      } else {
        Error(c.Place(path), "unknown image key \"" + k + "\"");
      }
    }
  }

  void TextLine(const DataNode& line, GameObject* g, const std::string& path) {
    auto* text = g->GetComponent<Text>();
    // The defaults go on only when the component is new. Refining a text from a piece keeps the
    // piece's font size, colour and alignment, though the string itself is replaced on each `text`
    // line.
    if (!text) {
      text = g->AddComponent<Text>();
      text->raycastTarget = false;
      text->alignment = TextAnchor::MiddleCenter;
      if (auto c = palette_.FindColor("text")) text->color = *c;
      if (auto s = palette_.FindSize("body")) text->fontSize = *s;
    }
    if (line.Size() > 2) Error(line.Place(path), "text takes one value (quote text with spaces)");
    text->text = line.Token(1);
    for (const DataNode& c : line.Children()) {
      const std::string& k = c.Key();
      if (k == "size") {
        text->fontSize = FontSize(c, path, text->fontSize);
      } else if (k == "color") {
        text->color = ColorOf(c, path);
      } else if (k == "align") {
        auto it = Alignments().find(c.Token(1));
        if (it == Alignments().end())
          Error(c.Place(path), "unknown alignment \"" + c.Token(1) + "\"");
        else
          text->alignment = it->second;
      } else if (k == "bold") {
        // Without a readable flag the key counts as true: a bare `bold` turns it on and `bold
        // false` turns it off. The keys `wrap` and `raycast` work the same way.
        text->bold = c.Flag(1).value_or(true);
      } else if (k == "wrap") {
        text->wrap = c.Flag(1).value_or(true);
      } else if (k == "bestfit") {
        text->resizeTextForBestFit = true;
        // The first value is the smallest size and the second the largest. One that does not read
        // is reported; the minimum then keeps its value and the maximum takes the font size set so
        // far.
        text->resizeTextMinSize = FontSize(c, path, text->resizeTextMinSize, 1);
        text->resizeTextMaxSize = FontSize(c, path, text->fontSize, 2);
      } else if (k == "outline") {
        text->outline = true;
        text->outlineColor = ColorOf(c, path);
        // `outline NAME 2` gives the distance (2, -2). Without the number the present distance
        // stays.
        if (auto w = c.Number(2))
          text->effectDistance = {static_cast<float>(*w), -static_cast<float>(*w)};
      } else if (k == "shadow") {
        text->shadow = true;
        text->shadowColor = ColorOf(c, path);
      } else if (k == "raycast") {
        text->raycastTarget = c.Flag(1).value_or(true);
      } else {
        Error(c.Place(path), "unknown text key \"" + k + "\"");
      }
    }
  }

  // Tries a palette name first, then a whole number within the palette's limits. A fraction such
  // as 24.5 fails the comparison with its truncated value 24, so it is reported and `fallback` is
  // returned.
  int FontSize(const DataNode& c, const std::string& path, int fallback, size_t at = 1) {
    const std::string& v = c.Token(at);
    if (auto named = palette_.FindSize(v)) return *named;
    if (auto n = c.Number(at); n && *n == static_cast<int>(*n) && *n >= UiPalette::kMinFontSize &&
                               *n <= UiPalette::kMaxFontSize)
      return static_cast<int>(*n);
    Error(c.Place(path), "unknown font size \"" + v + "\"");
    return fallback;
  }

  // The kind has to be on the button list as well as in the registry, so an ordinary component
  // cannot be added through a `button` line. An unknown kind shows the placeholder and drops the
  // lines below it.
  void ButtonLine(const DataNode& line, GameObject* g, const std::string& path) {
    const std::string kind = line.Token(1);
    const ComponentRegistry::TypeInfo* type =
        UiComponents::IsButtonKind(kind) ? ComponentRegistry::Find(kind) : nullptr;
    if (!type) {
      Error(line.Place(path), "unknown button kind \"" + kind + "\"");
      MakePlaceholder(g);
      return;
    }
    Component* button = type->add(*g);
    for (const DataNode& c : line.Children()) {
      // `action` is handled here by adding a second component beside the button; other keys are
      // fields of the button itself.
      if (c.Key() == "action") {
        if (c.Token(1) == "back") {
          g->AddComponent<ButtonBack>();
        } else if (c.Token(1) == "close") {
          g->AddComponent<ButtonClose>();
        } else {
          Error(c.Place(path), "unknown button action \"" + c.Token(1) + "\" (use back or close)");
        }
        continue;
      }
      SetField(*type, *button, c, g, path);
    }
  }

  // A key that does not read is reported and the rest still apply. For `interactable` and
  // `blocks`, a missing flag counts as true.
  void GroupLine(const DataNode& line, GameObject* g, const std::string& path) {
    auto* group = g->AddComponent<CanvasGroup>();
    for (const DataNode& c : line.Children()) {
      if (c.Key() == "alpha") {
        auto a = c.Number(1);
        if (!a)
          Error(c.Place(path), "alpha takes a number from 0 to 1");
        else
          group->alpha = static_cast<float>(*a);
      } else if (c.Key() == "interactable") {
        group->interactable = c.Flag(1).value_or(true);
      } else if (c.Key() == "blocks") {
        group->blocksRaycasts = c.Flag(1).value_or(true);
      } else {
        Error(c.Place(path), "unknown group key \"" + c.Key() + "\"");
      }
    }
  }

  void SliderLine(const DataNode& line, GameObject* g, const std::string& path) {
    auto* slider = g->AddComponent<Slider>();
    for (const DataNode& c : line.Children()) {
      const std::string& k = c.Key();
      if (k == "fill" || k == "handle") {
        Handle<RectTransform>* field = k == "fill" ? &slider->fillRect : &slider->handleRect;
        const std::string target = c.Token(1);
        // The target may be a node that is not made yet, so the lookup is deferred. The step keeps
        // the address of the slider's field, so the slider has to live until RunDeferred. A target
        // without a RectTransform is not reported and leaves the field empty.
        Defer(g, c.Place(path), [this, field, target, k]() -> std::string {
          GameObject* o = Resolve(target);
          if (!o) return k + ": no node at \"" + target + "\"";
          *field = o->GetComponent<RectTransform>();
          return "";
        });
      } else if (k == "value" || k == "min" || k == "max") {
        // The value is set without notifying, so building a layout runs no change listener.
        auto v = c.Number(1);
        if (!v)
          Error(c.Place(path), k + " takes a number");
        else if (k == "min")
          slider->minValue = static_cast<float>(*v);
        else if (k == "max")
          slider->maxValue = static_cast<float>(*v);
        else
          slider->SetValueWithoutNotify(static_cast<float>(*v));
      } else if (k == "interactable") {
        slider->interactable = c.Flag(1).value_or(true);
      } else {
        Error(c.Place(path), "unknown slider key \"" + k + "\"");
      }
    }
  }

  void CanvasLine(const DataNode& line, GameObject* g, const std::string& path) {
    auto order = line.Number(1);
    // Checked before anything is added: a bad order leaves the node with neither canvas nor
    // scaler, and the lines below are dropped.
    if (!order || line.Size() != 2) return Error(line.Place(path), "canvas takes a sorting order");
    auto* canvas = g->AddComponent<Canvas>();
    canvas->sortingOrder = static_cast<int>(*order);
    auto* scaler = g->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = 0.5f;
    for (const DataNode& c : line.Children()) {
      if (c.Key() == "pointer") {
        canvas->receivesPointer = c.Flag(1).value_or(true);
      } else {
        Error(c.Place(path), "unknown canvas key \"" + c.Key() + "\"");
      }
    }
  }

  // Names resolve through the registry, which BuildText fills before the build. Each child line
  // sets one field, and a field that fails is reported without stopping the next.
  void ComponentLine(const DataNode& line, GameObject* g, const std::string& path) {
    const ComponentRegistry::TypeInfo* type = ComponentRegistry::Find(line.Token(1));
    if (!type || line.Size() != 2) {
      Error(line.Place(path), "unknown component \"" + line.Token(1) + "\"");
      return;
    }
    Component* c = type->add(*g);
    for (const DataNode& f : line.Children()) SetField(*type, *c, f, g, path);
  }

  void SetField(const ComponentRegistry::TypeInfo& type, Component& c, const DataNode& line,
                GameObject* g, const std::string& path) {
    // Remembered for the duration of the call, because the registry may call back into Defer,
    // which needs to know the node and the line.
    current_ = g;
    currentPlace_ = line.Place(path);
    std::string error = ComponentRegistry::SetField(type, c, line, *this);
    if (!error.empty()) Error(line.Place(path), error);
  }

  // Adds one transition to `g` and files it in the matching animation set of the nearest tween
  // frame. The set, the numbers and the kind are checked before the component is added, so a line
  // rejected there leaves nothing behind.
  void TransitionLine(const DataNode& line, GameObject* g, const std::string& path) {
    // transition SET KIND FROM.. TO.. DURATION [delay D] [ease E]
    const std::string set = line.Token(1), kind = line.Token(2);
    TweenFrame* frame = nullptr;
    // Searches from `g` itself up to the layout's root and no further, so a frame above the root
    // is not used. Lines run in order, so the line that adds the frame has to come before the
    // transitions below it.
    for (GameObject* o = g; o && !frame; o = o == root_ ? nullptr : o->parent())
      frame = o->GetComponent<TweenFrame>();
    if (!frame) return Error(line.Place(path), "a transition needs a tween frame above it");
    Handle<TweenAnimation>* slot = set == "show"     ? &frame->showAnimation
                                   : set == "hide"   ? &frame->hideAnimation
                                   : set == "pause"  ? &frame->pauseAnimation
                                   : set == "resume" ? &frame->resumeAnimation
                                                     : nullptr;
    if (!slot) return Error(line.Place(path), "unknown transition set \"" + set + "\"");
    // The loop reads the values plus the duration. A fade takes tokens 3 to 5, a move tokens 3 to
    // 7, and the last number read is the duration.
    const size_t values = kind == "move" ? 4 : 2;
    std::vector<float> v;
    for (size_t i = 3; i < 3 + values + 1; ++i) {
      auto n = line.Number(i);
      if (!n) {
        return Error(line.Place(path),
                     "expected 'transition SET fade|scale FROM TO SECONDS' or 'transition SET "
                     "move FROMX FROMY TOX TOY SECONDS'");
      }
      v.push_back(static_cast<float>(*n));
    }
    TweenTransition* t = nullptr;
    if (kind == "fade") {
      auto* f = g->AddComponent<FadeTransition>();
      f->from = v[0], f->to = v[1];
      t = f;
    } else if (kind == "scale") {
      auto* s = g->AddComponent<ScaleTransition>();
      s->from = v[0], s->to = v[1];
      t = s;
    } else if (kind == "move") {
      auto* m = g->AddComponent<MoveTransition>();
      m->from = {v[0], v[1]}, m->to = {v[2], v[3]};
      t = m;
    } else {
      return Error(line.Place(path), "unknown transition kind \"" + kind + "\"");
    }
    t->duration = v.back();
    // Options come in pairs after the duration. In `transition show fade 0 1 0.25 delay 0.1` they
    // start at token 6. A pair that does not read is reported and skipped, and the transition
    // keeps its default for it.
    for (size_t i = 3 + values + 1; i < line.Size(); i += 2) {
      const std::string& k = line.Token(i);
      if (k == "delay" && line.Number(i + 1)) {
        t->delay = static_cast<float>(*line.Number(i + 1));
      } else if (k == "ease" && Eases().count(line.Token(i + 1))) {
        t->ease = Eases().at(line.Token(i + 1));
      } else {
        Error(line.Place(path),
              "unknown transition option \"" + k + " " + line.Token(i + 1) + "\"");
      }
    }
    // The set is made on the frame's object by the first transition that needs it; later ones,
    // from whatever node under the frame, join the same list.
    if (!*slot) *slot = frame->gameObject()->AddComponent<TweenAnimation>();
    (*slot)->transitions.push_back(t);
  }

  // For the builder's own steps, which already know their node and place.
  void Defer(GameObject* g, DataPlace place, std::function<std::string()> step) {
    deferred_.push_back({g, std::move(place), std::move(step)});
  }

  void RunDeferred() {
    // A step must not defer another one: that would grow the vector while this loop walks it.
    for (Deferred& d : deferred_) {
      // Makes the step's relative paths start at the node its line belonged to.
      base_ = d.base;
      std::string error = d.step();
      if (!error.empty()) Error(d.place, error);
    }
    deferred_.clear();
  }

  // Binds every component that binds nodes, then reports the buttons nobody bound.
  class Binder final : public NodeBinder {
   public:
    // Made anew for each component, with that component's node as root and its type name as the
    // owner.
    Binder(LayoutBuild& build, GameObject* root, const std::string& owner)
        : NodeBinder(root, owner), build_(build), root_(root) {}

   protected:
    void Error(GameObject* node, const std::string& message) override {
      // Without a node, the error is placed at the node that holds the component.
      build_.Error(build_.PlaceOf(node ? node : root_), message);
    }
    // Claims from all binders meet in one set, so a button counts as bound whichever component
    // took it.
    void Claim(GameObject* node) override { build_.claimed_.insert(node); }

   private:
    LayoutBuild& build_;
    GameObject* root_;
  };

  DataPlace PlaceOf(GameObject* g) {
    auto it = places_.find(g);
    return it == places_.end() ? DataPlace{file_, 0, g ? g->name : ""} : it->second;
  }

  // Lets each component that binds nodes fill its fields, and only then looks for unclaimed
  // buttons, since a component late in the tree may claim a button near the top. The node list is
  // taken beforehand, so nodes made during binding are not visited.
  void BindAll(GameObject* root) {
    std::vector<GameObject*> all;
    Collect(root, all);
    for (GameObject* g : all)
      for (auto& c : g->components())
        if (auto* b = dynamic_cast<IBindsNodes*>(c.get())) {
          Binder binder(*this, g, c->TypeName());
          b->BindFields(binder);
        }
    if (isPiece_) return;  // a piece's buttons are bound by the layout that uses it
    for (GameObject* g : all) {
      if (!IsButton(*g) || claimed_.count(g)) continue;
      // A button with a frame action does its work without being bound to a field.
      if (g->GetComponent<ButtonFrameAction>()) continue;
      Error(PlaceOf(g), "button " + g->name + " is bound to no field");
    }
  }

  // Puts a parent before its children, so errors come out from the top of the tree down.
  static void Collect(GameObject* g, std::vector<GameObject*>& out) {
    out.push_back(g);
    for (auto& c : g->children()) Collect(c.get(), out);
  }

  std::string file_;
  const UiPalette& palette_;
  GameObject* root_ = nullptr;
  GameObject* base_ = nullptr;     // the node a path is resolved from
  GameObject* current_ = nullptr;  // the node whose field is being set
  DataPlace currentPlace_;
  bool isPiece_ = false;
  std::vector<Deferred> deferred_;
  std::map<GameObject*, DataPlace> places_;
  std::set<GameObject*> claimed_;
};

// Stands in for a layout that could not be built: a root stretched over its parent with a coloured
// panel and a caption naming the layout. The root is inactive, as a built layout's root is at
// first, so it appears when the caller activates it.
LayoutBuilder::Result Placeholder(const std::string& name, GameObject* parent,
                                  std::vector<std::string> errors) {
  LayoutBuilder::Result r;
  r.errors = std::move(errors);
  r.placeholder = true;
  r.root = GameObject::Create(name, parent);
  r.root->SetActive(false);
  auto* rt = r.root->AddComponent<RectTransform>();
  rt->Stretch();
  GameObject* panel = GameObject::Create("Placeholder", r.root);
  panel->AddComponent<RectTransform>()->sizeDelta = {800, 300};
  auto* image = panel->AddComponent<Image>();
  image->sprite = LayoutBuilder::kPlaceholderSprite;
  image->color = kPlaceholderColor;
  GameObject* caption = GameObject::Create("Caption", panel);
  caption->AddComponent<RectTransform>()->Stretch();
  auto* text = caption->AddComponent<Text>();
  text->text = "layout \"" + name + "\" did not load";
  text->fontSize = 40;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = Color::white();
  text->raycastTarget = false;
  return r;
}

}  // namespace

// `file` is not opened; it labels errors, and its stem names the placeholder, so "a/Home.txt"
// gives "Home". A layout with some bad lines still returns its own root, with the errors listed
// beside it.
LayoutBuilder::Result LayoutBuilder::BuildText(const std::string& text, const std::string& file,
                                               GameObject* parent) {
  // Has to come before the build, which looks up components and buttons by their registered names.
  UiComponents::RegisterAll();
  const UiPalette& palette = UiPalette::Get();
  std::string why;
  auto nodes = DataNode::Parse(text, file, &why);
  std::string name = std::filesystem::path(file).stem().string();
  if (!nodes) {
    Debug::LogError(why);
    return Placeholder(name, parent, {why});
  }
  LayoutBuild build(file, palette);
  Result r;
  r.root = build.Root(*nodes, parent);
  r.errors = std::move(build.errors);
  // The errors were moved into the result above, so the placeholder carries the reason the root is
  // missing.
  if (!r.root) return Placeholder(name, parent, std::move(r.errors));
  return r;
}

// A missing or unreadable asset is logged and gives a placeholder, so the caller gets a root
// either way.
LayoutBuilder::Result LayoutBuilder::Build(const std::string& name, GameObject* parent) {
  const std::string shown = ShownName(name);
  const std::string asset = std::string(kFolder) + name + ".txt";
  auto text = Assets::Exists(asset) ? Assets::LoadText(asset) : std::nullopt;
  if (!text) {
    std::string why = shown + ": cannot read the layout";
    Debug::LogError(why);
    return Placeholder(name, parent, {why});
  }
  return BuildText(*text, shown, parent);
}

std::vector<std::string> LayoutBuilder::LayoutNames() {
  // The set merges a layout found under several asset roots into one name and returns the names
  // sorted.
  std::set<std::string> names;
  for (const std::string& root : Assets::Roots()) {
    // With an error code, a root that lacks the layout folder gives an empty range instead of an
    // exception.
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(root + "/" + kFolder, ec)) {
      if (entry.path().extension() != ".txt") continue;
      const std::string stem = entry.path().stem().string();
      // These two share the folder and the extension but are not listed as layouts.
      if (stem == "Palette" || stem == "Sprites") continue;
      names.insert(stem);
    }
  }
  return {names.begin(), names.end()};
}

}  // namespace rb
