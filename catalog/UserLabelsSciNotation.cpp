// Scientific-notation markup: "EE(2.5^-6)EE" in the power-of-ten style of
// the output options.
#include "catalog/UserLabels.h"
#include "catalog/UserLabelsText.h"

namespace {

// Plain text gets one caret before the whole exponent, "^-6". The other encodings raise it
// character by character, so "-6" becomes two superscripts, and in HTML two SUP elements; an empty
// exponent adds nothing there.
FXString raised(UserLabels::Encoding encoding, const FXString& exponent) {
  if (encoding == UserLabels::PLAIN_TEXT_ENCODING) return "^" + exponent;
  FXString s;
  for (FXint i = 0; i < exponent.length(); ++i)
    s += UserLabels::getEncodingForSuperScriptInteger(encoding, (unsigned char)exponent[i]);
  return s;
}

// Splits at the first separator: "2.5^-6" gives mantissa "2.5" and exponent "-6". Without a
// separator the whole inner text is the mantissa and the exponent stays empty.
FXString powerOfTen(UserLabels::Encoding encoding, UserOptionsEnums::PowerOfTenType type,
                    const FXString& inner) {
  FXint sep = inner.find(UserLabels::EXP_SEP_CHAR);
  FXString mantissa = sep < 0 ? inner : inner.left(sep);
  FXString exponent = sep < 0 ? FXString() : inner.mid(sep + 1, inner.length());
  switch (type) {
    case UserOptionsEnums::LOWER_CASE_E:
    case UserOptionsEnums::UPPER_CASE_E:
      // With no mantissa there is nothing to put before the "e", so the power is written "10^-6"
      // whatever the encoding.
      if (mantissa.empty()) return "10^" + exponent;
      return mantissa + (type == UserOptionsEnums::LOWER_CASE_E ? "e" : "E") + exponent;
    case UserOptionsEnums::BLANK_TIMES_TEN_SUPERSCRIPT:
      return (mantissa.empty() ? FXString("10") : mantissa + " x 10") + raised(encoding, exponent);
    default:
      return (mantissa.empty() ? FXString("10") : mantissa + "x10") + raised(encoding, exponent);
  }
}

}  // namespace

FXString UserLabels::convertScientificNotationString(Encoding encoding,
                                                     UserOptionsEnums::PowerOfTenType type,
                                                     FXString text) {
  powersOfTenIn(encoding, type, text);
  return text;
}

void UserLabels::powersOfTenIn(Encoding encoding, UserOptionsEnums::PowerOfTenType type, FXString& text) {
  UserLabelsText::pairsIn(text, SCI_NOTATION_MARKER_LEFT.text(), SCI_NOTATION_MARKER_RIGHT.text(),
                          [encoding, type](const FXString& inner) { return powerOfTen(encoding, type, inner); });
}

FXString UserLabels::getLabelsPowerOfTenNames(Encoding encoding, UserOptionsEnums::PowerOfTenType type) {
  if (type > UserOptionsEnums::BLANK_TIMES_TEN_SUPERSCRIPT) return "unknown";
  // XML and HTML are shown as Unicode, so the name holds characters instead of markup. In the
  // default style the sample is "1x10" with a raised 6, then a blank.
  Encoding shown = encoding == PLAIN_TEXT_ENCODING ? PLAIN_TEXT_ENCODING : UNICODE_ENCODING;
  return convertScientificNotationString(shown, type, getPowerOfTenString("1", 6)) + " ";
}
