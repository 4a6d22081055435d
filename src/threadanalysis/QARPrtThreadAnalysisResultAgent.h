// QARPrtThreadAnalysisResultAgent: the thread geometry of the thread and tap analysis: the body of
// the threaded faces of each retained item (each instance of a patterned or molded one), drawn in the colour of its
// kind, or made into a feature of the permanent geometrical set. The bodies it made are kept, by item, for the next
// display, until ResetGeometry takes every one of them out of the geometric factory.
#pragma once

#include <functional>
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
  // One cache: the items whose body was made and their bodies, found by item (a pattern instance
  // by its transformation).
  struct Made {
    std::vector<QARBaseUnknown_var> items;
    std::vector<QARBody_var> bodies;
    std::unordered_map<const void*, size_t> ranks;
    QARBody_var Find(const void* key) const;
    void Add(const void* key, QARBaseUnknown* item, const QARBody_var& body);
    // The body known for key, else the one make gives, kept for the next display when keep is true.
    QARBody_var Obtain(const void* key, QARBaseUnknown* item, bool keep,
                       const std::function<HRESULT(QARBody_var&)>& make);
    void Remove();
  };

  enum Mode { Display = 0, Permanent = 1 };
  void BuildGeometry(Mode mode, const QARISpecObject_var& set, const QARBaseUnknown_var& factory, QAR3DBagRep* bag);
  // What becomes of a body made: shown in bag, or made a feature of set.
  struct Target {
    Mode mode;
    const QARISpecObject_var& set;
    const QARBaseUnknown_var& factory;
    QAR3DBagRep* bag;
    void Take(const QARBody_var& body, int kind) const;
  };
  int BuildPatternInstances(const Target& target);
  int BuildFeatures(const Target& target, int position);
  QARBody_var FeatureBody(const QARISpecObject_var& feature, Mode mode);
  static QARBody_var MovedBody(const QARISpecObject_var& hole, const QARBody_var& body,
                               const QARMathTransformation& transformation);
  QARBody_var InstanceBody(const QARISpecObject_var& instance, const QARMathTransformation* transformation, Mode mode);
  QARBody_var TechResultBody(const QARISpecObject_var& result, Mode mode);
  QARBody_var PropagatedBody(const QARBaseUnknown_var& result, Mode mode, QAR3DBagRep* itemBag, int& kind);
  static void Represent(QARBody* body, int kind, QAR3DBagRep* bag);
  static void AddBodyToSet(const QARBody_var& body, const QARBaseUnknown_var& factory, const QARISpecObject_var& set);

  Made features_;
  Made patterns_;
  Made techResults_;
  Made propagated_;
};
