// QARPrtThreadAnalysisResultAgent: the thread geometry of the thread and tap analysis: the body of
// the threaded faces of each retained item, drawn in the colour of its kind, or made into a feature
// of the permanent geometrical set. The bodies it made are kept, by item, for the next display,
// until ResetGeometry takes every one of them out of the geometric factory.
#pragma once

#include <unordered_map>
#include <vector>

#include "qar/brep.h"
#include "qar/features/spec.h"
#include "threadanalysis/QARPrtThreadAnalysisAgent.h"

class QARPrtThreadAnalysisResultAgent : public QARPrtThreadAnalysisAgent {
  QAR_DECLARE_CLASS(QARPrtThreadAnalysisResultAgent)
 public:
  QARPrtThreadAnalysisResultAgent();
  ~QARPrtThreadAnalysisResultAgent() override;
  QARPrtThreadAnalysisResultAgent(const QARPrtThreadAnalysisResultAgent&) = delete;
  QARPrtThreadAnalysisResultAgent& operator=(const QARPrtThreadAnalysisResultAgent&) = delete;

  QAR3DRep* BuildSpec3DRep() override;
  // The bodies of the retained items made into features of set by the shape-design factory.
  void CreatePermanentGeometry(const QARISpecObject_var& set, const QARBaseUnknown_var& factory);
  // Every body made so far taken out of the geometric factory, and the caches emptied.
  void ResetGeometry();

 private:
  // One cache: the items whose body was made and their bodies, found by item.
  struct Made {
    std::vector<QARBaseUnknown_var> items;
    std::vector<QARBody_var> bodies;
    std::unordered_map<const QARBaseUnknown*, size_t> ranks;
    QARBody_var Find(QARBaseUnknown* item) const;
    void Add(QARBaseUnknown* item, const QARBody_var& body);
    void Remove();
  };

  enum Mode { Display = 0, Permanent = 1 };
  void BuildGeometry(Mode mode, const QARISpecObject_var& set, const QARBaseUnknown_var& factory, QAR3DBagRep* bag);
  QARBody_var FeatureBody(const QARISpecObject_var& feature, Mode mode);
  QARBody_var PropagatedBody(const QARBaseUnknown_var& result, Mode mode, QAR3DBagRep* itemBag, int& kind);
  static void Represent(QARBody* body, int kind, QAR3DBagRep* bag);
  static void AddBodyToSet(const QARBody_var& body, const QARBaseUnknown_var& factory, const QARISpecObject_var& set);

  Made features_;
  Made propagated_;
};
