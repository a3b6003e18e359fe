/*
 * Two independent checkers that scan the text once, from left to right. The UTF-8 check works
 * sequence by sequence, the lead byte fixing the length and the range of the next byte. The JSON
 * check moves one shared position, p_, through mutually recursive steps; a failed step does not
 * rewind it, so a failure ends the whole read.
 */
#include "tools/fuzz/text_checks.h"

#include <cstring>

namespace plotvane_fuzz {

bool IsUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    int more;
    unsigned char low = 0x80, high = 0xBF;  // of the first continuation byte
    if (b < 0x80) {
      more = 0;
    } else if (b >= 0xC2 && b <= 0xDF) {
      more = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
      more = 2;
      // E0 9F BF would spell U+07FF, which two bytes already hold, and ED A0 80 the surrogate
      // U+D800; narrowing the first continuation byte refuses both.
      if (b == 0xE0) low = 0xA0;
      if (b == 0xED) high = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      more = 3;
      if (b == 0xF0) low = 0x90;
      if (b == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // i is below the size here, so the unsigned subtraction cannot wrap.
    if (text.size() - i - 1 < static_cast<std::size_t>(more)) return false;
    for (int k = 1; k <= more; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return false;
    }
    i += more + 1;
  }
  return true;
}

namespace {

// strchr also finds the set's terminator, so without the first test a zero byte would belong to
// every set.
bool OneOf(const char* set, char c) { return c != '\0' && std::strchr(set, c) != nullptr; }

// A recursive-descent reader of one JSON value; each step returns false at
// the first character that does not fit.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : t_(text) {}

  bool WholeObject() {
    Blanks();
    if (!Object()) return false;
    Blanks();
    return p_ == t_.size();
  }

 private:
  static constexpr int kMaxDepth = 64;

  bool At(char c) const { return p_ < t_.size() && t_[p_] == c; }
  bool Take(char c) {
    if (!At(c)) return false;
    ++p_;
    return true;
  }
  void Blanks() {
    while (p_ < t_.size() && OneOf(" \t\r\n", t_[p_])) ++p_;
  }
  bool Word(const char* w) {
    const std::size_t n = std::strlen(w);
    // substr shortens at the end of the text, so a cut-off "tru" compares unequal instead of
    // reading past it.
    if (t_.substr(p_, n) != w) return false;
    p_ += n;
    return true;
  }
  bool Digits() {
    const std::size_t from = p_;
    while (p_ < t_.size() && t_[p_] >= '0' && t_[p_] <= '9') ++p_;
    return p_ > from;
  }
  bool Number() {
    Take('-');
    // A leading 0 stands alone: in [01] the number ends after 0, and List then finds 1 where it
    // needs a comma or bracket.
    if (!Take('0') && !Digits()) return false;
    if (Take('.') && !Digits()) return false;
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (!Digits()) return false;
    }
    return true;
  }
  bool String() {
    if (!Take('"')) return false;
    while (p_ < t_.size()) {
      // Bytes from 0x80 up pass unchecked, as encoding is left to IsUtf8.
      const auto c = static_cast<unsigned char>(t_[p_++]);
      if (c == '"') return true;
      if (c < 0x20) return false;
      if (c != '\\') continue;
      if (p_ >= t_.size()) return false;
      const char e = t_[p_++];
      if (e == 'u') {
        for (int k = 0; k < 4; ++k, ++p_) {
          if (p_ >= t_.size() || !OneOf("0123456789abcdefABCDEF", t_[p_])) return false;
        }
      } else if (!OneOf("\"\\/bfnrt", e)) {
        return false;
      }
    }
    return false;
  }
  template <typename Item>
  bool List(char open, char close, Item item) {
    // Bounds the recursion: 64 nested lists pass, a 65th is refused. Failures leave depth_ raised,
    // which is harmless because the read is over.
    if (!Take(open) || ++depth_ > kMaxDepth) return false;
    Blanks();
    if (!Take(close)) {
      // A comma always demands another item, so [1,] fails when Value meets the bracket.
      do {
        Blanks();
        if (!item()) return false;
        Blanks();
      } while (Take(','));
      if (!Take(close)) return false;
    }
    --depth_;
    return true;
  }
  bool Object() {
    return List('{', '}', [this] {
      if (!String()) return false;
      Blanks();
      if (!Take(':')) return false;
      Blanks();
      return Value();
    });
  }
  bool Array() { return List('[', ']', [this] { return Value(); }); }
  bool Value() {
    if (At('{')) return Object();
    if (At('[')) return Array();
    if (At('"')) return String();
    if (At('t')) return Word("true");
    if (At('f')) return Word("false");
    if (At('n')) return Word("null");
    return Number();
  }

  std::string_view t_;
  std::size_t p_ = 0;
  int depth_ = 0;
};

}  // namespace

bool IsJsonObject(std::string_view text) { return JsonReader(text).WholeObject(); }

}  // namespace plotvane_fuzz
