// What a refused pick on an edge fillet must leave as it found it: the fillet's edges to fillet and
// to keep, the whole part and the macro journal. Taken before the pick, checked after it:
//   const QARFilletAsItWas asItWas(part, fillet);
//   ... the refused pick ...
//   EXPECT_TRUE(asItWas.Holds());
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qar/objectmodeler.h"

class QARFilletAsItWas {
 public:
  QARFilletAsItWas(QARBaseUnknown* part, QARBaseUnknown* fillet);
  // Success when nothing of it changed since it was taken; a failure names each change.
  [[nodiscard]] testing::AssertionResult Holds() const;

 private:
  // The objects the fillet lists as its edges to fillet, then as its edges to keep.
  std::vector<const void*> EdgesToFillet() const;
  std::vector<const void*> EdgesToKeep() const;

  QARBaseUnknown_var part_;
  QARBaseUnknown_var fillet_;
  std::string fingerprint_;
  std::vector<std::string> journal_;
  std::vector<const void*> edges_;
  std::vector<const void*> kept_;
};
