/*
 * Splits a subcommand's command line into an ordered list of items, each an operand or an option
 * paired with its value. Parse walks the arguments once and checks each option against the
 * subcommand's rules, stopping at the first error. The queries (Has, Value, Count, Operands) only
 * scan the items Parse left, so they report nothing until Parse has run. Every option is stored
 * under its first spelling, so a query by that spelling finds every form in which it was given.
 */
#include "cli/Arguments.h"

namespace {

// Both spellings are compared, and the first rule that matches wins.
const COptionRule* FindOption(const std::vector<COptionRule>& options, const CString& name) {
  for (const COptionRule& rule : options) {
    if (name == rule.m_pName || (rule.m_pAltName != nullptr && name == rule.m_pAltName)) return &rule;
  }
  return nullptr;
}

}  // namespace

// Items and the help flag are reset first, so one object can parse more than once.
bool CArguments::Parse(const std::vector<CString>& args, const std::vector<COptionRule>& options, CString& error) {
  m_items.clear();
  m_bHelp = false;
  bool onlyOperands = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const CString& arg = args[i];
    // A lone "-" is shorter than two characters and so becomes an operand (standard input).
    // Operands are stored with an empty option name, which is how Operands finds them.
    if (onlyOperands || arg.size() < 2 || arg[0] != '-') {
      m_items.push_back({CString(), arg});
      continue;
    }
    if (arg == "--") {
      onlyOperands = true;
      continue;
    }
    // Help is not stored as an item, and parsing goes on, so an unknown option after it still
    // fails.
    if (arg == "-h" || arg == "--help") {
      m_bHelp = true;
      continue;
    }
    CString name = arg;
    CString value;
    bool inlineValue = false;
    const std::size_t equals = arg.find('=');
    // Only long options split at '=': "--layout=layered" gives name "--layout" and value
    // "layered". "-o=x" is looked up whole and is refused as unknown.
    if (arg.compare(0, 2, "--") == 0 && equals != CString::npos) {
      name = arg.substr(0, equals);
      value = arg.substr(equals + 1);
      inlineValue = true;
    }
    const COptionRule* rule = FindOption(options, name);
    if (rule == nullptr) {
      error = "unknown option '" + name + "'";
      return false;
    }
    if (!rule->m_bTakesValue) {
      if (inlineValue) {
        error = "the option '" + name + "' takes no value";
        return false;
      }
    } else if (!inlineValue) {
      if (i + 1 >= args.size()) {
        error = "the option '" + name + "' needs a value";
        return false;
      }
      // The next argument becomes the value even if it starts with '-', so "-o -" takes "-" as the
      // value.
      value = args[++i];
    }
    m_items.push_back({rule->m_pName, value});
  }
  return true;
}

bool CArguments::Has(const CString& option) const { return Count(option) > 0; }

// Every item is scanned, so when an option is repeated its last value wins.
CString CArguments::Value(const CString& option, const CString& fallback) const {
  CString value = fallback;
  for (const CArgument& item : m_items) {
    if (item.m_strOption == option) value = item.m_strValue;
  }
  return value;
}

int CArguments::Count(const CString& option) const {
  int count = 0;
  for (const CArgument& item : m_items) {
    if (item.m_strOption == option) ++count;
  }
  return count;
}

std::vector<CString> CArguments::Operands() const {
  std::vector<CString> operands;
  for (const CArgument& item : m_items) {
    if (item.m_strOption.empty()) operands.push_back(item.m_strValue);
  }
  return operands;
}
