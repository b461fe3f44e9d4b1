// Writes the manual pages from the program's own tables, so a page cannot
// say less than the program does:
//
//   orvex_make_manual orvex TEMPLATE README.md OUT
//   orvex_make_manual orvex-cli TEMPLATE OUT
//
// TEMPLATE is the hand-written page (its version and date already filled
// in); each line `.\" <<NAME>>` in it is replaced by a generated part:
//
//   orvex:      options   the options --help lists (CommandLineOptions)
//               menus     every menu command with its keys, as the keyboard
//                         shortcuts window lists them (CollectShortcuts), with
//                         what it does from the README's menu table (which a
//                         test holds to the same menus)
//   orvex-cli:  usage     the program's --help summary of each subcommand
//               subcommands  each subcommand's own --help text
//
// Every text goes through RoffText, so no character of a table can turn
// into a roff request or escape.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/main/CommandLine.h"
#include "app/main/KeyboardHelp.h"
#include "app/res/ResourceIds.h"
#include "cli/Commands.h"

namespace {

// One UTF-8 character starting at text[i] as a code point; i moves past it.
unsigned long NextCodePoint(const std::string& text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(k < text.size() ? text[k] : 0); };
  const unsigned char first = byte(i);
  int extra = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
  unsigned long code = extra == 3 ? first & 0x07u : extra == 2 ? first & 0x0Fu : extra == 1 ? first & 0x1Fu : first;
  ++i;
  for (; extra > 0; --extra, ++i) code = (code << 6) | (byte(i) & 0x3Fu);
  return code;
}

// Text as roff prints it literally: backslashes, dashes, quotes and accents
// escaped, characters outside ASCII as \[uXXXX], and a line that would start
// with a control character guarded.
std::string RoffText(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (static_cast<unsigned char>(c) >= 0x80) {
      char code[16];
      std::snprintf(code, sizeof code, "\\[u%04lX]", NextCodePoint(text, i));
      out += code;
      continue;
    }
    ++i;
    switch (c) {
      case '\\': out += "\\e"; break;
      case '-': out += "\\-"; break;
      case '\'': out += "\\(aq"; break;
      case '`': out += "\\(ga"; break;
      case '~': out += "\\(ti"; break;
      case '^': out += "\\(ha"; break;
      case '.': out += (out.empty() || out.back() == '\n') ? "\\&." : "."; break;
      default: out += c;
    }
  }
  return out;
}

// A macro argument in double quotes (a quote inside is \(dq).
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : RoffText(text)) out += c == '"' ? std::string("\\(dq") : std::string(1, c);
  return out + "\"";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A --help text as roff: the lines that start with a blank (usage
// continuations, options, examples) keep their columns in a no-fill block;
// the others are filled as paragraphs.
std::string RenderHelpText(const std::string& help) {
  std::string out;
  bool noFill = false;
  bool inParagraph = false;
  for (const std::string& line : Lines(help)) {
    const bool indented = !line.empty() && line[0] == ' ';
    const bool usage = line.rfind("Usage:", 0) == 0;
    if (line.empty()) {
      if (noFill) out += ".fi\n";
      noFill = inParagraph = false;
      continue;
    }
    if (indented || usage) {
      if (!noFill) out += ".PP\n.nf\n";
      noFill = true;
      inParagraph = false;
      out += usage ? "\\fB" + RoffText(line) + "\\fR\n" : RoffText(line) + "\n";
      continue;
    }
    if (noFill) out += ".fi\n";
    noFill = false;
    if (!inParagraph) out += ".PP\n";
    inParagraph = true;
    out += RoffText(line) + "\n";
  }
  if (noFill) out += ".fi\n";
  return out;
}

// One row of the README's menu table: the keys and what the command does
// (Markdown).
struct CMenuRowText {
  std::string keys;
  std::string description;
};

// The README's menu table by "Menu > Command".
std::map<std::string, CMenuRowText> ReadMenuDescriptions(const std::string& path) {
  std::map<std::string, CMenuRowText> descriptions;
  std::ifstream in(path);
  bool inSection = false;
  std::string menu;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0) inSection = line == "## Menu commands and keys";
    if (!inSection || line.rfind("|", 0) != 0) continue;
    std::vector<std::string> cells;
    std::istringstream cellsIn(line.substr(1));
    for (std::string cell; std::getline(cellsIn, cell, '|');) {
      const std::size_t first = cell.find_first_not_of(' ');
      cells.push_back(first == std::string::npos ? std::string()
                                                 : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
    }
    if (cells.size() < 4 || cells[0] == "Menu" || cells[0].rfind("---", 0) == 0) continue;
    if (!cells[0].empty()) menu = cells[0];
    descriptions[menu + " > " + cells[1]] = {cells[2], cells[3]};
  }
  return descriptions;
}

// A table cell's Markdown as roff: `code` in bold, a link as its text.
std::string MarkdownToRoff(const std::string& markdown) {
  std::string out;
  for (std::size_t i = 0; i < markdown.size();) {
    if (markdown[i] == '`') {
      const std::size_t end = markdown.find('`', i + 1);
      if (end != std::string::npos) {
        out += "\\fB" + RoffText(markdown.substr(i + 1, end - i - 1)) + "\\fR";
        i = end + 1;
        continue;
      }
    }
    if (markdown[i] == '[') {
      const std::size_t close = markdown.find("](", i);
      const std::size_t end = close == std::string::npos ? close : markdown.find(')', close);
      if (end != std::string::npos) {
        out += RoffText(markdown.substr(i + 1, close - i - 1));
        i = end + 1;
        continue;
      }
    }
    const std::size_t next = markdown.find_first_of("`[", i + 1);
    out += RoffText(markdown.substr(i, next == std::string::npos ? std::string::npos : next - i));
    i = next == std::string::npos ? markdown.size() : next;
  }
  return out;
}

std::string OrvexOptions() {
  std::string out;
  for (const CCommandLineOption& option : CommandLineOptions()) {
    out += ".TP\n.B " + Quoted(option.m_pNames) + "\n";
    std::string text = option.m_pText;
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    out += RoffText(text) + ".\n";
  }
  return out;
}

// The menus' commands in the shortcuts window's order, each with the keys
// and the description of its README row (whose keys a test holds to the
// menus' and which may add others, such as "or Ctrl+Y").
bool OrvexMenus(const std::string& readme, std::string& out) {
  RegisterAppResources();
  const std::map<std::string, CMenuRowText> rows = ReadMenuDescriptions(readme);
  std::string menu;
  for (const CShortcutRow& row : CollectShortcuts()) {
    const auto found = rows.find(row.menu + " > " + row.command);
    if (found == rows.end()) {
      std::cerr << "orvex_make_manual: " << readme << "'s menu table has no row for " << row.menu << " > "
                << row.command << "\n";
      return false;
    }
    if (row.menu != menu) {
      menu = row.menu;
      out += ".SS " + Quoted(menu) + "\n";
    }
    out += ".TP\n.B " + Quoted(row.command) + "\n";
    if (!found->second.keys.empty()) out += MarkdownToRoff(found->second.keys) + ":\n";
    out += MarkdownToRoff(found->second.description) + ".\n";
  }
  return true;
}

std::string CliUsage() {
  std::string out;
  for (const CCliCommand& command : CliCommands()) {
    out += ".TP\n.B " + Quoted(command.m_pName) + "\n" + RoffText(command.m_pSummary) + ".\n";
  }
  return out;
}

std::string CliSubcommands() {
  std::string out;
  for (const CCliCommand& command : CliCommands()) {
    out += ".SS " + Quoted(std::string("orvex-cli ") + command.m_pName) + "\n" + RenderHelpText(command.m_pHelp);
  }
  return out;
}

// The template with each `.\" <<NAME>>` line replaced by parts[NAME].
bool FillTemplate(const std::string& path, const std::map<std::string, std::string>& parts, std::string& page) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "orvex_make_manual: cannot read " << path << "\n";
    return false;
  }
  std::size_t used = 0;
  for (std::string line; std::getline(in, line);) {
    const std::string mark = ".\\\" <<";
    if (line.rfind(mark, 0) == 0 && line.size() > mark.size() + 2) {
      const std::string name = line.substr(mark.size(), line.size() - mark.size() - 2);
      const auto found = parts.find(name);
      if (found == parts.end()) {
        std::cerr << "orvex_make_manual: " << path << " asks for an unknown part <<" << name << ">>\n";
        return false;
      }
      page += found->second;
      ++used;
      continue;
    }
    page += line + "\n";
  }
  if (used != parts.size()) {
    std::cerr << "orvex_make_manual: " << path << " leaves out a generated part\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::map<std::string, std::string> parts;
  std::string out;
  if (args.size() == 4 && args[0] == "orvex") {
    parts["options"] = OrvexOptions();
    if (!OrvexMenus(args[2], parts["menus"])) return 1;
    out = args[3];
  } else if (args.size() == 3 && args[0] == "orvex-cli") {
    parts["usage"] = CliUsage();
    parts["subcommands"] = CliSubcommands();
    out = args[2];
  } else {
    std::cerr << "usage: orvex_make_manual orvex TEMPLATE README.md OUT\n"
                 "       orvex_make_manual orvex-cli TEMPLATE OUT\n";
    return 2;
  }
  std::string page;
  if (!FillTemplate(args[1], parts, page)) return 1;
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << page;
  file.close();
  if (!file) {
    std::cerr << "orvex_make_manual: cannot write " << out << "\n";
    return 1;
  }
  return 0;
}
