// The character encoding of an XML file read byte for byte, as its
// declaration names it, and new text (UTF-8, as the program holds it) put
// into such a file in that encoding, so that every XML reader reads the
// very characters meant.  A character the encoding cannot hold goes in as
// a character reference ("&#8364;") where XML takes one, in text and in
// attribute values, which every XML reader turns back into the character;
// elsewhere (a comment, a tag's names) it cannot go in at all.
#pragma once

#include "base/FoxCompat.h"

class XmlTextEncoding {
public:
  /// UTF-8, ISO-8859-1 (Latin-1), windows-1252, or any other encoding
  /// named, of which only ASCII is known to be the same bytes.
  enum Kind { UTF8, LATIN1, WINDOWS_1252, ASCII_ONLY };

  XmlTextEncoding() = default;
  /// The encoding a text's XML declaration names: UTF-8 without one, and
  /// for every name that starts with "utf" (a file read from UTF-16 is
  /// UTF-8 once read).
  static XmlTextEncoding declaredIn(const FXString& text);

  Kind kind = UTF8;
  FXString name = "UTF-8";  ///< as declared

  /// New XML in this encoding.  False, with *refused saying which character
  /// and where, for a character this encoding cannot hold in a place that
  /// takes no character reference; *bytes is then empty.  Bytes of no
  /// UTF-8 character count as U+FFFD.
  bool encode(const FXString& xml, FXString* bytes, FXString* refused) const;
  /// Bytes of this encoding as UTF-8 text (to show them); a byte of an
  /// unknown encoding beyond ASCII becomes U+FFFD.
  FXString toUtf8(const FXString& bytes) const;

private:
  /// The byte that holds a character, or -1.
  int byteOf(unsigned long c) const;
};
