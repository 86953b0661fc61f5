// A database file damaged on disk but still readable is refused, with a
// notice that names the file and the line where the damage starts.
#include <gtest/gtest.h>

#include <cstring>

#include "export/XmlDatabaseDamage.h"
#include "export/XmlMaterialsDatabase.h"
#include "tests/export/DatabaseFileFixtures.h"
#include "tests/export/ExportFileChecks.h"

using namespace DatabaseFileFixtures;

namespace {

// The line a damage notice names, 0 when it names none.
int lineNamed(const std::string& text) {
  const size_t at = text.find("is damaged at line ");
  return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + 19);
}

// The column a damage notice names, 0 when it names none.
int columnNamed(const std::string& text) {
  const size_t at = text.find(", column ");
  return at == std::string::npos ? 0 : std::atoi(text.c_str() + at + 9);
}

}  // namespace

TEST(XmlMaterialsDatabaseDamage, EveryDamageIsReportedWithItsPlace) {
  for (bool workbench : {false, true}) {
    for (const Damage& d : damages(workbench)) {
      SCOPED_TRACE(std::string(workbench ? "Workbench, " : "SOLIDWORKS, ") + d.name);
      const std::string path = ExportFileChecks::saveBytes(workbench ? "lab.xml" : "lab.sldmat", d.text);
      XmlMaterialsDatabase db(workbench);
      EXPECT_FALSE(db.read(path.c_str()));
      EXPECT_EQ(db.count(), 0);
      ASSERT_FALSE(db.notices.empty());
      const XmlMaterialsDatabase::Notice& n = db.notices.back();
      EXPECT_TRUE(n.error);
      EXPECT_STREQ(n.title.text(), "File error");
      const std::string text = n.text.text();
      EXPECT_NE(text.find(path), std::string::npos) << text;
      if (d.line == 0) {
        EXPECT_NE(text.find("Some XML is missing in:"), std::string::npos) << text;
      } else if (d.foundOnItsLine) {
        EXPECT_EQ(lineNamed(text), d.line) << text;
      } else {
        EXPECT_GE(lineNamed(text), d.line) << text;
      }
    }
  }
}

// A value in a database file is a plain decimal number, as every CAD and
// FEA program reads one; what strtod would also take is none.
TEST(XmlMaterialsDatabaseDamage, NumbersArePlainDecimalNumbers) {
  for (const char* number : {"7850", "2.1e+011", "-.5", "1.", "+3E-7", "00000e+11"})
    EXPECT_TRUE(XmlDatabaseDamage::isNumber(number, (FXint)strlen(number))) << number;
  for (const char* none : {"", "nan", "inf", "0x1p3", "1e", "1.2.3", " 1", "7.8#!q0e+03", "1,5", "."})
    EXPECT_FALSE(XmlDatabaseDamage::isNumber(none, (FXint)strlen(none))) << none;
}

// A material stands in its format's parent (a classification, MatML_Doc),
// and a Workbench file holds one Metadata, in MatML_Doc: anywhere else the
// file is damaged there, as a save that put one there would be.  A parent
// inside a material holding a second one is damage too: the two materials
// would overlap, and no save of the file would read back.
TEST(XmlMaterialsDatabaseDamage, AMaterialOrMetadataOutsideItsParentIsDamage) {
  struct Case {
    bool workbench;
    std::string text;    ///< the file without the misplaced piece
    std::string before;  ///< the piece goes before the first of this text
    std::string piece;
    std::string damage;  ///< the damage starts at the first of this text in the piece
    const char* what;
  };
  const std::string meta = W::getZadarXML_WB_2_Meta(true, false).text();
  std::string noMeta = file(true);
  noMeta.erase(noMeta.find(meta), meta.size());
  const std::string swInner = nestedMaterial(false), wbInner = nestedMaterial(true);
  const std::string wbMetaInside = "        <MatML_Doc>\n" + meta + "        </MatML_Doc>\n";
  const Case cases[] = {
      {false, file(false), "</mstns:materials>", materialText(false, 2), "<material",
       "a <material> outside any <classification>"},
      {false, file(false), "      </physicalproperties>", materialText(false, 2), "<material",
       "a <material> outside any <classification>"},
      {true, file(true), "  </Materials>", materialText(true, 2), "<Material", "a <Material> outside <MatML_Doc>"},
      {true, file(true), "    </MatML_Doc>", meta, "<Metadata", "a second <Metadata>"},
      {true, noMeta, "  </Materials>", meta, "<Metadata", "a <Metadata> outside <MatML_Doc>"},
      {false, file(false), "      </physicalproperties>", swInner, "<material",
       "a <material> inside the <material> of line"},
      {false, file(false), "    </material>", swInner, "<material", "a <material> inside the <material> of line"},
      {true, file(true), "        </BulkDetails>", wbInner, "<Material", "a <Material> inside the <Material> of line"},
      {true, noMeta, "        </BulkDetails>", wbMetaInside, "<Metadata",
       "a <Metadata> inside the <Material> of line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t at = c.text.find(c.before);
    ASSERT_NE(at, std::string::npos);
    const std::string text = c.text.substr(0, at) + c.piece + c.text.substr(at);
    const size_t damage = at + c.piece.find(c.damage);
    XmlMaterialsDatabase db(c.workbench);
    EXPECT_FALSE(db.readBytes(text.c_str(), "misplaced"));
    EXPECT_EQ(db.count(), 0);
    ASSERT_FALSE(db.notices.empty());
    const std::string notice = db.notices.back().text.text();
    EXPECT_EQ(lineNamed(notice), lineOf(text, damage)) << notice;
    EXPECT_EQ(columnNamed(notice), (int)(damage - text.rfind('\n', damage))) << notice;
    EXPECT_NE(notice.find(c.what), std::string::npos) << notice;
  }
}

// A file whose declaration names an 8-bit encoding holds bytes that are no
// UTF-8 (é as the one byte E9) and opens; the same bytes in a file of
// UTF-8, declared or not, are damage.
TEST(XmlMaterialsDatabaseDamage, BytesOfNoUtf8CharacterAreDamageOnlyInAUtf8File) {
  for (bool workbench : {false, true}) {
    SCOPED_TRACE(workbench);
    std::string text = file(workbench);
    const std::string alpha = workbench ? "<Name>Alpha</Name>" : "name=\"Alpha\"";
    text.replace(text.find(alpha), alpha.size(), workbench ? "<Name>Alph\xE9</Name>" : "name=\"Alph\xE9\"");
    const std::string declared = workbench ? "encoding=\"UTF-8\"" : "encoding=\"utf-8\"";
    const size_t at = text.find(declared);
    ASSERT_NE(at, std::string::npos);
    for (const char* encoding : {"ISO-8859-1", "windows-1252", "utf-8", ""}) {
      SCOPED_TRACE(encoding);
      std::string bytes = text;
      bytes.replace(at, declared.size(), *encoding ? std::string("encoding=\"") + encoding + "\"" : "");
      XmlMaterialsDatabase db(workbench);
      const bool eightBit = *encoding && strncmp(encoding, "utf", 3) != 0;
      EXPECT_EQ(db.readBytes(bytes.c_str(), "latin"), eightBit);
      if (eightBit) {
        ASSERT_EQ(db.count(), 3);
        EXPECT_STREQ(db.materials[0].name.text(), "Alph\xE9");
      } else {
        ASSERT_FALSE(db.notices.empty());
        EXPECT_NE(db.notices.back().text.find("bytes that are no UTF-8 character"), -1) << db.notices.back().text.text();
      }
    }
  }
}

namespace {

// A text of ASCII and of the code points given, as UTF-16 or UTF-32 code
// units in either byte order, with the mark first.
struct Units {
  int width;  // 2 or 4 bytes
  bool big;
  std::string bytes;
  void unit(unsigned long u) {
    for (int i = 0; i < width; ++i) {
      const int shift = 8 * (big ? width - 1 - i : i);
      bytes += (char)((u >> shift) & 0xff);
    }
  }
  void ascii(const std::string& text) {
    for (char c : text) unit((unsigned char)c);
  }
};

}  // namespace

// A UTF-16 or UTF-32 file holding code units that make no character (half
// of a surrogate pair, a value beyond Unicode, a character cut off at the
// end) is damage where they stand, as the same file in UTF-8 bytes is: the
// decoding would put U+FFFD in their place, and the first save would write
// that over what the file holds.  A pair, and a U+FFFD the file itself
// holds, are sound.
TEST(XmlMaterialsDatabaseDamage, CodeUnitsOfNoCharacterAreDamageWhereTheyStand) {
  struct Case {
    const char* name;
    int width;
    bool big;
    std::vector<unsigned long> units;  ///< in place of the "l" of "Alpha"
    int trailing;                      ///< bytes after the file's last unit
    const char* what;                  ///< "" for a sound file
  };
  const Case cases[] = {
      {"high surrogate alone", 2, false, {0xD800}, 0, "an unpaired UTF-16 surrogate 0xD800"},
      {"low surrogate alone, big-endian", 2, true, {0xDC01}, 0, "an unpaired UTF-16 surrogate 0xDC01"},
      {"two high surrogates", 2, false, {0xDBFF, 0xDBFF, 0xDC00}, 0, "an unpaired UTF-16 surrogate 0xDBFF"},
      {"half a unit at the end", 2, false, {'l'}, 1, "a byte at the end, half of a UTF-16 code unit"},
      {"value beyond Unicode", 4, false, {0x110000}, 0, "the UTF-32 value 0x110000, which is no character"},
      {"surrogate in UTF-32", 4, true, {0xD800}, 0, "the UTF-32 value 0xD800, which is no character"},
      {"three bytes at the end", 4, false, {'l'}, 3, "3 bytes at the end, less than a UTF-32 code unit"},
      {"a pair", 2, false, {0xD83D, 0xDE00}, 0, ""},
      {"U+FFFD of the file", 2, true, {0xFFFD}, 0, ""},
      {"U+FFFD of the file in UTF-32", 4, false, {0xFFFD}, 0, ""},
  };
  for (bool workbench : {false, true}) {
    const std::string good = file(workbench);
    const size_t l = good.find("Alpha") + 1;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(workbench ? "Workbench, " : "SOLIDWORKS, ") + c.name);
      Units u{c.width, c.big, ""};
      u.unit(0xFEFF);
      u.ascii(good.substr(0, l));
      for (unsigned long unit : c.units) u.unit(unit);
      u.ascii(good.substr(l + 1));
      u.bytes.append((size_t)c.trailing, '\n');
      XmlMaterialsDatabase db(workbench);
      const bool sound = !*c.what;
      EXPECT_EQ(db.readBytes(FXString(u.bytes.data(), (FXint)u.bytes.size()), "wide"), sound);
      if (sound) {
        EXPECT_EQ(db.count(), 3);
        continue;
      }
      EXPECT_EQ(db.count(), 0);
      ASSERT_FALSE(db.notices.empty());
      const std::string notice = db.notices.back().text.text();
      const bool atEnd = c.trailing > 0;
      EXPECT_EQ(lineNamed(notice), atEnd ? lineOf(good, good.size()) : lineOf(good, l)) << notice;
      EXPECT_EQ(columnNamed(notice), atEnd ? 1 : (int)(l - good.rfind('\n', l))) << notice;
      EXPECT_NE(notice.find(c.what), std::string::npos) << notice;
    }
  }
}
