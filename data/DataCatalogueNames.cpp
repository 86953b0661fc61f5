/*
 * Answers lookups from the catalogue registry; each function accepts its own kind of entry and
 * treats another kind like an unknown name.
 */
#include "data/DataCatalogueNames.h"

#include "notes/CatalogueRegistry.h"

bool DataCatalogueNames::findText(const FXString& qualifiedName, FXString& text) {
  const CatalogueEntry* e = CatalogueRegistry::find(qualifiedName.text());
  // Accessor entries are left to findAccessor(). On false, text keeps its old value.
  if (!e || !e->isText() || e->kind == CatalogueKind::Accessor || !e->text) return false;
  text = e->text->str();
  return true;
}

bool DataCatalogueNames::findNumber(const FXString& qualifiedName, double& value) {
  const CatalogueEntry* e = CatalogueRegistry::find(qualifiedName.text());
  if (!e || !e->isNumber()) return false;
  value = e->number;
  return true;
}

DataCatalogueNames::Accessor DataCatalogueNames::findAccessor(const FXString& qualifiedName) {
  const CatalogueEntry* e = CatalogueRegistry::find(qualifiedName.text());
  if (!e || e->kind != CatalogueKind::Accessor) return nullptr;
  return e->accessor;
}
