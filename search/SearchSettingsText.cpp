// Writing and reading the Search/Report property settings and class checks.
#include "search/SearchSettingsText.h"

#include "search/SearchReportOptions.h"

namespace {

// Also the index at which the separator must stand, 104. LIMIT_BLANKS has the same value for
// another reason: one blank goes before each lower and each upper limit.
const int FLAG_CHARACTERS = 2 * SearchSettingsText::NUM_PROPERTIES;
const int LIMIT_BLANKS = 2 * SearchSettingsText::NUM_PROPERTIES;

// An empty field still needs a character, as the reader finds the limits by counting blanks. A
// blank inside a limit would upset that count.
FXString limitText(FXString text) {
  text.trim();
  return text.empty() ? FXString(SearchReportOptions::ZERO_SYM, 1) : text;
}

}  // namespace

// Properties beyond the end of states are written as "00" and " z z", and surplus states are
// ignored, so the layout is the same for any vector size. An included property with only a lower
// limit of 5 gives "10" and " 5 z".
FXString SearchSettingsText::writeProperties(const std::vector<PropertyState>& states) {
  FXString out;
  for (int i = 0; i < NUM_PROPERTIES; ++i) {
    const bool inc = i < (int)states.size() && states[i].include;
    const bool opt = i < (int)states.size() && states[i].optional;
    out += FXString().format("%d%d", inc ? 1 : 0, opt ? 1 : 0);
  }
  out += SearchReportOptions::SEPERATOR_SYM;
  for (int i = 0; i < NUM_PROPERTIES; ++i) {
    const PropertyState s = i < (int)states.size() ? states[i] : PropertyState();
    out += " " + limitText(s.lower) + " " + limitText(s.upper);
  }
  return out;
}

bool SearchSettingsText::readProperties(const FXString& text, std::vector<PropertyState>* states,
                                        bool* limitsRead) {
  if (limitsRead) *limitsRead = false;
  // The first separator at index 104 proves that all 104 flag characters are there, so the loop
  // below can index them unchecked. On failure *states is left untouched.
  if (!states || text.find(SearchReportOptions::SEPERATOR_SYM) != FLAG_CHARACTERS) return false;
  states->assign(NUM_PROPERTIES, PropertyState());
  for (int i = 0; i < NUM_PROPERTIES; ++i) {
    (*states)[i].include = text[2 * i] == '1';
    (*states)[i].optional = text[2 * i + 1] == '1';
  }
  std::vector<int> blanks;
  for (int i = 0; i < text.length(); ++i)
    if (text[i] == ' ') blanks.push_back(i);
  // The flags still count as restored; the limits stay empty and *limitsRead stays false.
  if ((int)blanks.size() != LIMIT_BLANKS) return true;
  // The end of the text closes the last upper limit, which has no blank after it.
  blanks.push_back(text.length());
  for (int j = 0; j < NUM_PROPERTIES; ++j) {
    // Property j has its lower limit between blanks 2j and 2j+1, and its upper limit from there to
    // blank 2j+2.
    FXString lo = text.mid(blanks[2 * j] + 1, blanks[2 * j + 1] - blanks[2 * j] - 1);
    FXString hi = text.mid(blanks[2 * j + 1] + 1, blanks[2 * j + 2] - blanks[2 * j + 1] - 1);
    lo.trim();
    hi.trim();
    if (!lo.empty() && lo[0] == SearchReportOptions::ZERO_SYM) lo = FXString();
    if (!hi.empty() && hi[0] == SearchReportOptions::ZERO_SYM) hi = FXString();
    (*states)[j].lower = lo;
    (*states)[j].upper = hi;
  }
  if (limitsRead) *limitsRead = true;
  return true;
}

FXString SearchSettingsText::writeClassChecks(const bool checks[NUM_CLASS_CHECKS]) {
  FXString out;
  for (int i = 0; i < NUM_CLASS_CHECKS; ++i) out += FXString().format("%d ", checks[i] ? 1 : 0);
  return out;
}

bool SearchSettingsText::readClassChecks(const FXString& text, bool checks[NUM_CLASS_CHECKS]) {
  bool any = false;
  const int blanks = text.contains(' ');
  for (int i = 0; i < NUM_CLASS_CHECKS; ++i) {
    checks[i] = false;
    // A text with n blanks has sections 0 to n. For "1 0" only checks 0 and 1 are read and the
    // rest are cleared.
    if (blanks < i) continue;
    FXString part = text.section(' ', i);
    part.trim();
    if (FoxCompat::toInt(part) == 1) {
      checks[i] = true;
      any = true;
    }
  }
  return any;
}
