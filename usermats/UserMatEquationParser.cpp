// The powers of the terms come from the one equation-text grammar; the
// coefficient texts are kept as typed, so a field shows what the user wrote.
#include "usermats/UserMatEquationParser.h"

#include <string>
#include <vector>

#include "base/EquationGrammar.h"

namespace {

// It ends in a blank because messageWithAddress puts the address straight after it.
const char* const LOOKS_OK = "\n\nIf your equation looks OK to you please e-mail it to ";

bool isSign(char c) { return c == '+' || c == '-'; }

/// Step one: 'e' to 'E', 'x' to 'X', ',' to '.', blanks dropped.
std::string normalised(const FXString& typed) {
  // Folding the case here lets the later steps look for 'E' and 'X' alone; "9,6e-12 x3" becomes
  // "9.6E-12X3".
  std::string out;
  for (FXint i = 0; i < typed.length(); ++i) {
    char c = typed[i];
    if (c == ' ' || c == '\t') continue;
    if (c == 'e') c = 'E';
    if (c == 'x') c = 'X';
    if (c == ',') c = '.';
    out += c;
  }
  return out;
}

/// The terms with their signs: split before every sign that follows no 'E'.
std::vector<std::string> termsOf(const std::string& text) {
  std::vector<std::string> terms;
  std::string term;
  for (size_t i = 0; i < text.size(); ++i) {
    // A sign right after 'E' belongs to an exponent, so "2E-05X+3" splits into "2E-05X" and "+3".
    // The check for an empty term keeps a leading sign from pushing one.
    if (isSign(text[i]) && !(i > 0 && text[i - 1] == 'E') && !term.empty()) {
      terms.push_back(term);
      term.clear();
    }
    term += text[i];
  }
  if (!term.empty()) terms.push_back(term);
  // With a sign put before an unsigned first term, parse can take character 0 of a term as its
  // sign and the rest as its magnitude.
  if (!terms.empty() && !isSign(terms[0][0])) terms[0] = "+" + terms[0];
  return terms;
}

}  // namespace

UserMatEquationParser::Result UserMatEquationParser::parse(const FXString& typed) {
  Result result;
  const std::string text = normalised(typed);
  if (text.empty()) return result;
  const std::vector<std::string> terms = termsOf(text);
  const int k = (int)terms.size();
  // The limit also keeps the loop that fills power, an array of MAX_TERMS entries, within its
  // bounds.
  if (k > MAX_TERMS) {
    result.message.format("There is an error in your equation - too many terms (%d)", k);
    result.addressText = "\n\nIf your equation has between 1-6 terms please e-mail it to ";
    return result;
  }
  int xs = 0;
  for (char c : text) xs += c == 'X';
  // At most one term, the constant, may lack an X: "2X2+3X+1" has three terms and two X.
  if (xs != k && xs != k - 1) {
    result.message = "There is an error in your equation";
    result.addressText = LOOKS_OK;
    return result;
  }
  // The grammar's form: terms joined by " + " and " - ".
  std::string grammarText;
  for (const std::string& term : terms)
    grammarText += std::string(" ") + term[0] + " " + term.substr(1);
  EquationGrammar::Term parsed[EquationGrammar::MAX_TERMS];
  int count = 0;
  // Dropping the first three characters removes the first term's spaced sign, and only a minus is
  // put back: "-2X+1" becomes " - 2X + 1", then "2X + 1", then "-2X + 1".
  const std::string trimmed = grammarText.substr(3);
  const std::string signedFirst = terms[0][0] == '-' ? "-" + trimmed : trimmed;
  if (EquationGrammar::parsePolynomial(signedFirst.c_str(), (int)signedFirst.size(), parsed,
                                       &count) != EquationGrammar::PARSED ||
      count != k) {
    result.message = "There is an error in your equation";
    result.addressText = LOOKS_OK;
    return result;
  }
  int power[MAX_TERMS] = {0};
  int counted[NUM_COEFFICIENTS] = {0};
  for (int t = 0; t < k; ++t) {
    const bool usable = parsed[t].constant || (parsed[t].power >= 1 && parsed[t].power <= 5);
    power[t] = usable && !parsed[t].constant ? parsed[t].power : 0;
    if (usable) ++counted[power[t]];
  }
  for (int p = 0; p < k; ++p)
    if (counted[p] > 1) {
      result.message.format(
          "There is an error in your equation - you have more than 1 term with a power of %d", p);
      result.addressText = LOOKS_OK;
      return result;
    }
  for (int t = 0; t < k; ++t) {
    // For a constant, find gives npos and substr takes the whole term. A plus is then dropped but
    // a minus stays, so "+1.6E-05X" leaves "1.6E-05". Pairing terms[t] with power[t] relies on the
    // grammar returning its terms in the order of the text.
    const size_t x = terms[t].find('X');
    FXString coefficient(terms[t].substr(0, x).c_str());
    coefficient.trim();
    if (coefficient.length() && coefficient[0] == '+') coefficient.erase(0, 1);
    coefficient.trim();
    result.coefficients[power[t]] = coefficient;
  }
  // Set only here, so that each earlier return leaves ok false.
  result.ok = true;
  return result;
}

FXString UserMatEquationParser::messageWithAddress(const Result& result, const FXString& address) {
  return result.message + result.addressText + address;
}
