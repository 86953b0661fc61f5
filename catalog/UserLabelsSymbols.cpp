// Superscripts, unit exponents, special symbols and degree
// tokens of the label renderer.
#include <cstring>

#include "catalog/DefinePropNames.h"
#include "catalog/UserLabels.h"
#include "catalog/UserLabelsText.h"
#include "catalog/UserLabelsUnitNames.h"
#include "base/UnicodeXmlHTMLSpecialChars.h"

using S = UnicodeXmlHTMLSpecialChars;


// There is no branch for plain text: it gets the Unicode character too, which is why raised()
// writes the caret itself and does not come here.
FXString UserLabels::getEncodingForSuperScriptInteger(Encoding encoding, unsigned char c) {
  FXwchar cp = 0;
  // The superscripts of 1, 2 and 3 lie apart from the other digits, so they need their own lines.
  // From 4 on the code points are consecutive: '7' gives 0x2074 + 3 = 0x2077.
  if (c == '0') cp = 0x2070;
  else if (c == '1') cp = 0x00B9;
  else if (c == '2') cp = 0x00B2;
  else if (c == '3') cp = 0x00B3;
  else if (c >= '4' && c <= '9') cp = 0x2074 + (c - '4');
  else if (c == '+') cp = 0x207A;
  else if (c == '-') cp = 0x207B;
  FXString plain((FXchar)c, 1);
  // HTML is served before the test for a missing code point, because a SUP element can raise any
  // character, not just digits and signs.
  if (encoding == HTML_ENCODING) return "<SUP>" + plain + "</SUP>";
  // A character without a superscript code point, such as a letter or a decimal point, is returned
  // as it is.
  if (cp == 0) return plain;
  if (encoding == XML_ENCODING) return FXString().format("&#x%X;", (unsigned)cp);
  return UserLabelsText::utf8(cp);
}

FXString UserLabels::convert_cm2_cm3_Strings(Encoding encoding, FXString text) {
  unitExponentsIn(encoding, text);
  return text;
}

void UserLabels::unitExponentsIn(Encoding encoding, FXString& text) {
  // The first string is searched, the second is what stays in front of the raised digit. Metres
  // and feet are listed only within a quotient, so a lone "m^2" or "ft^2" keeps its caret.
  static const char* const PATTERNS[][2] = {
      {"mm^2", "mm"}, {"mm^3", "mm"}, {"cm^2", "cm"},       {"cm^3", "cm"},     {"/m^2", "/m"},
      {"/m^3", "/m"}, {"in^2", "in"}, {"in^3", "in"}, {"lbf/ft^2", "lbf/ft"}, {"lb/ft^3", "lb/ft"},
  };
  // Every pattern holds a caret: most texts (the names of the list boxes)
  // have none and are returned as they are.
  if (text.find('^') < 0) return;
  for (const auto& p : PATTERNS) {
    // The power is the last character of the pattern, '3' for "lb/ft^3", so a new pattern must end
    // in a power of one digit.
    const unsigned char power = (unsigned char)p[0][std::strlen(p[0]) - 1];
    UserLabelsText::replaceInWith(text, p[0],
                                  [&] { return p[1] + getEncodingForSuperScriptInteger(encoding, power); });
  }
}

FXString UserLabels::convertForWebOrUnicode(Encoding encoding, FXString text) {
  symbolsIn(encoding, text);
  return text;
}

void UserLabels::symbolsIn(Encoding encoding, FXString& text) {
  // One stored text, the part of it kept in front, and the function that makes the subscript: "Ms
  // = " becomes "M", a subscript s and " = ".
  struct Symbol {
    const char* stored;
    const char* head;
    FXString (*subscript)(Encoding);
  };
  // A leading blank belongs to the searched text and is put back by the head, so both strings of
  // an entry must agree on it.
  static const Symbol SYMBOLS[] = {
      {"Ms = ", "M", getEncodingForSubScript_s},   {"As = ", "A", getEncodingForSubScript_s},
      {"Bs = ", "B", getEncodingForSubScript_s},   {" Kt = ", " K", getEncodingForSubScript_t},
      {" Ps = ", " P", getEncodingForSubScript_s}, {" Ra = ", " R", getEncodingForSubScript_a},
      {" Rt = ", " R", getEncodingForSubScript_t}, {" Sa = ", " S", getEncodingForSubScript_a},
      {" Sm = ", " S", getEncodingForSubScript_m}, {" Sv = ", " S", getEncodingForSubScript_v},
  };
  // Every symbol is followed by " = ".
  if (UserLabelsText::holds(text, " = ")) {
    for (const Symbol& s : SYMBOLS)
      UserLabelsText::replaceInWith(text, s.stored, [&] { return s.head + s.subscript(encoding) + " = "; });
  }
  // The subscripts above are made for plain text as well; the replacements below are not, so plain
  // text keeps "uohm-", ">=", "<=" and "+/-" as typed.
  if (encoding == PLAIN_TEXT_ENCODING) return;
  // The search includes "ohm-" so that a "u" in other words is left alone; only the "u" changes
  // and the rest is put back.
  UserLabelsText::replaceInWith(text, "uohm-", [&] {
    return UserLabelsText::pick(encoding, "u", S::XML_MICRO_SYMBOL, S::UNICODE_MICRO_SYMBOL,
                                S::HTML_MICRO_SYMBOL) + "ohm-";
  });
  UserLabelsText::replaceInWith(text, ">=", [&] {
    return UserLabelsText::pick(encoding, ">=", S::XML_GREATER_THAN_EQUAL_TO_SYMBOL,
                                S::UNICODE_GREATER_THAN_EQUAL_TO_SYMBOL, S::HTML_GREATER_THAN_EQUAL_TO_SYMBOL);
  });
  UserLabelsText::replaceInWith(text, "<=", [&] {
    return UserLabelsText::pick(encoding, "<=", S::XML_LESS_THAN_EQUAL_TO_SYMBOL,
                                S::UNICODE_LESS_THAN_EQUAL_TO_SYMBOL, S::HTML_LESS_THAN_EQUAL_TO_SYMBOL);
  });
  UserLabelsText::replaceInWith(text, "+/-", [&] {
    return UserLabelsText::pick(encoding, "+/-", S::XML_PLUS_MINUS_SYMBOL, S::UNICODE_PLUS_MINUS_SYMBOL,
                                S::HTML_PLUS_MINUS_SYMBOL);
  });
  // The newline stays behind the tag, so a second run over the same text would add a second tag to
  // each line. Unicode text keeps its bare newline.
  if (encoding == XML_ENCODING || encoding == HTML_ENCODING) UserLabelsText::replaceIn(text, "\n", "<BR>\n");
}

FXString UserLabels::convertTemperatureIncrement(Encoding encoding, FXString text) {
  degreeTokensIn(encoding, text);
  return text;
}

void UserLabels::degreeTokensIn(Encoding encoding, FXString& text) {
  // In plain text the degree sign is an empty string: the token without a space vanishes and the
  // one with a leading space leaves a single blank.
  auto degree = [encoding] {
    return UserLabelsText::pick(encoding, "", S::XML_DEGREE_SYMBOL, S::UNICODE_DEGREE_SYMBOL,
                                S::HTML_DEGREE_SYMBOL);
  };
  UserLabelsText::replaceInWith(text, getDegreeSymbolLeadingSpace().text(), [&] { return " " + degree(); });
  UserLabelsText::replaceInWith(text, getDegreeSymbolNoSpace().text(), degree);
}

FXString UserLabels::getUnicodeStringForFontDialog(Encoding encoding) {
  // The count is kept by hand: 11 superscripts, 10 subscript digits, 10 subscript letters, 1 unit
  // name character and 8 symbols make 40. Change it together with the lists below.
  const int COUNT = 40;
  FXString sample;
  sample.format("\n\n%d Unicode characters:\n\n", COUNT);
  const char* superscripts = "-0123456789";
  for (const char* c = superscripts; *c; ++c)
    sample += " " + getEncodingForSuperScriptInteger(encoding, (unsigned char)*c);
  for (char c = '0'; c <= '9'; ++c)
    sample += " " + getEncodingForSubScriptInteger(encoding, (unsigned char)c);
  FXString (*const letters[])(Encoding) = {
      getEncodingForSubScript_a, getEncodingForSubScript_l, getEncodingForSubScript_m,
      getEncodingForSubScript_n, getEncodingForSubScript_o, getEncodingForSubScript_s,
      getEncodingForSubScript_t, getEncodingForSubScript_v, getEncodingForSubScript_x,
      getEncodingForSubScript_y};
  for (auto letter : letters) sample += " " + letter(encoding);
  sample += " " + UserLabelsUnitNames::replaceASCIIWithUnicodeInUnitNames("-");
  // These are the Unicode forms whatever the encoding; the argument affects just the superscripts
  // and subscripts above.
  const FXString symbols[] = {S::UNICODE_DEGREE_SYMBOL,
                              S::UNICODE_LESS_THAN_EQUAL_TO_SYMBOL,
                              S::UNICODE_GREATER_THAN_EQUAL_TO_SYMBOL,
                              S::UNICODE_RIGHT_ARROW,
                              S::UNICODE_PLUS_MINUS_SYMBOL,
                              S::UNICODE_GREEK_DELTA_SYMBOL,
                              S::UNICODE_GREEK_LAMBDA_SYMBOL,
                              S::UNICODE_MICRO_SYMBOL};
  for (const FXString& s : symbols) sample += " " + s;
  return sample;
}

FXString UserLabels::getUnicodePropertyRadioButton(int property, FXString caption) {
  switch (property) {
    case DefinePropNames::HEAT_CAPACITY:
      return UserLabelsText::replaceAll(caption, "Cp", "C" + getEncodingForSubScript_p(UNICODE_ENCODING));
    case DefinePropNames::FATIGUE_E_N_CURVE:
      return UserLabelsText::replaceAll(caption, "e-N", S::UNICODE_GREEK_EPSILON_SYMBOL + "-N");
    case DefinePropNames::REFRACTIVE_INDEX_VS_WL:
    case DefinePropNames::TRANSMISSION_VS_WL:
      return UserLabelsText::replaceAll(caption, "WL", S::UNICODE_GREEK_LAMBDA_SYMBOL);
    case DefinePropNames::DL_L:
      return UserLabelsText::replaceAll(caption, "dL", S::UNICODE_GREEK_DELTA_SYMBOL + "L");
    default: return caption;
  }
}
