/*
 * Writes one material as text: a heading line, the material's own fields, then its data sets in
 * the order of property, phase and orientation index. The order and the number format are fixed,
 * so records with the same printed content give the same text and can be compared as strings. Num
 * and Quoted mark how a value is to be written, and Text collects the output; a plain string
 * passes through unquoted.
 */
#include "data/DataDump.h"

#include <cstdio>
#include <string>

#include "model/BlockOfData.h"
#include "model/Material.h"
#include "catalog/MaterialStandardsEnums.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"
#include "model/RawData.h"

namespace {

// A number with ten significant digits, a text in double quotes.
struct Num {
  // Identifiers, counts and indices go through double as well; whole numbers of up to ten digits
  // are printed exactly.
  explicit Num(double v) : value(v) {}
  double value;
};
// Holds a reference, so it may only be used within the statement that makes it: a string returned
// by value lives just until that statement ends.
struct Quoted {
  explicit Quoted(const FXString& s) : text(s) {}
  const FXString& text;
};

// A record's text is put together in a std::string, which grows by
// doubling, and handed over as one FXString: FOX 1.6's FXString reallocates
// at every append, which made the dump of the records most of the time of
// a whole-database comparison.
class Text {
public:
  Text& operator<<(const char* s) {
    out_ += s;
    return *this;
  }
  Text& operator<<(const FXString& s) {
    out_.append(s.text(), (std::size_t)s.length());
    return *this;
  }
  Text& operator<<(Num n) {
    // The longest results, such as -1.234567891e-308, need under 20 characters, so nothing is cut
    // and the returned length is the number of characters written.
    char digits[40];
    const int length = std::snprintf(digits, sizeof digits, "%.10g", n.value);
    out_.append(digits, (std::size_t)length);
    return *this;
  }
  Text& operator<<(Quoted q) {
    out_ += '"';
    for (FXint i = 0; i < q.text.length(); ++i) {
      const char c = q.text[i];
      // Quotes and backslashes get a backslash and a line break becomes a backslash and n. A text
      // thus stays on one line and its closing quote can be told from one inside it.
      if (c == '"' || c == '\\') out_ += '\\';
      if (c == '\n') {
        out_ += "\\n";
        continue;
      }
      out_ += c;
    }
    out_ += '"';
    return *this;
  }
  FXString str() const { return FXString(out_.data(), (FXint)out_.size()); }

private:
  std::string out_;
};

// The set's place follows "set ": "p|q name" or "p|q|r name/orientation".
template <class Place>
void dataSet(Text& out, const BlockOfData& d, Place place, const RawData* raw) {
  // place() writes to the same out, so it has to run between the two pieces of the line around it.
  out << "  set ";
  place();
  out << " id=" << d.getDatasetUniqueIdentifierStr() << " fit=" << Num(d.getEquationType())
      << " n=" << Num(d.getNumOfEqu()) << " refT=" << Num(d.getRefTemperatureK())
      << " extra1=" << Num(d.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz)
      << " extra2=" << Num(d.trueStrainAtOnsetOfNecking_eNStrainRate) << " kt=" << Num(d.KtForFatigue)
      << (d.isSinglePointData() ? " single" : "") << " version=" << Quoted(d.getAddEditHistoryVersionStr())
      << "\n";
  out << "    x";
  // One more breakpoint than equations, hence the inclusive bound.
  for (int i = 0; i <= d.getNumOfEqu(); ++i) out << " " << Num(d.getTemperature(i));
  out << "\n";
  for (int i = 0; i < d.getNumOfEqu(); ++i) out << "    eq " << Quoted(d.getEquation(i)) << "\n";
  out << "    note " << Quoted(d.note) << "\n";
  out << "    ref " << Quoted(d.getReference()) << "\n";
  // The composition, lmp and raw lines appear only when there is something to show, while note and
  // ref are written even when empty.
  if (!d.getComposition().empty()) out << "    composition " << Quoted(d.getComposition()) << "\n";
  const LMP_info& l = d.getLMP_info();
  if (l.constant != 0 || l.minT != 0 || l.maxT != 0 || l.percentSpread != 0)
    out << "    lmp " << Num(l.constant) << " " << Num(l.minT) << " " << Num(l.maxT) << " " << Num(l.percentSpread)
        << "\n";
  if (raw) {
    out << "    raw";
    for (const FXString& p : raw->getDataPoints()) out << " " << Quoted(p);
    out << "\n";
  }
}

void fields(Text& out, const Material& m) {
  // Empty texts and zero numbers are left out, so a zero that was set looks the same as a value
  // never given.
  auto field = [&](const char* key, const FXString& v) {
    if (!v.empty()) out << "  " << key << " " << Quoted(v) << "\n";
  };
  auto value = [&](const char* key, double v) {
    if (v != 0) out << "  " << key << " " << Num(v) << "\n";
  };
  field("otherNames", m.getOtherNames());
  field("family", m.getElementFamily());
  field("composition", m.getComposition());
  field("compound", m.getChemicalCompoundName());
  field("note", m.getMaterialNote());
  for (int s = 0; s < MaterialStandardsEnums::NUM_STANDARDS; ++s) {
    const FXString d = m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s);
    if (!d.empty()) out << "  standard " << Num(s) << " " << Quoted(d) << "\n";
  }
  value("molecularWeight", m.getMolecularWeight());
  value("Tmp", m.getTmp());
  value("Tbp", m.getTbp());
  value("Tg", m.getTg());
  value("Tliq", m.getTliq());
  value("Tsol", m.getTsol());
  value("filler", m.getFillerContentWtPct());
  value("polymerType", (double)m.getGenericPolymerType());
}

}  // namespace

FXString DataDump::material(const Material& m, long index) {
  Text out;
  out << "[" << Num(index) << "] uid=" << Num(m.getUniqueID()) << " name=" << Quoted(m.getFullName())
      << "\n";
  fields(out, m);
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const Property* prop = m.getProperty(p);
    if (!prop) continue;
    for (int q = 0; q < 86; ++q) {
      const Phase* ph = prop->getPhase(q);
      if (!ph) continue;
      if (ph->getDataSet())
        dataSet(out, *ph->getDataSet(),
                [&] { out << Num(p) << "|" << Num(q) << " " << Quoted(ph->getName()); }, nullptr);
      for (int r = 0; r < 64; ++r) {
        const Orientation* o = ph->getOrientation(r);
        if (!o || !o->getDataSet()) continue;
        // Declared outside the call because dataSet() receives a pointer to it; nullptr tells an
        // orientation without raw data from one whose list is empty.
        RawData raw;
        if (o->hasRawData()) raw = o->getRawData();
        dataSet(out, *o->getDataSet(),
                [&] {
                  out << Num(p) << "|" << Num(q) << "|" << Num(r) << " "
                      << Quoted(ph->getName()) << "/" << Quoted(o->getName());
                },
                o->hasRawData() ? &raw : nullptr);
      }
    }
  }
  return out.str();
}
