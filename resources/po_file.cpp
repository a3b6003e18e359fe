/*
 * Reads PO text line by line and turns its usable messages into catalog data. Reader gathers the
 * message under way in `current`, while `open` points at the string that continuation lines
 * extend. Once `open` is the msgstr, a comment or a new msgctxt or msgid closes the message; a
 * blank line closes it at any point.
 */
#include "resources/po_file.h"

#include <cstdlib>

#include "resources/text_catalog.h"

namespace plotvane {

namespace {

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

// The inside of a quoted string that makes up the whole of `text`, or false.
bool Unquoted(std::string_view text, std::string& out) {
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
  text = text.substr(1, text.size() - 2);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A bare quotation mark inside is refused. A backslash skips the character after it, so \"
    // passes, but a backslash in last place would have escaped the closing mark.
    if (text[i] == '"') return false;
    if (text[i] == '\\' && ++i == text.size()) return false;
  }
  out.append(text);
  return true;
}

// `open` points into `current` itself, so a Reader must not be copied or moved while a message is
// under way.
struct Reader {
  PoFile file;
  PoMessage current;
  std::string* open = nullptr;  // the string continuation lines extend
  bool started = false;

  void Finish() {
    if (started && !current.msgid.empty()) file.messages.push_back(std::move(current));
    current = PoMessage{};
    open = nullptr;
    started = false;
  }

  void Fail(int line, const char* reason) {
    file.faultLine = line;
    file.fault = reason;
  }

  // A keyword line: msgctxt, msgid or msgstr and its first string.
  bool Keyword(std::string_view line, int number) {
    struct Key {
      std::string_view word;
      std::string PoMessage::*field;
    };
    for (const Key& key : {Key{"msgctxt ", &PoMessage::context}, Key{"msgid ", &PoMessage::msgid},
                           Key{"msgstr ", &PoMessage::msgstr}}) {
      // The blank in each word matters: "msgid_plural" and "msgstr[0]" match no key and end the
      // reading as a fault.
      if (!StartsWith(line, key.word)) continue;
      if (key.field != &PoMessage::msgstr && open == &current.msgstr) Finish();
      if (!started) current.line = number;
      started = true;
      open = &(current.*key.field);
      if (!Unquoted(Trimmed(line.substr(key.word.size())), *open)) Fail(number, "a quoted string must follow the keyword");
      return true;
    }
    return false;
  }

  void Line(std::string_view line, int number) {
    line = Trimmed(line);
    if (line.empty()) return Finish();
    if (line[0] == '#') {
      // Closing the finished message first makes a "#, fuzzy" count for the message below it; a
      // blank line between the two would drop the flag.
      if (open == &current.msgstr) Finish();
      if (StartsWith(line, "#,") && line.find("fuzzy") != std::string_view::npos) current.fuzzy = true;
      return;
    }
    if (line[0] == '"') {
      if (!open) return Fail(number, "a string with no keyword before it");
      if (!Unquoted(line, *open)) Fail(number, "a string must stand in quotation marks");
      return;
    }
    if (!Keyword(line, number)) Fail(number, "a line must be a comment, a keyword or a string");
  }
};

}  // namespace

PoFile ReadPoFile(std::string_view po) {
  Reader reader;
  for (int number = 1; !po.empty() && reader.file.faultLine == 0; ++number) {
    const std::size_t end = po.find('\n');
    reader.Line(po.substr(0, end), number);
    po.remove_prefix(end == std::string_view::npos ? po.size() : end + 1);
  }
  // The last message may have no blank line after it to close it.
  reader.Finish();
  return std::move(reader.file);
}

int PoTextNumber(const PoMessage& message) {
  const std::string& context = message.context;
  if (context.empty() || context.size() > 4 || context.find_first_not_of("0123456789") != std::string::npos) return -1;
  // At most four digits get here, so atoi cannot overflow; "0042" gives 42.
  const int number = std::atoi(context.c_str());
  return number < kCatalogSize ? number : -1;
}

std::string CatalogDataFromPo(std::string_view po) {
  std::string data;
  for (const PoMessage& message : ReadPoFile(po).messages) {
    const int number = PoTextNumber(message);
    if (number < 0 || message.fuzzy || message.msgstr.empty()) continue;
    // The msgstr is still escaped, so it can go between quotation marks unchanged, as in 769 "OK".
    data += std::to_string(number) + " \"" + message.msgstr + "\"\n";
  }
  return data;
}

}  // namespace plotvane
