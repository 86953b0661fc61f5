// Special symbols in the forms the four label encodings write them:
// UNICODE_ members hold the UTF-8 bytes of one character, XML_ members a
// numeric character reference, HTML_ members a named entity, a numeric
// reference or subscript markup.
//
// The members are compile-time constants, so any code, start-up
// initialisers of other files included, may use them.
#pragma once

#include "base/TextConstant.h"

class UnicodeXmlHTMLSpecialChars {
public:
  // Symbols that only exist as characters.
  static constexpr TextConstant UNICODE_GREEK_DELTA_SYMBOL{u8"\u0394"};
  static constexpr TextConstant UNICODE_GREEK_LAMBDA_SYMBOL{u8"\u03BB"};
  static constexpr TextConstant UNICODE_GREEK_EPSILON_SYMBOL{u8"\u03B5"};
  static constexpr TextConstant UNICODE_RIGHT_ARROW{u8"\u2192"};
  static constexpr TextConstant UNICODE_DOT_OPERATOR{u8"\u22C5"};

  // Combining overline: it follows the character it marks.
  static constexpr TextConstant UNICODE_OVERLINE_OPERATOR{u8"\u0305"};
  static constexpr TextConstant XML_OVERLINE_OPERATOR{"&#773;"};
  static constexpr TextConstant HTML_OVERLINE_OPERATOR{"&#x305;"};

  static constexpr TextConstant UNICODE_DEGREE_SYMBOL{u8"\u00B0"};
  static constexpr TextConstant XML_DEGREE_SYMBOL{"&#176;"};
  static constexpr TextConstant HTML_DEGREE_SYMBOL{"&deg;"};

  static constexpr TextConstant UNICODE_MICRO_SYMBOL{u8"\u00B5"};
  static constexpr TextConstant XML_MICRO_SYMBOL{"&#xB5;"};
  static constexpr TextConstant HTML_MICRO_SYMBOL{"&micro;"};

  static constexpr TextConstant UNICODE_GREATER_THAN_EQUAL_TO_SYMBOL{u8"\u2265"};
  static constexpr TextConstant XML_GREATER_THAN_EQUAL_TO_SYMBOL{"&#8805;"};
  static constexpr TextConstant HTML_GREATER_THAN_EQUAL_TO_SYMBOL{"&ge;"};

  static constexpr TextConstant UNICODE_LESS_THAN_EQUAL_TO_SYMBOL{u8"\u2264"};
  static constexpr TextConstant XML_LESS_THAN_EQUAL_TO_SYMBOL{"&#8804;"};
  static constexpr TextConstant HTML_LESS_THAN_EQUAL_TO_SYMBOL{"&le;"};

  static constexpr TextConstant UNICODE_PLUS_MINUS_SYMBOL{u8"\u00B1"};
  static constexpr TextConstant XML_PLUS_MINUS_SYMBOL{"&#177;"};
  static constexpr TextConstant HTML_PLUS_MINUS_SYMBOL{"&plusmn;"};

  // Subscript letters.  The subscript v is U+1D65 and the subscript y is
  // U+1D67 (Greek subscript gamma), outside the block of the others.
  static constexpr TextConstant UNICODE_SUBSCRIPT_a_SYMBOL{u8"\u2090"};
  static constexpr TextConstant XML_SUBSCRIPT_a_SYMBOL{"&#x2090;"};
  static constexpr TextConstant HTML_SUBSCRIPT_a_SYMBOL{"<SUB>a</SUB>"};

  static constexpr TextConstant UNICODE_SUBSCRIPT_l_SYMBOL{u8"\u2097"};
  static constexpr TextConstant XML_SUBSCRIPT_l_SYMBOL{"&#x2097;"};
  static constexpr TextConstant HTML_SUBSCRIPT_l_SYMBOL{"<SUB>l</SUB>"};

  static constexpr TextConstant UNICODE_SUBSCRIPT_m_SYMBOL{u8"\u2098"};
  static constexpr TextConstant XML_SUBSCRIPT_m_SYMBOL{"&#x2098;"};
  static constexpr TextConstant HTML_SUBSCRIPT_m_SYMBOL{"<SUB>m</SUB>"};

  static constexpr TextConstant UNICODE_SUBSCRIPT_n_SYMBOL{u8"\u2099"};
  static constexpr TextConstant XML_SUBSCRIPT_n_SYMBOL{"&#x2099;"};
  static constexpr TextConstant HTML_SUBSCRIPT_n_SYMBOL{"<SUB>n</SUB>"};

  static constexpr TextConstant UNICODE_SUBSCRIPT_o_SYMBOL{u8"\u2092"};
  static constexpr TextConstant XML_SUBSCRIPT_o_SYMBOL{"&#x2092;"};
  static constexpr TextConstant HTML_SUBSCRIPT_o_SYMBOL{"<SUB>o</SUB>"};

  static constexpr TextConstant UNICODE_SUBSCRIPT_p_SYMBOL{u8"\u209A"};
  static constexpr TextConstant XML_SUBSCRIPT_p_SYMBOL{"&#x209A;"};
  static constexpr TextConstant HTML_SUBSCRIPT_p_SYMBOL{"<SUB>p</SUB>"};

  static constexpr TextConstant UNICODE_SUBSCRIPT_s_SYMBOL{u8"\u209B"};
  static constexpr TextConstant XML_SUBSCRIPT_s_SYMBOL{"&#x209b;"};
  static constexpr TextConstant HTML_SUBSCRIPT_s_SYMBOL{"<SUB>s</SUB>"};

  static constexpr TextConstant UNICODE_SUBSCRIPT_t_SYMBOL{u8"\u209C"};
  static constexpr TextConstant XML_SUBSCRIPT_t_SYMBOL{"&#x209c;"};
  static constexpr TextConstant HTML_SUBSCRIPT_t_SYMBOL{"<SUB>t</SUB>"};

  static constexpr TextConstant UNICODE_SUBSCRIPT_v_SYMBOL{u8"\u1D65"};
  static constexpr TextConstant XML_SUBSCRIPT_v_SYMBOL{"&#x1D65;"};
  static constexpr TextConstant HTML_SUBSCRIPT_v_SYMBOL{"<SUB>v</SUB>"};

  static constexpr TextConstant UNICODE_SUBSCRIPT_x_SYMBOL{u8"\u2093"};
  static constexpr TextConstant XML_SUBSCRIPT_x_SYMBOL{"&#x2093;"};
  static constexpr TextConstant HTML_SUBSCRIPT_x_SYMBOL{"<SUB>x</SUB>"};

  static constexpr TextConstant UNICODE_SUBSCRIPT_y_SYMBOL{u8"\u1D67"};
  static constexpr TextConstant XML_SUBSCRIPT_y_SYMBOL{"&#x1D67;"};
  static constexpr TextConstant HTML_SUBSCRIPT_y_SYMBOL{"<SUB>y</SUB>"};

  // Characters that HTML and XML write as entities.
  static constexpr TextConstant HTML_NON_BLANK_SPACE{"&nbsp;"};
  static constexpr TextConstant HTML_AMPERSAND_SYMBOL{"&amp;"};
  static constexpr TextConstant HTML_GREATER_THAN_SYMBOL{"&gt;"};
  static constexpr TextConstant HTML_LESS_THAN_SYMBOL{"&lt;"};
  static constexpr TextConstant HTML_APOSTROPHE_SYMBOL{"&apos;"};
  static constexpr TextConstant HTML_QUOTE_SYMBOL{"&quot;"};

  UnicodeXmlHTMLSpecialChars() = delete;
};
