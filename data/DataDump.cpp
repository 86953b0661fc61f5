#include "data/DataDump.h"

#include "model/BlockOfData.h"
#include "model/Material.h"
#include "catalog/MaterialStandardsEnums.h"
#include "model/Orientation.h"
#include "model/Phase.h"
#include "model/Property.h"
#include "model/RawData.h"

namespace {

FXString quoted(const FXString& s) {
  FXString out("\"");
  for (FXint i = 0; i < s.length(); ++i) {
    char c = s[i];
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') { out += "\\n"; continue; }
    out += c;
  }
  return out + "\"";
}

FXString num(double v) {
  FXString s;
  s.format("%.10g", v);
  return s;
}

void dataSet(FXString& out, const BlockOfData& d, const FXString& where, const RawData* raw) {
  out += "  set " + where + " id=" + d.getDatasetUniqueIdentifierStr() + " fit=" +
         num(d.getEquationType()) + " n=" + num(d.getNumOfEqu()) + " refT=" + num(d.getRefTemperatureK()) +
         " extra1=" + num(d.RratioOrStrainRateOrCreepStrainStressOrWavelengthOrACHz) +
         " extra2=" + num(d.trueStrainAtOnsetOfNecking_eNStrainRate) + " kt=" + num(d.KtForFatigue) +
         (d.isSinglePointData() ? " single" : "") + " version=" + quoted(d.getAddEditHistoryVersionStr()) + "\n";
  out += "    x";
  for (int i = 0; i <= d.getNumOfEqu(); ++i) out += " " + num(d.getTemperature(i));
  out += "\n";
  for (int i = 0; i < d.getNumOfEqu(); ++i) out += "    eq " + quoted(d.getEquation(i)) + "\n";
  out += "    note " + quoted(d.note) + "\n";
  out += "    ref " + quoted(d.getReference()) + "\n";
  if (!d.getComposition().empty()) out += "    composition " + quoted(d.getComposition()) + "\n";
  const LMP_info& l = d.getLMP_info();
  if (l.constant != 0 || l.minT != 0 || l.maxT != 0 || l.percentSpread != 0)
    out += "    lmp " + num(l.constant) + " " + num(l.minT) + " " + num(l.maxT) + " " + num(l.percentSpread) + "\n";
  if (raw) {
    out += "    raw";
    for (const FXString& p : raw->getDataPoints()) out += " " + quoted(p);
    out += "\n";
  }
}

}  // namespace

FXString DataDump::material(const Material& m, long index) {
  FXString out;
  out += "[" + num((double)index) + "] uid=" + num((double)m.getUniqueID()) + " name=" + quoted(m.getFullName()) + "\n";
  auto field = [&](const char* key, const FXString& v) {
    if (!v.empty()) out += FXString("  ") + key + " " + quoted(v) + "\n";
  };
  auto value = [&](const char* key, double v) {
    if (v != 0) out += FXString("  ") + key + " " + num(v) + "\n";
  };
  field("otherNames", m.getOtherNames());
  field("family", m.getElementFamily());
  field("composition", m.getComposition());
  field("compound", m.getChemicalCompoundName());
  field("note", m.getMaterialNote());
  for (int s = 0; s < MaterialStandardsEnums::NUM_STANDARDS; ++s) {
    FXString d = m.getMaterialStandard((MaterialStandardsEnums::MaterialStandardsTypes)s);
    if (!d.empty()) out += "  standard " + num(s) + " " + quoted(d) + "\n";
  }
  value("molecularWeight", m.getMolecularWeight());
  value("Tmp", m.getTmp());
  value("Tbp", m.getTbp());
  value("Tg", m.getTg());
  value("Tliq", m.getTliq());
  value("Tsol", m.getTsol());
  value("filler", m.getFillerContentWtPct());
  value("polymerType", (double)m.getGenericPolymerType());
  for (int p = 0; p < Material::NUM_PROPERTIES; ++p) {
    const Property* prop = m.getProperty(p);
    if (!prop) continue;
    for (int q = 0; q < 86; ++q) {
      const Phase* ph = prop->getPhase(q);
      if (!ph) continue;
      FXString at = num(p) + "|" + num(q);
      if (ph->getDataSet()) dataSet(out, *ph->getDataSet(), at + " " + quoted(ph->getName()), nullptr);
      for (int r = 0; r < 64; ++r) {
        const Orientation* o = ph->getOrientation(r);
        if (!o || !o->getDataSet()) continue;
        RawData raw;
        if (o->hasRawData()) raw = o->getRawData();
        dataSet(out, *o->getDataSet(), at + "|" + num(r) + " " + quoted(ph->getName()) + "/" + quoted(o->getName()),
                o->hasRawData() ? &raw : nullptr);
      }
    }
  }
  return out;
}
