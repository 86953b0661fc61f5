// Chemical formulas, crystal directions and subscripts of the label renderer.
#include "catalog/UserLabels.h"
#include "catalog/UserLabelsText.h"
#include "base/UnicodeXmlHTMLSpecialChars.h"
#include "base/XML_Utilities.h"

using S = UnicodeXmlHTMLSpecialChars;

namespace {

// Rewrites marked text into chemical formulas with subscripts, crystal directions with overlined
// digits, and temperature symbols, for the encoding the caller names. Each convert method that
// takes a whole label works on its own copy of the text and hands it to a matching method ending
// in "In", which edits it in place. Compositions between markers go on to
// convertSingle_CC_ChemicalName, which scans the formula from left to right and asks
// formulaCharacter how to write each character. The scan carries one piece of state: whether a
// letter has appeared since the last space.
bool isDigit(FXchar c) { return c >= '0' && c <= '9'; }
bool isUpper(FXchar c) { return c >= 'A' && c <= 'Z'; }
bool isLower(FXchar c) { return c >= 'a' && c <= 'z'; }
bool isSign(FXchar c) { return c == '+' || c == '-'; }
// The letters and the six characters between 'Z' and 'a' in ASCII order.
bool isLetterRange(FXchar c) { return c >= 'A' && c <= 'z'; }

FXString subscriptIn(UserLabels::Encoding encoding, FXchar c) {
  return UserLabels::getEncodingForSubScriptInteger(encoding, (unsigned char)c);
}

// Writes one character of a formula by the first rule that applies.
FXString formulaCharacter(UserLabels::Encoding enc, const FXString& f, FXint i, bool afterLetter,
                          bool variableSigns) {
  FXint n = f.length();
  FXchar c = f[i];
  // The '0' counts as a digit, so a sign that opens the formula passes the digit test of the sign
  // rule.
  FXchar prev = i == 0 ? '0' : f[i - 1];
  // The last character sees itself as next when the formula has two or more characters, and '%'
  // when it stands alone. So a lone "x" stays plain, while the x of "Ox" becomes a subscript.
  FXchar next = i < n - 1 ? f[i + 1] : (n >= 2 ? f[n - 1] : '%');

  // A hyphen between a letter and a capital joins two parts, as in "Fe-Cr". This has to come
  // before the sign rule, which would lower it when variableSigns is set.
  if (c == '-' && isLetterRange(prev) && isUpper(next)) return FXString(c, 1);
  // In "O3-x" the sign stands between a digit and a lower-case letter and is lowered; in "Fe2-Cr"
  // a capital follows and it stays.
  if (isSign(c) && (variableSigns || (isDigit(prev) && (isLower(next) || isDigit(next)))))
    return subscriptIn(enc, c);
  // A digit before any letter is a coefficient: in "2H2O" only the second 2 is lowered.
  if (isDigit(c) && prev != '^' && afterLetter) return subscriptIn(enc, c);
  // In "O1.5" the point must be lowered along with its digits; the other encodings keep it at full
  // size.
  if (enc == UserLabels::HTML_ENCODING && c == '.' && afterLetter && isDigit(prev) && isDigit(next))
    return "<SUB>.</SUB>";
  if (c == 'x' && next != '%') return UserLabels::getEncodingForSubScript_x(enc);
  // The check for 'D' keeps the element symbol Dy whole.
  if (c == 'y' && prev != 'D' && next != '%') return UserLabels::getEncodingForSubScript_y(enc);
  if ((c == 'm' || c == 'n') && !isSign(prev) && !afterLetter) return FXString(c, 1);
  // After a capital, m ends a symbol such as Sm; in "O2m" it follows a digit and is an index.
  if (c == 'm') return isUpper(prev) ? FXString(c, 1) : UserLabels::getEncodingForSubScript_m(enc);
  if (c == 'n') {
    // A capital before n normally means a symbol such as Mn, but the '+' in "On+1" shows that n is
    // an index.
    if (!isUpper(prev) || next == '+') return UserLabels::getEncodingForSubScript_n(enc);
    return FXString(c, 1);
  }
  // Completes an index such as n+1, where the sign rule fails because no digit stands before the
  // '+'.
  if (c == '+' && prev == 'n' && afterLetter && (next == '1' || next == '2'))
    return subscriptIn(enc, c);
  return FXString(c, 1);
}

}  // namespace

FXString UserLabels::getEncodingForSubScriptInteger(Encoding encoding, unsigned char c) {
  FXwchar cp = 0;
  // The subscript digits are consecutive code points, so '2' gives U+2082, written "&#x2082;" in
  // XML. Other characters leave cp at 0 and come back plain, except in HTML, which wraps whatever
  // it is given.
  if (c >= '0' && c <= '9') cp = 0x2080 + (c - '0');
  else if (c == '+') cp = 0x208A;
  else if (c == '-') cp = 0x208B;
  FXString plain((FXchar)c, 1);
  if (encoding == HTML_ENCODING) return "<SUB>" + plain + "</SUB>";
  if (cp == 0) return plain;
  if (encoding == XML_ENCODING) return FXString().format("&#x%X;", (unsigned)cp);
  return UserLabelsText::utf8(cp);
}

// The letter is pasted into the method name and all three symbol names, so a new letter needs
// those constants and a declaration in UserLabels first.
#define VORU_SUBSCRIPT_LETTER(letter)                                                   \
  FXString UserLabels::getEncodingForSubScript_##letter(Encoding encoding) {            \
    return UserLabelsText::pick(encoding, #letter, S::XML_SUBSCRIPT_##letter##_SYMBOL,  \
                                S::UNICODE_SUBSCRIPT_##letter##_SYMBOL,                 \
                                S::HTML_SUBSCRIPT_##letter##_SYMBOL);                   \
  }
VORU_SUBSCRIPT_LETTER(a)
VORU_SUBSCRIPT_LETTER(l)
VORU_SUBSCRIPT_LETTER(m)
VORU_SUBSCRIPT_LETTER(n)
VORU_SUBSCRIPT_LETTER(o)
VORU_SUBSCRIPT_LETTER(p)
VORU_SUBSCRIPT_LETTER(s)
VORU_SUBSCRIPT_LETTER(t)
VORU_SUBSCRIPT_LETTER(v)
VORU_SUBSCRIPT_LETTER(x)
VORU_SUBSCRIPT_LETTER(y)
#undef VORU_SUBSCRIPT_LETTER

FXString UserLabels::getEncodingForCrystallographicOverline(Encoding encoding) {
  return UserLabelsText::pick(encoding, "-", S::XML_OVERLINE_OPERATOR, S::UNICODE_OVERLINE_OPERATOR,
                              S::HTML_OVERLINE_OPERATOR);
}

FXString UserLabels::convertSingle_CC_ChemicalName(Encoding encoding, FXString formula) {
  // Here t is an index, and formulaCharacter has no rule for it, so both spellings are handled
  // before the scan.
  if (formula == "FetO" || formula == "FeOt") {
    return UserLabelsText::replaceAll(formula, "t", getEncodingForSubScript_t(encoding));
  }
  // In "1-x-y" the second '-' follows a letter, not a digit, so only this flag gets it lowered.
  bool variableSigns = formula.find("-m-n") >= 0 || formula.find("-x-y") >= 0;
  bool afterLetter = false;
  FXString result;
  for (FXint i = 0; i < formula.length(); ++i) {
    // The flag is updated after this call because it must describe the text before the character.
    // Otherwise a leading n would count as its own preceding letter and be lowered.
    result += formulaCharacter(encoding, formula, i, afterLetter, variableSigns);
    FXchar c = formula[i];
    if (isLetterRange(c)) afterLetter = true;
    else if (c == ' ') afterLetter = false;
  }
  if (encoding == XML_ENCODING) result = XML_Utilities::replaceInvalidXMLcharacters(result);
  return result;
}

FXString UserLabels::convert_compo_Strings(Encoding encoding, FXString text) {
  formulasIn(encoding, text);
  return text;
}

void UserLabels::formulasIn(Encoding encoding, FXString& text) {
  if (encoding == PLAIN_TEXT_ENCODING) {
    UserLabelsText::removeIn(text, COMPO_MARKER_LEFT.text());
    UserLabelsText::removeIn(text, COMPO_MARKER_RIGHT.text());
    return;
  }
  UserLabelsText::pairsIn(text, COMPO_MARKER_LEFT.text(), COMPO_MARKER_RIGHT.text(), [encoding](const FXString& inner) {
    return convertSingle_CC_ChemicalName(encoding, UserLabelsText::trimmed(inner));
  });
}

FXString UserLabels::convertCrystallographicString(Encoding encoding, FXString text) {
  crystalDirectionsIn(encoding, text);
  return text;
}

void UserLabels::crystalDirectionsIn(Encoding encoding, FXString& text) {
  if (!UserLabelsText::holds(text, BAR_MARKER_LEFT.text())) return;
  FXString barred;
  if (encoding == XML_ENCODING) barred = getEncodingForCrystallographicOverline(encoding);
  else if (encoding == UNICODE_ENCODING || encoding == HTML_ENCODING)
    barred = getEncodingForCrystallographicOverline(encoding) + " ";
  UserLabelsText::pairsIn(text, BAR_MARKER_LEFT.text(), BAR_MARKER_RIGHT.text(), [&barred](const FXString& inner) {
    // Plain text sets no bar, so the direction keeps its minus signs.
    if (barred.empty()) return inner;
    // The minus in front becomes a bar behind the digit: in "[1-10]" the second 1 gets it. Only 1
    // and 2 are treated; other negative indices keep their minus.
    FXString s = UserLabelsText::replaceAll(inner, "-1", "1" + barred);
    return UserLabelsText::replaceAll(s, "-2", "2" + barred);
  });
}

FXString UserLabels::convertTgTmpTbStrings(Encoding encoding, FXString text) {
  characteristicTemperaturesIn(encoding, text);
  return text;
}

void UserLabels::characteristicTemperaturesIn(Encoding encoding, FXString& text) {
  UserLabelsText::replaceInWith(text, Tmp_str_sp.text(), [encoding] {
    return "T" + getEncodingForSubScript_m(encoding) + getEncodingForSubScript_p(encoding) + " ";
  });
  UserLabelsText::replaceInWith(text, Tsol_str_sp.text(), [encoding] {
    return "T" + getEncodingForSubScript_s(encoding) + getEncodingForSubScript_o(encoding) +
           getEncodingForSubScript_l(encoding) + " ";
  });
  // The subscript letters defined above include no b, g, i or q. HTML tags can lower any letter,
  // so these three names are rewritten for HTML alone.
  if (encoding == HTML_ENCODING) {
    UserLabelsText::replaceIn(text, Tg_str_sp.text(), "T<SUB>g</SUB> ");
    UserLabelsText::replaceIn(text, Tliq_str_sp.text(), "T<SUB>liq</SUB> ");
    UserLabelsText::replaceIn(text, Tbp_str_sp.text(), "T<SUB>bp</SUB> ");
  }
}
