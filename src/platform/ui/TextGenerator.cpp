/*
 * Turns a string with optional tags into positioned lines of styled pieces. Parse splits the text
 * into pieces of one style, LayoutAt cuts these into paragraphs at line feeds, Builder breaks each
 * paragraph into lines, and LayoutAt then measures and aligns the result in the box. Layout runs
 * this once, or repeatedly to search for the best fitting size, and PreferredSize runs it for the
 * measure alone. All widths and heights come from the FontMetrics passed in.
 */
#include "platform/ui/TextGenerator.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace rb {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

size_t CharLength(const std::string& s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // The lead byte of a UTF-8 character tells its length: 0xC3 starts two bytes. A stray byte
  // counts as one, and a sequence cut off by the end of the string is shortened, so callers always
  // advance and stay inside the string.
  size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  return std::min(n, s.size() - i);
}

bool ParseColor(std::string v, Color& out) {
  for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Drops the first and last characters, so "red" in quotes reads like red.
  if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
  struct Named {
    const char* name;
    uint32_t rgba;
  };
  static const Named names[] = {
      {"red", 0xFF0000FF},    {"green", 0x008000FF},   {"blue", 0x0000FFFF},
      {"white", 0xFFFFFFFF},  {"black", 0x000000FF},   {"yellow", 0xFFFF00FF},
      {"orange", 0xFFA500FF}, {"grey", 0x808080FF},    {"gray", 0x808080FF},
      {"cyan", 0x00FFFFFF},   {"magenta", 0xFF00FFFF}, {"purple", 0x800080FF}};
  for (const Named& n : names)
    if (v == n.name) {
      out = Color::FromRGBA(n.rgba);
      return true;
    }
  if (v.size() != 7 && v.size() != 9) return false;
  if (v[0] != '#') return false;
  for (size_t i = 1; i < v.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(v[i]))) return false;
  uint32_t rgba = static_cast<uint32_t>(std::strtoul(v.c_str() + 1, nullptr, 16));
  // Six digits get a full alpha: #ff8000 becomes 0xFF8000FF. Eight digits already carry theirs.
  out = Color::FromRGBA(v.size() == 7 ? (rgba << 8) | 0xFF : rgba);
  return true;
}

// A tag at text[i] ('<' ... '>'): its name, value and whether it closes. False: not a tag.
bool ReadTag(const std::string& text, size_t i, size_t& end, std::string& name, std::string& value,
             bool& closing) {
  size_t close = text.find('>', i);
  if (close == std::string::npos || i + 1 >= text.size()) return false;
  // A second '<' before the '>' means the first was plain text, as in "a < b <b>c</b>".
  if (text.find('<', i + 1) < close) return false;
  std::string body = text.substr(i + 1, close - i - 1);
  closing = !body.empty() && body[0] == '/';
  if (closing) body = body.substr(1);
  // A name must start with a letter, so "<3>" stays in the text.
  if (body.empty() || !std::isalpha(static_cast<unsigned char>(body[0]))) return false;
  size_t eq = body.find('=');
  name = body.substr(0, eq);
  value = eq == std::string::npos ? "" : body.substr(eq + 1);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  end = close;
  return true;
}

// A stretch of text in a single style, the unit that gets measured.
struct Atom {
  std::string text;
  TextStyle style;
};

// A word together with the spaces before it, so a line break can drop those spaces. Both are lists
// because the style may change inside them.
struct Token {
  std::vector<Atom> spaces, word;
};

float WidthOf(const std::vector<Atom>& atoms, const FontMetrics& m) {
  float w = 0;
  for (const Atom& a : atoms) w += m.Width(a.text, a.style.size, a.style.bold);
  return w;
}

void Append(std::vector<Atom>& line, const std::vector<Atom>& more) {
  for (const Atom& a : more) {
    // Neighbours of equal style are joined, so a line cut character by character does not end up
    // as one piece per character.
    if (!line.empty() && line.back().style == a.style)
      line.back().text += a.text;
    else
      line.push_back(a);
  }
}

struct Builder {
  const TextSettings& s;
  float maxWidth;  // <= 0: no wrapping
  const FontMetrics& m;
  TextStyle base;
  std::vector<std::vector<Atom>> lines;

  // Fills lines greedily and always adds at least one, so an empty paragraph still becomes a blank
  // line.
  void Paragraph(const std::vector<Atom>& atoms) {
    // Words with the spaces before them; a word may cross style changes.
    std::vector<Token> tokens(1);
    for (const Atom& a : atoms) {
      size_t i = 0;
      while (i < a.text.size()) {
        size_t j = i;
        bool space = IsSpace(a.text[i]);
        while (j < a.text.size() && IsSpace(a.text[j]) == space) ++j;
        Atom part{a.text.substr(i, j - i), a.style};
        if (space) {
          // A space after a word starts the next token: "one  two" becomes "one", then two spaces
          // with "two". A style change alone does not, so a half bold word stays whole.
          if (!tokens.back().word.empty()) tokens.emplace_back();
          tokens.back().spaces.push_back(part);
        } else {
          tokens.back().word.push_back(part);
        }
        i = j;
      }
    }
    std::vector<Atom> line;
    float width = 0;
    for (Token& t : tokens) {
      // Kept in the line but not counted against maxWidth, so trailing spaces never cause a break.
      if (t.word.empty() && !line.empty()) {  // trailing spaces
        Append(line, t.spaces);
        continue;
      }
      float ws = WidthOf(t.spaces, m), ww = WidthOf(t.word, m);
      bool empty = line.empty();
      // Spaces at the start of a line are neither counted nor added. With maxWidth 100, a line at
      // 60 cannot take a space of 5 and a word of 40, so the word opens the next line. The 0.01
      // absorbs float rounding.
      if (maxWidth <= 0 || width + (empty ? 0 : ws) + ww <= maxWidth + 0.01f) {
        if (!empty) Append(line, t.spaces);
        Append(line, t.word);
        width += (empty ? 0 : ws) + ww;
        continue;
      }
      if (!empty) {
        lines.push_back(line);
        line.clear();
        width = 0;
      }
      if (ww <= maxWidth + 0.01f) {
        Append(line, t.word);
        width = ww;
        continue;
      }
      // A word wider than the line is cut between characters.
      for (const Atom& a : t.word)
        for (size_t k = 0; k < a.text.size();) {
          size_t n = CharLength(a.text, k);
          Atom ch{a.text.substr(k, n), a.style};
          float cw = m.Width(ch.text, ch.style.size, ch.style.bold);
          // Breaks only a line that has something in it, so a character wider than maxWidth still
          // gets a line and the loop moves on. The last part stays open for the next word.
          if (!line.empty() && width + cw > maxWidth + 0.01f) {
            lines.push_back(line);
            line.clear();
            width = 0;
          }
          Append(line, {ch});
          width += cw;
          k += n;
        }
    }
    lines.push_back(line);
  }
};

TextBlock LayoutAt(const std::vector<TextPiece>& parsed, const TextSettings& s, float size,
                   Vector2 box, bool wrapToBox, const FontMetrics& m) {
  // Sizes set by tags scale along with the base: at font size 20, a piece of size 30 tried at size
  // 10 is laid out at 15.
  const float k = s.fontSize > 0 ? size / s.fontSize : 1;
  TextStyle base{size, s.bold, false, {}};
  Builder b{s, wrapToBox && s.wrap ? box.x : 0, m, base, {}};
  std::vector<Atom> paragraph;
  for (const TextPiece& p : parsed) {
    TextStyle style = p.style;
    style.size *= k;
    size_t start = 0;
    for (;;) {
      size_t nl = p.text.find('\n', start);
      std::string part = p.text.substr(start, nl == std::string::npos ? nl : nl - start);
      if (!part.empty()) paragraph.push_back({part, style});
      // The rest after the last line feed stays in `paragraph` and may be continued by the next
      // piece, so words can cross pieces.
      if (nl == std::string::npos) break;
      b.Paragraph(paragraph);
      paragraph.clear();
      start = nl + 1;
    }
  }
  // Runs even with nothing collected: an empty text has one line, and "a\n" has two.
  b.Paragraph(paragraph);

  TextBlock out;
  out.fontSize = size;
  const float spacing = s.lineSpacing > 0 ? s.lineSpacing : 1;
  float y = 0;
  for (const auto& atoms : b.lines) {
    TextLine line;
    line.y = y;
    // The base font sets the least height, so blank lines take up room and small pieces do not
    // pull lines together.
    line.height = m.LineHeight(size, s.bold);
    float x = 0;
    for (const Atom& a : atoms) {
      float w = m.Width(a.text, a.style.size, a.style.bold);
      line.pieces.push_back({a.text, a.style, x, w});
      line.height = std::max(line.height, m.LineHeight(a.style.size, a.style.bold));
      x += w;
    }
    line.width = x;
    out.width = std::max(out.width, x);
    // The spacing factor applies between lines but not below the last: two lines of 20 at 1.5 give
    // 30 + 20 = 50.
    out.height = y + line.height;
    y += line.height * spacing;
    out.lines.push_back(std::move(line));
  }
  out.fits = out.height <= box.y + 0.5f && out.width <= box.x + 0.5f;
  const int align = static_cast<int>(s.alignment);
  // Relies on TextAnchor listing its values row by row, three to a row: MiddleRight is 5, so
  // column 2 and row 1.
  const int column = align % 3, row = align / 3;
  // Goes negative when the text is taller than the box: 120 in 100, centred, starts at -10 and
  // spills evenly over both edges.
  float top = row == 0 ? 0 : row == 1 ? (box.y - out.height) / 2 : box.y - out.height;
  for (TextLine& line : out.lines) {
    line.x = column == 0 ? 0 : column == 1 ? (box.x - line.width) / 2 : box.x - line.width;
    line.y += top;
  }
  return out;
}

}  // namespace

std::vector<TextPiece> TextGenerator::Parse(const std::string& text, const TextStyle& base,
                                            bool richText) {
  std::vector<TextPiece> out;
  // The top of the stack is the current style. The base at the bottom is never popped, so surplus
  // closing tags do no harm.
  std::vector<TextStyle> stack{base};
  auto add = [&](const std::string& s) {
    if (s.empty()) return;
    if (!out.empty() && out.back().style == stack.back())
      out.back().text += s;
    else
      out.push_back({s, stack.back(), 0, 0});
  };
  if (!richText) {
    add(text);
    return out;
  }
  std::string run;
  for (size_t i = 0; i < text.size(); ++i) {
    size_t end = 0;
    std::string name, value;
    bool closing = false;
    if (text[i] == '<' && ReadTag(text, i, end, name, value, closing)) {
      add(run);
      run.clear();
      // The loop's own increment then steps past the '>'.
      i = end;
      bool known = name == "b" || name == "color" || name == "size";
      if (!known) continue;  // <i>, <sprite=...> and the like are dropped
      if (closing) {
        // Closing tags go by nesting and not by name: each ends the newest open style.
        if (stack.size() > 1) stack.pop_back();
        continue;
      }
      TextStyle next = stack.back();
      if (name == "b") {
        next.bold = true;
      } else if (name == "color") {
        Color c;
        if (ParseColor(value, c)) {
          next.hasColor = true;
          next.color = c;
        }
      } else {
        float v = std::strtof(value.c_str(), nullptr);
        if (std::isfinite(v) && v > 0) next.size = v;
      }
      // Pushed even if the value could not be read, with the style unchanged, so that the matching
      // closing tag has its own entry to pop.
      stack.push_back(next);
      continue;
    }
    run.push_back(text[i]);
  }
  add(run);
  return out;
}

std::string TextGenerator::StripTags(const std::string& text) {
  std::string out;
  for (const TextPiece& p : Parse(text, {}, true)) out += p.text;
  return out;
}

TextBlock TextGenerator::Layout(const std::string& text, const TextSettings& s, Vector2 box,
                                const FontMetrics& m) {
  std::vector<TextPiece> parsed = Parse(text, {s.fontSize, s.bold, false, {}}, s.richText);
  if (!s.bestFit) return LayoutAt(parsed, s, s.fontSize, box, true, m);
  // The largest whole size between the bounds that fits; the smallest when none does.
  int lo = std::max(1, static_cast<int>(std::ceil(std::min(s.minSize, s.maxSize))));
  // With the bounds swapped, both ends become the smaller one: 40 and 10 give 10 to 10.
  int hi = std::max(lo, static_cast<int>(std::floor(s.maxSize)));
  // The fallback if no size fits, so the result is valid though its `fits` is false.
  TextBlock best = LayoutAt(parsed, s, static_cast<float>(lo), box, true, m);
  while (lo <= hi) {
    // Halves the range, taking it that sizes above one that fails fail too. From 10 to 40 with 22
    // the largest that fits, it tries 25, 17, 21, 23 and 22. The text is parsed just once, as
    // LayoutAt scales the sizes.
    int mid = (lo + hi) / 2;
    TextBlock b = LayoutAt(parsed, s, static_cast<float>(mid), box, true, m);
    if (b.fits) {
      best = std::move(b);
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return best;
}

Vector2 TextGenerator::PreferredSize(const std::string& text, const TextSettings& s, float maxWidth,
                                     const FontMetrics& m) {
  TextSettings unfitted = s;
  unfitted.bestFit = false;
  // The width given decides about wrapping, whatever the settings say.
  unfitted.wrap = maxWidth > 0;
  std::vector<TextPiece> parsed = Parse(text, {s.fontSize, s.bold, false, {}}, s.richText);
  // The zero height affects just `fits` and the line offsets, which are not used here.
  TextBlock b = LayoutAt(parsed, unfitted, s.fontSize, {maxWidth, 0}, maxWidth > 0, m);
  return {b.width, b.height};
}

}  // namespace rb
