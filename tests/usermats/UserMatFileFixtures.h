// Small user materials and file texts shared by the user-material file tests.
#pragma once

#include <string>

#include "base/FoxCompat.h"
#include "model/Material.h"
#include "usermats/ReadWriteUserMats.h"

namespace UserMatFileFixtures {

/// A user material with a single value, an x-y set on an orientation, a
/// polynomial and a heat-capacity zone; texts given by the caller.
inline Material sample(const FXString& name, const FXString& note, const FXString& reference,
                       const FXString& phaseName) {
  Material m;
  m.setIsUserMat(true);
  m.setFullName(name);
  m.setFullNamePlainText(name);
  m.setNumberOfUserFields(2);
  m.setUserField(0, "hardness: 50 HRC");
  m.setUserField(1, note);
  m.setSinglePointRTData(1, 0, phaseName, note, reference, 1.25, "100");
  // The phase exists to take its units text once the value above is stored, so this order matters.
  m.getProperty(1)->getPhase(0)->setUserMatUnitsStr("T_K 1.000000000e+02");
  const double x[3] = {300, 400, 500};
  // A zone text gives a point, then the line from it: 300, 1 and 0.01x - 2, which is 1 at 300 and
  // 2 at 400. The last zone puts the end point 500, 4 ahead of its own start 400, 2; 0.02x - 6
  // passes through both.
  const FXString xy[2] = {
      "3.000000000000E+02 + 1.000000000000E+00 + 1.000000000000E-02x - 2.000000000000E+00",
      "5.000000000000E+02 + 4.000000000000E+00 + 4.000000000000E+02 + 2.000000000000E+00 + "
      "2.000000000000E-02x - 6.000000000000E+00"};
  // Two zones need three break points in x. The material name is part of the orientation name, so
  // special characters in it are tried there too.
  m.setData(16, 1, 2, phaseName, "longitudinal " + name, note, reference, 293.0, 2,
            EquationTypeEnums::X_Y_PAIR_USER_DATA, x, xy, "100");
  m.getProperty(16)->getPhase(1)->getOrientation(2)->setUserMatUnitsStr("T_C 1.000000000e+00");
  const double zone[2] = {100, 900};
  const FXString poly[1] = {"5.000000000000E-01x2 - 2.000000000000E+00x + 1.000000000000E+00"};
  // The damage tests search the composed file for this set's line with phase 3 and "beta", so a
  // change here must be made there as well.
  m.setData(8, 3, "beta", note, reference, 293.0, 1, EquationTypeEnums::POLYNOMINAL, zone, poly,
            "100");
  const FXString heat[1] = {"1.5 2.5 3.5 4.5 5.5"};
  m.setData(17, 0, phaseName, "", "", 293.0, 1, EquationTypeEnums::HEAT_CAPACITY, zone, heat, "100");
  return m;
}

/// UTF-8 text (of characters below U+10000) as UTF-16 with its mark.
inline std::string utf16(const std::string& utf8, bool bigEndian) {
  // The input must be complete UTF-8, because the bytes after a lead byte are read without a
  // length check.
  std::string out;
  auto unit = [&out, bigEndian](unsigned u) {
    const char hi = (char)(u >> 8), lo = (char)(u & 0xff);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  };
  // The mark goes through the same lambda as the text, so it comes out as FE FF or FF FE to match
  // the byte order.
  unit(0xFEFF);
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = (unsigned char)utf8[i];
    unsigned u = c;
    int n = 1;
    // Three-byte leads are tested first, since they are also above 0xC0. E2 82 AC gives 0x2000 |
    // 0x80 | 0x2C = 0x20AC; C2 B5 gives 0x80 | 0x35 = 0xB5.
    if (c >= 0xE0) {
      u = (c & 0x0F) << 12 | ((unsigned char)utf8[i + 1] & 0x3F) << 6 | ((unsigned char)utf8[i + 2] & 0x3F);
      n = 3;
    } else if (c >= 0xC0) {
      u = (c & 0x1F) << 6 | ((unsigned char)utf8[i + 1] & 0x3F);
      n = 2;
    }
    unit(u);
    i += (size_t)n;
  }
  return out;
}

inline Material spacer() {
  Material m;
  m.setIsUserMat(true);
  m.setFullName(Material::BREAK_STRING);
  m.setFullNamePlainText(Material::BREAK_STRING);
  return m;
}

inline FXArray<FXString> lines(const FXString& text) {
  FXArray<FXString> out;
  FXint start = 0;
  for (FXint i = 0; i < text.length(); ++i)
    if (text[i] == '\n') {
      out.append(text.mid(start, i - start));
      start = i + 1;
    }
  // A last line without a newline is kept, while a text ending in one adds no empty line: "a\n\nb"
  // and "a\n\nb\n" both give a, an empty line and b.
  if (start < text.length()) out.append(text.mid(start, text.length() - start));
  return out;
}

// On failure the error comes back in place of the file text, so it shows up in the caller's
// comparison.
inline FXString compose(const FXArray<Material>& materials) {
  FXString text, error;
  OutputOptions::Formatting formatting;
  if (!ReadWriteUserMats::composeUserMats(materials, formatting, "version", "9", "95", &text, &error))
    return "COMPOSE FAILED: " + error;
  return text;
}

struct ReadResult {
  bool ok = false;
  // Starts at -1 because 0 is a real result, that of a file without a version line.
  double version = -1;
  FXString problems;
  bool unitsMissing = false;
  FXArray<Material> materials;
};

inline ReadResult read(const FXString& text, long first = 1000) {
  ReadResult r;
  const FXArray<FXString> l = lines(text);
  r.ok = ReadWriteUserMats::readUserMats(ReadWriteUserMats::OLDEST_VERSION_WITH_COUNTS, first,
                                         l.no(), l, "version", &r.version, &r.problems,
                                         &r.unitsMissing, r.materials);
  return r;
}

}  // namespace UserMatFileFixtures
