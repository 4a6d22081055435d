// What the position-import scenarios share besides the scaling scene: the host's stand-in of a
// feature imported with transformations of its own, the command started by its name, and the
// readers of the features the host's update was started on and of the import's own windows.
#pragma once

#include <string>
#include <vector>

#include "../../scaling/scenario/ScalingScenario.h"
#include "qar/features/draftfillet.h"

class PositionImportScene : public ScalingScene {
 protected:
  QARCommand* Import() {
    command = user->Start("QARPrtPositionImportCom");
    return command;
  }
  // The host's stand-in of a feature imported with transformations of its own, which the reroute
  // services would move onto the part, its positioning set on; its result a box.
  QARSpecObject* AddImportedFeature(const char* name) const {
    QARSpecObject* feature = QARAddTestFeature(box.body, "MechanicalImport", name);
    if (!feature) return nullptr;
    feature->SetAttribute("Body", QARBaseUnknown_var::Adopt(QARSceneBuilder::BoxBody(10, 10, 10)));
    feature->SetAttribute("ImportTransformation", 1);
    feature->SetAttribute("PositioningSet", 1);
    QARSceneBuilder::SetUpToDate(feature);
    return feature;
  }
  // The names of the features the host's update command was started on, in order.
  static std::vector<std::string> Updated() {
    std::vector<std::string> names;
    for (const QARISpecObject_var& feature : QARPrtUpdateCom::GetStarts()) {
      QARSpecObject* spec = QARSpecObject::From(feature.get());
      names.push_back(spec ? spec->GetName().str() : "?");
    }
    return names;
  }
  // The questions and warnings of the import shown, by their keys.
  static std::vector<std::string> ShownFromImport() {
    std::vector<std::string> keys;
    for (const QARRecord& record : Shown())
      if (record.catalog == "QARPrtPositionImportCom") keys.push_back(record.key);
    return keys;
  }
};
