// QARSpecialFeatureAgent: the agent through which the edge fillet commands take whole features by
// a click on any face or edge of them. A pick on a cell becomes the path of the feature that owns
// the cell; that feature is refused unless it is a functional feature or the rules-based switch
// allows it (and then not while the command's edge fillet propagates over features, modes 5 and
// 6). A pick that is on no cell passes unchanged.
#pragma once

#include "qar/agents.h"
#include "qar/mmui.h"
#include "qar/strings.h"

class QARSpecialFeatureAgent : public QARMmuIntraPartAgent {
  QAR_DECLARE_CLASS(QARSpecialFeatureAgent)
 public:
  QARSpecialFeatureAgent(const QARString& name, QARMMUIStateCommand* owner);
  ~QARSpecialFeatureAgent() override;
  QARSpecialFeatureAgent(const QARSpecialFeatureAgent&) = delete;
  QARSpecialFeatureAgent& operator=(const QARSpecialFeatureAgent&) = delete;

 protected:
  QARPathElement* ProcessIntraPartPath(QARPathElement* path) override;

 private:
  // Whether the feature owning a picked cell may be taken.
  bool Accepts(QARBaseUnknown* feature) const;

  QARMMUIStateCommand* owner_;  // not owned
};
