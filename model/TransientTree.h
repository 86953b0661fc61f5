// A read of one record's data tree in a pass over many records (the
// listings, the changes files): a tree still to be built when the read
// begins is dropped again when it ends, so that the pass keeps none of the
// trees it had to build.  The record must not be changed while it lives.
#pragma once

#include "model/Material.h"

class TransientTree {
public:
  explicit TransientTree(const Material& material)
      : material(material), source(material.deferredTreeSource()) {}
  ~TransientTree() {
    if (source >= 0) material.deferTreeAgain(source);
  }
  TransientTree(const TransientTree&) = delete;
  TransientTree& operator=(const TransientTree&) = delete;

private:
  const Material& material;
  const int source;
};
