/*
 * Remembers a part and a fillet as they are at construction: the model fingerprint, the journal
 * lines, and the edges to fillet and to keep. Holds reads the same four again through the same
 * helpers and reports what differs.
 */
#include "testkit/QARFilletAsItWas.h"

#include "qar/features/draftfillet.h"
#include "qar/journal.h"
#include "testkit/QARModelFingerprint.h"

namespace {

// Edges are compared by address and in order, so an equal edge held by a new object counts as a
// change.
std::vector<const void*> Objects(const QARListValQARISpecObject_var& list) {
  std::vector<const void*> objects;
  for (int i = 1; i <= list.Size(); ++i) objects.push_back(list[i].get());
  return objects;
}

}  // namespace

// EdgesToFillet and EdgesToKeep read fillet_, so the class must declare it before edges_ and
// kept_.
QARFilletAsItWas::QARFilletAsItWas(QARBaseUnknown* part, QARBaseUnknown* fillet)
    : part_(part),
      fillet_(fillet),
      fingerprint_(QARModelFingerprint(part)),
      journal_(QARMacroJournal::GetLines()),
      edges_(EdgesToFillet()),
      kept_(EdgesToKeep()) {}

std::vector<const void*> QARFilletAsItWas::EdgesToFillet() const {
  QARIEdgeFillet_var edge(fillet_.get());
  return edge ? Objects(edge->GetEdges()) : std::vector<const void*>{};
}

std::vector<const void*> QARFilletAsItWas::EdgesToKeep() const {
  QARIPrtEdgeFillet_var prt(fillet_.get());
  return prt ? Objects(prt->GetKeepEdges()) : std::vector<const void*>{};
}

// Gathers all the differences, joined by semicolons, before it answers.
testing::AssertionResult QARFilletAsItWas::Holds() const {
  std::string changes;
  auto note = [&changes](bool changed, const std::string& what) {
    if (changed) changes += (changes.empty() ? "" : "; ") + what;
  };
  note(EdgesToFillet() != edges_, "the edges to fillet changed");
  note(EdgesToKeep() != kept_, "the edges to keep changed");
  note(QARModelFingerprint(part_.get()) != fingerprint_, "the model changed");
  const std::vector<std::string> journal = QARMacroJournal::GetLines();
  note(journal != journal_, "the journal changed (" + std::to_string(journal_.size()) + " lines, now " +
                                std::to_string(journal.size()) + ")");
  if (changes.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << changes;
}
