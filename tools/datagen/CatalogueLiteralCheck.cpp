#include "CatalogueLiteralCheck.h"

#include <map>

#include "notes/CatalogueRegistry.h"

namespace {

typedef CatalogueLiteralCheck::Literal Literal;

// The literals of a text, at their own line or else the statement's.
void collect(const DataExprPtr& e, const std::string& cls, int line, std::vector<Literal>& out) {
  if (!e) return;
  if (e->kind == DataExpr::TEXT_LITERAL && e->isText && !e->text.empty()) {
    out.push_back({e->text, cls + ":" + std::to_string(e->line > 0 ? e->line : line)});
    return;
  }
  for (const DataExprPtr& a : e->args) collect(a, cls, line, out);
}

// The constants that name a source.  A note the data write out as a
// literal is the same note; a citation worded as another source's
// literal names the wrong source.
bool isCitation(CatalogueKind k) {
  return k == CatalogueKind::Citation || k == CatalogueKind::UntitledCitation || k == CatalogueKind::Citations;
}

}  // namespace

std::vector<Literal> CatalogueLiteralCheck::literals(const std::vector<DataClassDef>& classes) {
  std::vector<Literal> out;
  for (const DataClassDef& c : classes) {
    for (const DataRecordDef& r : c.records)
      for (const DataStep& step : r.steps)
        if (!step.isField) collect(step.set.reference, c.name, step.set.line, out);
  }
  return out;
}

std::vector<std::string> CatalogueLiteralCheck::problems(const std::vector<Literal>& literals) {
  std::map<std::string, const Literal*> byText;
  for (const Literal& l : literals) byText.emplace(l.text, &l);
  std::vector<std::string> out;
  const CatalogueEntry* t = CatalogueRegistry::table();
  for (int i = 0; i < CatalogueRegistry::count(); ++i) {
    const CatalogueEntry& e = t[i];
    if (e.isAlias() || !e.text || !isCitation(e.kind)) continue;
    const auto hit = byText.find(e.text->text());
    if (hit != byText.end())
      out.push_back(std::string(e.name) + " reads \"" + hit->first + "\", the literal text of " +
                    hit->second->where);
  }
  return out;
}
