// Escaping of texts for XML files and its reverse.
#pragma once

#include "base/FoxCompat.h"

class XML_Utilities {
public:
  /// The text escaped for XML: "&&" (a literal ampersand in toolkit
  /// captions) and every "&" that does not start a character or entity
  /// reference become "&amp;", then "<", ">", "'" and '"' become entities.
  /// References already in the text ("&#176;", "&deg;") pass unchanged.
  static FXString replaceInvalidXMLchars(FXString text);
  /// Same as replaceInvalidXMLchars; the flag has no effect.
  static FXString replaceInvalidXMLcharacters(bool unused, FXString text);
  static FXString replaceInvalidXMLcharacters(FXString text);
  static FXString cleanUpXML_Str(FXString text);

  /// The entities of an escaped text turned back into characters
  /// ("&nbsp;" into a blank, the combining overline "&#x305;" into '-').
  static FXString replaceXMLcharacters(FXString text);

  /// Whether an entity or character reference ("&amp;", "&#176;",
  /// "&#x2082;") starts at pos.
  static bool startsReference(const FXString& text, FXint pos);

  XML_Utilities() = delete;
};
